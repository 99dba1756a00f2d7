// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of one INI section: each folded key name to the first live line holding it. The
// numbered keys WORD0, WORD1... of the section's first such word (the lists this program's files
// hold: str1.., Desc0.., Command0..) are found by their number in a list, in the order they are
// read and written; every other key by a hash of its folded name.
#pragma once

#include "ini/folded_index.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::ini {

// The number N of a numbered key WORD<N> from the digits after its word: at most nine, without
// sign or leading zero; -1 for anything else, no digits included.
long keyNumber(std::string_view digits);

class KeyIndex {
public:
    static constexpr std::uint32_t kNone = FoldedIndex::kNone;

    // The line of the key; `same(line)` confirms a line found by the hash holds that key.
    template <class Same> std::uint32_t find(std::string_view name, Same same) const {
        Numbered n = numberedOf(name);
        if (n.number < m_numbered.size()) {
            std::uint32_t line = m_numbered[n.number];
            if (line != kNone)
                return line;
        }
        return m_others.find(FoldedIndex::hashOf(name), same);
    }
    // Adds a key that find() does not find.
    void insert(std::string_view name, std::uint32_t line);
    // The key's first line is now `to` (kNone: the key is gone).
    void replace(std::string_view name, std::uint32_t from, std::uint32_t to);

private:
    // A name WORD<N> of the list's word: N, without sign or leading zero; kNoNumber otherwise.
    struct Numbered {
        std::size_t number;
    };
    static constexpr std::size_t kNoNumber = SIZE_MAX;
    Numbered numberedOf(std::string_view name) const;
    // The word and number of a name that could be listed (of its folded form, kept in `folded`,
    // when it has letters beyond ASCII).
    static bool splitNumbered(std::string_view name, std::string_view& word, std::size_t& number,
                              std::string& folded);

    std::string m_word;                  // the list's word, in lower case
    bool m_hasWord = false;              // a numbered key was added
    std::vector<std::uint32_t> m_numbered; // N -> the line of WORD<N>, or kNone
    std::size_t m_listed = 0;              // entries of m_numbered that name a line
    FoldedIndex m_others;
};

} // namespace vetrano::ini
