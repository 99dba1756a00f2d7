// SPDX-License-Identifier: GPL-3.0-or-later
// One walk of each section the layout reads by name.
#include "prefs/layout_values.h"

#include "common/text.h"
#include "prefs/layout_keys.h"

namespace vetrano::prefs {

LayoutValues::LayoutValues(const ini::IniFile& file) : m_values(layoutKeyCount()) {
    for (const LayoutSection& s : layoutSections()) {
        if (!s.read)
            continue;
        // A file is mostly written in the layout's order: the key after the one found last is
        // tried before the table.
        std::uint32_t next = 0;
        file.forEachKey(s.name, [&](std::string_view name, std::string_view value) {
            std::uint32_t at = next < s.keys.size() && text::equalAsciiCase(name, s.keys[next])
                                   ? next
                                   : s.find(name);
            if (at == kNoKey)
                return;
            next = at + 1;
            auto& held = m_values[s.first + at];
            if (!held)
                held = value; // the first line holding a key wins
        });
    }
}

std::optional<std::string_view> LayoutValues::of(std::string_view section,
                                                 std::string_view key) const {
    const LayoutSection* s = layoutSection(section);
    std::uint32_t at = s && s->read ? s->find(key) : kNoKey;
    return at == kNoKey ? std::nullopt : m_values[s->first + at];
}

} // namespace vetrano::prefs
