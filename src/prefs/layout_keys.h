// SPDX-License-Identifier: GPL-3.0-or-later
// The layout's keys numbered once: every (section, key) of the layout in its order, a key that
// two entries share counted once, and the sections they are in; names match as the INI file
// matches them (letter case aside).
#pragma once

#include "prefs/prefs_layout.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vetrano::prefs {

inline constexpr std::uint32_t kNoKey = UINT32_MAX;

struct LayoutSection {
    std::string_view name;
    std::vector<std::string_view> keys; // as the layout spells them (ASCII), in layout order
    std::uint32_t first = 0;            // the number of keys[0]
    bool read = false; // a key of it is read by name (not only the user script's lines)

    // The place in keys of a key named so, or kNoKey.
    std::uint32_t find(std::string_view key) const;
};

const std::vector<LayoutSection>& layoutSections();
// The number of each layout entry's key (0 .. layoutKeyCount() - 1) and of its section, by the
// entry's place in the layout.
struct EntryPlace {
    std::uint32_t key;
    std::uint32_t section;
};
std::span<const EntryPlace> entryPlaces();
std::uint32_t layoutKeyCount();
// The section of that name, or nullptr.
const LayoutSection* layoutSection(std::string_view name);

} // namespace vetrano::prefs
