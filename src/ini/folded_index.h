// SPDX-License-Identifier: GPL-3.0-or-later
// A hash index from folded names (letter case ignored) to numbers, without an allocation per
// entry: open addressing over one array of (hash, number) slots. Entries are told apart by the
// 64-bit hash of the folded name; the caller confirms a match where two names might share one.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vetrano::ini {

class FoldedIndex {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // The hash of the name with its letters folded, as text::foldCase folds them.
    static std::uint64_t hashOf(std::string_view name);

    // The number of the first entry of that hash for which `same(number)` holds; kNone if none.
    template <class Same> std::uint32_t find(std::uint64_t hash, Same same) const {
        if (m_slots.empty())
            return kNone;
        std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = m_slots[at];
            if (slot.value == kEmpty)
                return kNone;
            if (slot.hash == hash && slot.value != kNone && same(slot.value))
                return slot.value;
        }
    }

    void insert(std::uint64_t hash, std::uint32_t value);
    // Replaces one entry's number (kNone removes it).
    void replace(std::uint64_t hash, std::uint32_t from, std::uint32_t to);
    std::size_t size() const { return m_used; }

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX - 1;
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t value = kEmpty; // kNone: removed
    };
    void grow();
    std::vector<Slot> m_slots;
    std::size_t m_used = 0; // slots taken, removed ones included
};

} // namespace vetrano::ini
