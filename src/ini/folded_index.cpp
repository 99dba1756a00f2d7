// SPDX-License-Identifier: GPL-3.0-or-later
// Open addressing with linear probing; the array doubles when half full.
#include "ini/folded_index.h"

#include "common/text.h"

namespace vetrano::ini {

namespace {

// Finds values by the hash of a case-folded name, probing from the slot its low bits pick up to
// the first kEmpty slot. insert does not look for an equal hash, so duplicates take slots of their
// own, and replace tells them apart by value.
std::uint64_t mix(std::uint64_t h, unsigned char c) { return (h ^ c) * 0x100000001B3ULL; }

} // namespace

std::uint64_t FoldedIndex::hashOf(std::string_view name) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (char c : name) {
        if (static_cast<unsigned char>(c) & 0x80) { // beyond ASCII: fold the whole name
            // Starts over, dropping the ASCII letters mixed in so far, because foldCase is given
            // the whole name.
            h = 0xCBF29CE484222325ULL;
            for (char f : text::foldCase(name))
                h = mix(h, static_cast<unsigned char>(f));
            break;
        }
        h = mix(h, static_cast<unsigned char>(text::asciiLower(c)));
    }
    // Spread the low bits, which pick the slot.
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ULL;
    h ^= h >> 32;
    return h;
}

void FoldedIndex::grow() {
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
    m_used = 0;
    for (const Slot& slot : old) {
        // Slots set to kNone are dropped here; until then they still count in m_used.
        if (slot.value != kEmpty && slot.value != kNone)
            insert(slot.hash, slot.value);
    }
}

void FoldedIndex::insert(std::uint64_t hash, std::uint32_t value) {
    // With 64 slots the 33rd insert doubles the array. The free half ensures that probing ends,
    // and the mask needs a power of two.
    if ((m_used + 1) * 2 > m_slots.size())
        grow();
    std::size_t mask = m_slots.size() - 1;
    std::size_t at = hash & mask;
    while (m_slots[at].value != kEmpty)
        at = (at + 1) & mask;
    m_slots[at] = {hash, value};
    ++m_used;
}

// Changing a value to kEmpty would cut the probe chain and hide the entries after it.
void FoldedIndex::replace(std::uint64_t hash, std::uint32_t from, std::uint32_t to) {
    if (m_slots.empty())
        return;
    std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask; m_slots[at].value != kEmpty; at = (at + 1) & mask) {
        if (m_slots[at].hash == hash && m_slots[at].value == from) {
            m_slots[at].value = to;
            return;
        }
    }
}

} // namespace vetrano::ini
