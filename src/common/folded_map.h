// SPDX-License-Identifier: GPL-3.0-or-later
// Values by names in any ASCII letter case, as the game compares names, for look-ups made once or
// twice per command of a long config: open addressing over one array of slots, each holding a
// name, its hash and the place of its value. The values are kept in chunks, so that a reference
// to one stays good while others are added; the names are views, which must outlive the map.
#pragma once

#include "common/text.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace vetrano::text {

// A hash of a text a word of eight bytes at a time, each word first given to `word`.
template <class Word> std::uint64_t hashWords(std::string_view text, Word word) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ text.size();
    auto mix = [&](std::uint64_t k) {
        h = (h ^ word(k)) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    };
    const char* p = text.data();
    std::size_t left = text.size();
    for (; left >= 8; p += 8, left -= 8)
        mix(loadWord(p));
    // The last bytes in one word: two overlapping halves, or up to three bytes (the length is
    // in the hash already).
    if (left >= 4) {
        std::uint32_t low, high;
        std::memcpy(&low, p, 4);
        std::memcpy(&high, p + left - 4, 4);
        mix(low | static_cast<std::uint64_t>(high) << 32);
    } else if (left > 0) {
        auto byte = [&](std::size_t i) {
            return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i]));
        };
        mix(byte(0) | byte(left / 2) << 8 | byte(left - 1) << 16);
    }
    // Every bit of the words into the low ones, which pick the slot.
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

// The hash of a name with its ASCII capitals in lower case: names spelt alike but for the case of
// ASCII letters hash alike.
inline std::uint64_t foldedNameHash(std::string_view name) {
    return hashWords(name, [](std::uint64_t word) { return asciiLowerWord(word); });
}

// The hash of a text's bytes as they stand.
inline std::uint64_t bytesHash(std::string_view text) {
    return hashWords(text, [](std::uint64_t word) { return word; });
}

template <class Value> class FoldedMap {
public:
    // The name's value, or null; `hash`, when given, is its foldedNameHash.
    Value* find(std::string_view name) { return find(name, foldedNameHash(name)); }
    const Value* find(std::string_view name) const { return find(name, foldedNameHash(name)); }
    Value* find(std::string_view name, std::uint64_t hash) {
        std::uint32_t entry = entryOf(name, hash);
        return entry == kEmpty ? nullptr : &value(entry);
    }
    const Value* find(std::string_view name, std::uint64_t hash) const {
        std::uint32_t entry = entryOf(name, hash);
        return entry == kEmpty ? nullptr : &value(entry);
    }
    // The name's value, and whether it was made now (as Value{}).
    std::pair<Value*, bool> emplace(std::string_view name) {
        return emplace(name, foldedNameHash(name));
    }
    std::pair<Value*, bool> emplace(std::string_view name, std::uint64_t hash) {
        if (std::uint32_t entry = entryOf(name, hash); entry != kEmpty)
            return {&value(entry), false};
        if (2 * (m_size + 1) > m_slots.size())
            grow();
        auto entry = static_cast<std::uint32_t>(m_size++);
        if ((entry & kChunkMask) == 0)
            m_chunks.push_back(std::make_unique<Value[]>(kChunk));
        place({hash, name.data(), static_cast<std::uint32_t>(name.size()), entry});
        return {&value(entry), true};
    }
    Value& operator[](std::string_view name) { return *emplace(name).first; }
    std::size_t size() const { return m_size; }

private:
    static constexpr std::uint32_t kEmpty = UINT32_MAX;
    // The values in chunks of their own, which stay where they are as more are added.
    static constexpr std::uint32_t kChunkBits = 6, kChunk = 1u << kChunkBits,
                                   kChunkMask = kChunk - 1;
    struct Slot {
        std::uint64_t hash = 0;
        const char* name = nullptr;
        std::uint32_t size = 0;
        std::uint32_t entry = kEmpty;
    };

    Value& value(std::uint32_t entry) { return m_chunks[entry >> kChunkBits][entry & kChunkMask]; }
    const Value& value(std::uint32_t entry) const {
        return m_chunks[entry >> kChunkBits][entry & kChunkMask];
    }
    std::uint32_t entryOf(std::string_view name, std::uint64_t hash) const {
        if (m_slots.empty())
            return kEmpty;
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.entry == kEmpty ||
                (slot.hash == hash && equalAsciiCase({slot.name, slot.size}, name)))
                return slot.entry;
        }
    }
    void place(const Slot& slot) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = slot.hash & mask;
        while (m_slots[i].entry != kEmpty)
            i = (i + 1) & mask;
        m_slots[i] = slot;
    }
    void grow() {
        std::vector<Slot> old(m_slots.empty() ? 16 : 2 * m_slots.size());
        old.swap(m_slots);
        for (const Slot& slot : old)
            if (slot.entry != kEmpty)
                place(slot);
    }

    std::vector<Slot> m_slots;
    std::vector<std::unique_ptr<Value[]>> m_chunks;
    std::size_t m_size = 0;
};

} // namespace vetrano::text
