// SPDX-License-Identifier: GPL-3.0-or-later
// Building console lines whose values cannot break out of their quotes.
#include "config/console_line.h"

#include <algorithm>
#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vetrano::config {

namespace {

// Control characters other than the tab end or break a line for the game, which reads a config
// as C text: a NUL would hide every line after it. DEL is one of them.
constexpr bool isControl(char c) {
    return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7f';
}

// Whether the character is one of the few in `unsafe`: compared in turn, as there are one or two.
bool isOneOf(char c, std::string_view unsafe) {
    return std::any_of(unsafe.begin(), unsafe.end(), [c](char u) { return c == u; });
}

// Drops control characters and the characters in `unsafe`, and cuts the value to `room` bytes
// (never inside a UTF-8 sequence).
std::string cleaned(std::string_view value, std::string_view unsafe, std::size_t room, bool& lost,
                    bool& cut) {
    std::string out;
    for (char c : value) {
        if (!isControl(c) && !isOneOf(c, unsafe))
            out += c;
    }
    cut = out.size() > room;
    if (cut) {
        std::size_t end = room;
        while (end > 0 && (static_cast<unsigned char>(out[end]) & 0xC0) == 0x80)
            --end;
        out.resize(end);
    }
    lost = out.size() != value.size();
    return out;
}

std::size_t roomFor(std::size_t fixed) {
    return fixed >= kMaxConsoleLine ? 0 : kMaxConsoleLine - fixed;
}

// The bytes that a quoted value loses: the control characters and the quote, one look each.
constexpr auto kLostInQuotes = [] {
    std::array<bool, 256> lost{};
    for (int c = 0; c < 256; ++c)
        lost[static_cast<std::size_t>(c)] = isControl(static_cast<char>(c)) || c == '"';
    return lost;
}();

// Whether cleaned() would keep a quoted value whole.
bool keptWhole(std::string_view value, std::size_t room) {
    if (value.size() > room)
        return false;
    for (char c : value)
        if (kLostInQuotes[static_cast<unsigned char>(c)])
            return false;
    return true;
}

} // namespace

namespace {

// A line made in place by `append`, as a line of its own with what it lost.
SafeLine lineOfItsOwn(LineLoss (*append)(std::string&, std::string_view, std::string_view),
                      std::string_view first, std::string_view second) {
    SafeLine r;
    LineLoss loss = append(r.line, first, second);
    r.shortened = loss.shortened;
    r.cut = loss.cut;
    return r;
}

} // namespace

LineLoss appendSettingLine(std::string& out, std::string_view variable, std::string_view value) {
    LineLoss loss;
    std::size_t room = roomFor(variable.size() + 3);
    out.reserve(out.size() + variable.size() + value.size() + 3);
    out.append(variable).append(" \"", 2);
    // Most values are kept whole: then they go in as they stand.
    if (keptWhole(value, room))
        out.append(value);
    else
        out += cleaned(value, "\"", room, loss.shortened, loss.cut);
    out += '"';
    return loss;
}

SafeLine settingLine(std::string_view variable, std::string_view value) {
    return lineOfItsOwn(appendSettingLine, variable, value);
}

bool settingLineShortens(std::string_view variable, std::string_view value) {
    return !keptWhole(value, roomFor(variable.size() + 3));
}

bool bindLineShortens(std::string_view key, std::string_view command) {
    return !keptWhole(key, roomFor(command.size() + 10));
}

LineLoss appendBindLine(std::string& out, std::string_view key, std::string_view command) {
    LineLoss loss;
    std::size_t room = roomFor(command.size() + 10);
    out.reserve(out.size() + key.size() + command.size() + 10);
    out.append("bind \"", 6);
    if (keptWhole(key, room))
        out.append(key);
    else
        out += cleaned(key, "\"", room, loss.shortened, loss.cut);
    out.append("\" \"", 3).append(command) += '"';
    return loss;
}

SafeLine bindLine(std::string_view key, std::string_view command) {
    return lineOfItsOwn(appendBindLine, key, command);
}

SafeLine authorLine(std::string_view author) {
    SafeLine r;
    std::string a = cleaned(author, ";\"", roomFor(6), r.shortened, r.cut);
    r.line = "// +> " + a;
    return r;
}

bool scriptLineKeptWhole(std::string_view line) {
#ifdef __SSE2__
    // Sixteen bytes at a time: none may be up to 0x1F but the tab, or DEL. A line of less than
    // sixteen is looked at among blanks, the last sixteen of a longer one overlap the others.
    auto holdsControl = [](const char* at) {
        const __m128i last = _mm_set1_epi8(0x1F), tab = _mm_set1_epi8('\t'),
                      del = _mm_set1_epi8('\x7f');
        __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        __m128i low = _mm_andnot_si128(_mm_cmpeq_epi8(chunk, tab),
                                       _mm_cmpeq_epi8(_mm_min_epu8(chunk, last), chunk));
        return _mm_movemask_epi8(_mm_or_si128(low, _mm_cmpeq_epi8(chunk, del))) != 0;
    };
    const char* data = line.data();
    const std::size_t size = line.size();
    if (size < 16) {
        char padded[16];
        std::memset(padded, ' ', sizeof padded);
        if (size > 0)
            std::memcpy(padded, data, size);
        return !holdsControl(padded);
    }
    for (std::size_t at = 0; at + 16 < size; at += 16)
        if (holdsControl(data + at))
            return false;
    return !holdsControl(data + size - 16);
#else
    return std::none_of(line.begin(), line.end(), isControl);
#endif
}

SafeLine scriptLine(std::string_view line) {
    SafeLine r;
    if (scriptLineKeptWhole(line))
        r.line = line;
    else
        r.line = cleaned(line, "", line.size(), r.shortened, r.cut);
    return r;
}

bool appendScriptLine(std::string& out, std::string_view line) {
    if (scriptLineKeptWhole(line)) {
        out.append(line).append("\r\n", 2);
        return false;
    }
    auto safe = scriptLine(line);
    out.append(safe.line).append("\r\n", 2);
    return safe.shortened;
}

} // namespace vetrano::config
