// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers shared by the file formats: line splitting, case-insensitive names.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::text {

// The first CR or LF at or after `at`, or `size`: sixteen bytes at a time where the machine can,
// as most lines are short.
std::size_t nextLineBreak(const char* data, std::size_t at, std::size_t size);

// Splits at CR LF, CR or LF. Text after the last break is one more line; a break at the very end
// adds no empty line.
std::vector<std::string> splitLines(std::string_view text);

// Joins lines, each followed by CR LF (the last one too).
std::string joinCrLf(const std::vector<std::string>& lines);
// Appends lines so to `out`.
void appendCrLf(std::string& out, const std::vector<std::string>& lines);
// Appends one line and its CR LF.
inline void appendCrLf(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

// The UTF-8 text with every letter case-folded (Unicode simple case folding), so that names compare
// without regard to letter case.
std::string foldCase(std::string_view text);

// An ASCII letter in lower case; any other byte as it is.
constexpr bool isAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr char asciiLower(char c) { return isAsciiUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }

// The text without the bytes `blank` takes at either end (each reader has its own blanks).
template <class Blank> std::string_view trimEnds(std::string_view text, Blank blank) {
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The text with its ASCII letters in lower case, as the game and Steam fold names.
std::string asciiLower(std::string_view text);

// Eight bytes read as one word (in memory order), with the ASCII capitals among them in lower
// case: names are compared and hashed a word at a time.
inline std::uint64_t asciiLowerWord(std::uint64_t x) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    // A byte below 0x80 gets its high bit from 'A' on when (0x80 - 'A') is added, and from past
    // 'Z' on when (0x7F - 'Z') is: the two differ for a capital only.
    std::uint64_t seven = x & (0x7F * ones);
    std::uint64_t capital =
        ((seven + (0x80 - 'A') * ones) ^ (seven + (0x7F - 'Z') * ones)) & ~x & (0x80 * ones);
    return x | (capital >> 2);
}
inline std::uint64_t loadWord(const char* at) {
    std::uint64_t x;
    std::memcpy(&x, at, 8);
    return x;
}

// Whether two names are the same with only ASCII letters' case ignored, as the game and Steam
// compare names.
inline bool equalAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    auto same = [](std::uint64_t x, std::uint64_t y) {
        return x == y || asciiLowerWord(x) == asciiLowerWord(y);
    };
    const std::size_t size = a.size();
    if (size >= 8) {
        // Whole words, the last one overlapping the one before.
        for (std::size_t i = 0; i + 8 < size; i += 8)
            if (!same(loadWord(a.data() + i), loadWord(b.data() + i)))
                return false;
        return same(loadWord(a.data() + size - 8), loadWord(b.data() + size - 8));
    }
    for (std::size_t i = 0; i < size; ++i)
        if (a[i] != b[i] && asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

// Whether two names are the same without regard to letter case (as their foldCase compares).
bool equalFolded(std::string_view a, std::string_view b);

// Parses a whole-string signed 32-bit integer: decimal with an optional sign, or hexadecimal after
// "$" or (when longer than two characters) "0x"/"0X". Nothing when the text is no integer.
std::optional<int> parseInteger(std::string_view text);

// A whole-string decimal number, as the game reads a variable's value ("1", "0.600", "-0.022"), or
// nothing.
std::optional<double> parseNumber(std::string_view text);

// The text with its control characters written as escapes (\n, \r, \t, \xHH; a C1 control and a
// byte of no valid UTF-8 character as \xHH per byte) and its backslashes doubled, so that it
// prints as one field of one line, reaches a terminal as text, and can be turned back.
std::string escapeControls(std::string_view text);

} // namespace vetrano::text
