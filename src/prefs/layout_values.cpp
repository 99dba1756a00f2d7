// SPDX-License-Identifier: GPL-3.0-or-later
// One table of the layout's keys, made once: each section's distinct keys in layout order, found
// by their folded names as the INI file matches them.
#include "prefs/layout_values.h"

#include "common/text.h"
#include "ini/folded_index.h"

#include <algorithm>
#include <cstdint>

namespace vetrano::prefs {

namespace {

constexpr std::uint32_t kNone = ini::FoldedIndex::kNone;

// The user script's lines are read as a list, not through the table.
bool inTable(const Entry& e) { return e.kind != EntryKind::Script && !e.writeOnly; }

struct SectionKeys {
    std::string_view name;
    std::vector<std::string_view> keys; // as the layout spells them (ASCII)
    ini::FoldedIndex index;             // folded key -> its place in keys
    std::uint32_t first = 0;            // the place of keys[0] in the whole table

    std::uint32_t find(std::string_view key) const {
        return index.find(ini::FoldedIndex::hashOf(key),
                          [&](std::uint32_t at) { return text::equalFolded(keys[at], key); });
    }
};

struct KeyTable {
    std::vector<SectionKeys> sections;
    std::vector<std::uint32_t> placeOf; // by layout entry; kNone for an entry not in the table
    std::uint32_t size = 0;

    const SectionKeys* section(std::string_view name) const {
        auto s = std::find_if(sections.begin(), sections.end(),
                              [&](const SectionKeys& k) { return text::equalFolded(k.name, name); });
        return s == sections.end() ? nullptr : &*s;
    }
};

const KeyTable& keyTable() {
    static const KeyTable table = [] {
        KeyTable t;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> at; // section, key of each entry
        for (const auto& e : layout()) {
            if (!inTable(e)) {
                at.emplace_back(kNone, kNone);
                continue;
            }
            auto s = static_cast<std::uint32_t>(
                std::find_if(t.sections.begin(), t.sections.end(),
                             [&](const SectionKeys& k) { return text::equalFolded(k.name, e.section); }) -
                t.sections.begin());
            if (s == t.sections.size())
                t.sections.push_back({e.section, {}, {}, 0});
            SectionKeys& keys = t.sections[s];
            std::uint32_t key = keys.find(e.key);
            if (key == kNone) {
                key = static_cast<std::uint32_t>(keys.keys.size());
                keys.keys.push_back(e.key);
                keys.index.insert(ini::FoldedIndex::hashOf(e.key), key);
            }
            at.emplace_back(s, key);
        }
        for (auto& s : t.sections) {
            s.first = t.size;
            t.size += static_cast<std::uint32_t>(s.keys.size());
        }
        for (const auto& [s, key] : at)
            t.placeOf.push_back(s == kNone ? kNone : t.sections[s].first + key);
        return t;
    }();
    return table;
}

} // namespace

LayoutValues::LayoutValues(const ini::IniFile& file) : m_values(keyTable().size) {
    for (const SectionKeys& s : keyTable().sections) {
        // A file is mostly written in the layout's order: the key after the one found last is
        // tried before the table.
        std::uint32_t next = 0;
        file.forEachKey(s.name, [&](std::string_view name, std::string_view value) {
            std::uint32_t at = next < s.keys.size() && text::equalAsciiCase(name, s.keys[next])
                                   ? next
                                   : s.find(name);
            if (at == kNone)
                return;
            next = at + 1;
            auto& held = m_values[s.first + at];
            if (!held)
                held = value; // the first line holding a key wins
        });
    }
}

std::optional<std::string_view> LayoutValues::of(const Entry& e) const {
    std::uint32_t place = keyTable().placeOf[static_cast<std::size_t>(&e - layout().data())];
    return place == kNone ? std::nullopt : m_values[place];
}

std::optional<std::string_view> LayoutValues::of(std::string_view section,
                                                 std::string_view key) const {
    const SectionKeys* s = keyTable().section(section);
    std::uint32_t at = s ? s->find(key) : kNone;
    return at == kNone ? std::nullopt : m_values[s->first + at];
}

} // namespace vetrano::prefs
