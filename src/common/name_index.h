// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of a table found by name in any ASCII letter case, as the game compares names: the names
// are sorted once, then each look-up is a binary search rather than a walk over the rows.
#pragma once

#include "common/text.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace vetrano::text {

template <class Row> class NameIndex {
public:
    using Named = std::pair<std::string_view, const Row*>;

    // Of rows of the same name, the one given first is found. The names must outlive the index.
    explicit NameIndex(std::vector<Named> named) : m_named(std::move(named)) {
        std::stable_sort(m_named.begin(), m_named.end(), [](const Named& a, const Named& b) {
            return lessAsciiCase(a.first, b.first);
        });
    }

    const Row* find(std::string_view name) const {
        auto at = std::lower_bound(
            m_named.begin(), m_named.end(), name,
            [](const Named& e, std::string_view n) { return lessAsciiCase(e.first, n); });
        return at != m_named.end() && equalAsciiCase(at->first, name) ? at->second : nullptr;
    }

private:
    std::vector<Named> m_named;
};

} // namespace vetrano::text
