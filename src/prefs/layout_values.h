// SPDX-License-Identifier: GPL-3.0-or-later
// The values a preferences file holds for the keys of its layout, found in one walk of each
// section: every key line's name goes to its layout key by a table of the names each section
// holds, instead of a look-up of every layout key in the file.
#pragma once

#include "ini/ini_file.h"
#include "prefs/layout_keys.h"
#include "prefs/prefs_layout.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vetrano::prefs {

class LayoutValues {
public:
    // The file must outlive the values, unchanged: they are views into it.
    explicit LayoutValues(const ini::IniFile& file);

    // The value of the entry's key as IniFile::readView reads it (the first line holding the
    // key, letter case aside, in the first section of that name); nothing when the file lacks
    // the key. The user script's section is not walked: its lines are read as a list.
    std::optional<std::string_view> of(const Entry& e) const {
        return ofEntry(static_cast<std::size_t>(&e - m_entries));
    }
    // The same by the entry's place in the layout.
    std::optional<std::string_view> ofEntry(std::size_t n) const {
        return m_values[m_places[n].key];
    }
    // The same for a key the layout lists, by its section and name.
    std::optional<std::string_view> of(std::string_view section, std::string_view key) const;

private:
    std::vector<std::optional<std::string_view>> m_values; // by the key's number (layout_keys.h)
    std::span<const EntryPlace> m_places = entryPlaces();
    const Entry* m_entries = layout().data();
};

} // namespace vetrano::prefs
