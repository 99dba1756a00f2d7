// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of a table found by name in any ASCII letter case, as the game compares names: the names
// are hashed once, then each look-up is one hash and one comparison rather than a walk over the
// rows.
#pragma once

#include "common/folded_map.h"
#include "common/text.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vetrano::text {

// A hash and an equality of names in any ASCII letter case, for containers keyed by names.
struct FoldedHash {
    std::size_t operator()(std::string_view name) const {
        return static_cast<std::size_t>(foldedNameHash(name));
    }
};
struct FoldedEqual {
    bool operator()(std::string_view a, std::string_view b) const { return equalAsciiCase(a, b); }
};

template <class Row> class NameIndex {
public:
    using Named = std::pair<std::string_view, const Row*>;

    // Of rows of the same name, the one given first is found. The names must outlive the index.
    explicit NameIndex(const std::vector<Named>& named) {
        for (const auto& [name, row] : named)
            if (auto [at, made] = m_rows.emplace(name); made)
                *at = row;
    }

    const Row* find(std::string_view name) const {
        const Row* const* at = m_rows.find(name);
        return at ? *at : nullptr;
    }

private:
    FoldedMap<const Row*> m_rows;
};

} // namespace vetrano::text
