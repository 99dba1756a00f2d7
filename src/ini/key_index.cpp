// SPDX-License-Identifier: GPL-3.0-or-later
// The list grows with the numbers read; a number far beyond the keys listed goes to the hash, so
// that the list stays within a few times the keys it holds.
#include "ini/key_index.h"

#include "common/text.h"

#include <algorithm>

namespace vetrano::ini {

namespace {

constexpr std::size_t kMaxDigits = 9;
// How far past the keys listed a number may reach and still be listed.
constexpr std::size_t kSlack = 64;

} // namespace

long keyNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > kMaxDigits || (digits.size() > 1 && digits[0] == '0'))
        return -1;
    long number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

bool KeyIndex::splitNumbered(std::string_view name, std::string_view& word, std::size_t& number,
                             std::string& folded) {
    for (char c : name) {
        if (static_cast<unsigned char>(c) & 0x80) {
            // Letters beyond ASCII may fold into it (the Kelvin sign into "k"): the folded name
            // is the one listed, so every way of writing a key finds one entry.
            folded = text::foldCase(name);
            name = folded;
            break;
        }
    }
    std::size_t digits = 0;
    while (digits < name.size() && digits <= kMaxDigits) {
        char c = name[name.size() - 1 - digits];
        if (c < '0' || c > '9')
            break;
        ++digits;
    }
    long n = keyNumber(name.substr(name.size() - digits));
    if (n < 0)
        return false;
    word = name.substr(0, name.size() - digits);
    for (char c : word) {
        if (static_cast<unsigned char>(c) & 0x80)
            return false; // found by the hash
    }
    number = static_cast<std::size_t>(n);
    return true;
}

namespace {

// N of a name WORD<N> of that word (ASCII, in lower case), N without sign or leading zero;
// SIZE_MAX otherwise.
std::size_t numberAfter(std::string_view name, std::string_view word) {
    if (name.size() <= word.size() || !text::equalAsciiCase(name.substr(0, word.size()), word))
        return SIZE_MAX;
    long number = keyNumber(name.substr(word.size()));
    return number < 0 ? SIZE_MAX : static_cast<std::size_t>(number);
}

} // namespace

KeyIndex::Numbered KeyIndex::numberedOf(std::string_view name) const {
    if (!m_hasWord)
        return {kNoNumber};
    // The list's word has no digit at its end, so the digits after it are the name's last ones.
    if (std::size_t number = numberAfter(name, m_word); number != SIZE_MAX)
        return {number};
    bool ascii = std::none_of(name.begin(), name.end(),
                              [](char c) { return static_cast<unsigned char>(c) & 0x80; });
    return {ascii ? kNoNumber : numberAfter(text::foldCase(name), m_word)};
}

void KeyIndex::insert(std::string_view name, std::uint32_t line) {
    std::string_view word;
    std::size_t number = 0;
    std::string folded;
    if (!m_hasWord && splitNumbered(name, word, number, folded)) {
        m_word = text::asciiLower(word);
        m_hasWord = true;
    }
    Numbered n = numberedOf(name);
    if (n.number != kNoNumber && n.number < 2 * m_listed + kSlack) {
        if (n.number >= m_numbered.size())
            m_numbered.resize(n.number + 1, kNone);
        m_numbered[n.number] = line;
        ++m_listed;
        return;
    }
    m_others.insert(FoldedIndex::hashOf(name), line);
}

void KeyIndex::replace(std::string_view name, std::uint32_t from, std::uint32_t to) {
    Numbered n = numberedOf(name);
    if (n.number < m_numbered.size() && m_numbered[n.number] == from) {
        m_numbered[n.number] = to;
        if (to == kNone)
            --m_listed;
        return;
    }
    m_others.replace(FoldedIndex::hashOf(name), from, to);
}

} // namespace vetrano::ini
