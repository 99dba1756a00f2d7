// SPDX-License-Identifier: GPL-3.0-or-later
// Where a new text differs from the one before, as whole lines: the lines both share at the
// start and at the end are left as they are, so that a view of a long text replaces only the
// lines between them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace vetrano::text {

// Lines [first, beforeEnd) of the text before became lines [first, afterEnd) of the new one;
// the lines after them are the same in both.
struct ChangedLines {
    std::size_t first = 0;
    std::size_t beforeEnd = 0;
    std::size_t afterEnd = 0;
};

inline ChangedLines changedLines(const std::vector<std::string>& before,
                                 const std::vector<std::string>& after) {
    std::size_t shorter = std::min(before.size(), after.size());
    std::size_t first = 0;
    while (first < shorter && before[first] == after[first])
        ++first;
    std::size_t same = 0; // lines shared at the end, none of them shared at the start too
    while (same < shorter - first &&
           before[before.size() - 1 - same] == after[after.size() - 1 - same])
        ++same;
    return {first, before.size() - same, after.size() - same};
}

} // namespace vetrano::text
