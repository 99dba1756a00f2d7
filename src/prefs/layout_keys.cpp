// SPDX-License-Identifier: GPL-3.0-or-later
// Made once from the layout table; keys are found by a hash of their folded names.
#include "prefs/layout_keys.h"

#include "common/text.h"
#include "ini/folded_index.h"

#include <algorithm>
#include <utility>

namespace vetrano::prefs {

namespace {

// Numbers the layout's distinct keys in a table built on first use and then shared, unchanged, by
// the lookups. One pass over the layout gathers sections and keys and notes both places for each
// entry. Numbers follow once the sections are complete: a section's first plus the key's place in
// it.
struct KeyTable {
    std::vector<LayoutSection> sections;
    std::vector<ini::FoldedIndex> index; // by section: folded key -> its place in keys
    std::vector<EntryPlace> of;          // by entry
    std::uint32_t size = 0;
};

std::uint32_t findIn(const LayoutSection& s, const ini::FoldedIndex& index, std::string_view key) {
    return index.find(ini::FoldedIndex::hashOf(key),
                      [&](std::uint32_t at) { return text::equalFolded(s.keys[at], key); });
}

const KeyTable& keyTable() {
    static const KeyTable table = [] {
        KeyTable t;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> at; // section, key of each entry
        for (const auto& e : layout()) {
            // With no match this equals the section count, which is the place the new section then
            // takes.
            auto s = static_cast<std::uint32_t>(
                std::find_if(
                    t.sections.begin(), t.sections.end(),
                    [&](const LayoutSection& k) { return text::equalFolded(k.name, e.section); }) -
                t.sections.begin());
            if (s == t.sections.size()) {
                t.sections.push_back({e.section, {}, 0, false});
                t.index.emplace_back();
            }
            LayoutSection& section = t.sections[s];
            section.read = section.read || (e.kind != EntryKind::Script && !e.writeOnly);
            std::uint32_t key = findIn(section, t.index[s], e.key);
            if (key == kNoKey) {
                key = static_cast<std::uint32_t>(section.keys.size());
                section.keys.push_back(e.key);
                t.index[s].insert(ini::FoldedIndex::hashOf(e.key), key);
            }
            at.emplace_back(s, key);
        }
        // Sections of 3 and 2 keys get first 0 and 3 and a size of 5, so the second section's
        // second key is number 4.
        for (auto& s : t.sections) {
            s.first = t.size;
            t.size += static_cast<std::uint32_t>(s.keys.size());
        }
        // This waits for the loop above because a late entry can still add a key to an early
        // section, moving the numbers after it.
        for (const auto& [s, key] : at)
            t.of.push_back({t.sections[s].first + key, s});
        return t;
    }();
    return table;
}

} // namespace

// findIn returns the index's result unconverted, so a miss must be the same value in both.
static_assert(kNoKey == ini::FoldedIndex::kNone);

std::uint32_t LayoutSection::find(std::string_view key) const {
    const KeyTable& t = keyTable();
    // The section's index comes from its address, so find must be called on an element of the
    // table, not on a copy.
    return findIn(*this, t.index[static_cast<std::size_t>(this - t.sections.data())], key);
}

const std::vector<LayoutSection>& layoutSections() { return keyTable().sections; }

std::span<const EntryPlace> entryPlaces() { return keyTable().of; }

std::uint32_t layoutKeyCount() { return keyTable().size; }

const LayoutSection* layoutSection(std::string_view name) {
    const auto& sections = keyTable().sections;
    auto s = std::find_if(sections.begin(), sections.end(),
                          [&](const LayoutSection& k) { return text::equalFolded(k.name, name); });
    // The pointer stays valid because the static table is never changed once built.
    return s == sections.end() ? nullptr : &*s;
}

} // namespace vetrano::prefs
