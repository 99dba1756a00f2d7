// SPDX-License-Identifier: GPL-3.0-or-later
// Line splitting, case folding and integer parsing used by every file format.
#include "common/text.h"

#include "common/case_folding.h"
#include "common/code_page.h"

#include <charconv>

#include <algorithm>
#include <array>
#include <cstdint>

#include <unicode/utf8.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace vetrano::text {

// Scans and rewrites text: finds line breaks, splits and joins lines, folds case, parses numbers
// and escapes control characters. Folding beyond ASCII goes through one table, built from
// kCaseFolds at the first look-up and only read afterwards. foldCase decodes a sequence, looks it
// up and encodes the result, while equalFolded compares ASCII in place and hands over to foldCase
// for what is left. The two number parsers take a text only when it is used up to its end. No
// function needs another to be called first.
std::size_t nextLineBreak(const char* data, std::size_t at, std::size_t size) {
#ifdef __SSE2__
    const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n');
    // The bound keeps each 16-byte load inside the text; the fewer than 16 bytes left over go to
    // the plain loop below.
    for (; at + 16 <= size; at += 16) {
        __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        int hits =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, cr), _mm_cmpeq_epi8(chunk, lf)));
        // Bit k of the mask stands for byte at + k, so the count of trailing zeros finds the first
        // break: with bits 3 and 5 set the result is at + 3.
        if (hits != 0)
            return at + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(hits)));
    }
#endif
    while (at < size && data[at] != '\r' && data[at] != '\n')
        ++at;
    return at;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.emplace_back(text.substr(start, i - start));
        // CR LF is one break: without this step "a\r\nb" would give an empty line between a and b.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    std::string out;
    appendCrLf(out, lines);
    return out;
}

void appendCrLf(std::string& out, const std::vector<std::string>& lines) {
    // Counts what `out` already holds too, since reserve takes the total size and not the growth.
    std::size_t size = out.size();
    for (const auto& line : lines)
        size += line.size() + 2;
    out.reserve(size);
    for (const auto& line : lines)
        appendCrLf(out, line);
}

namespace {

// The folding table laid out by pages of 256 code points, made once: a page without a folding is
// none, so a look-up is two reads instead of a search.
struct FoldPages {
    static constexpr std::size_t kPageBits = 8;
    std::vector<std::int32_t> pageOf;      // by c >> kPageBits: the page's place, or -1
    std::vector<std::array<char32_t, 256>> pages;

    // Relies on kCaseFolds being in ascending order of `from`: the last entry sizes pageOf, and a
    // higher one before it would index past the end.
    FoldPages() {
        char32_t last = kCaseFolds.empty() ? 0 : kCaseFolds.back().from;
        pageOf.assign((last >> kPageBits) + 1, -1);
        for (const CaseFold& fold : kCaseFolds) {
            std::int32_t& page = pageOf[fold.from >> kPageBits];
            if (page < 0) {
                page = static_cast<std::int32_t>(pages.size());
                auto& codes = pages.emplace_back();
                char32_t base = fold.from & ~char32_t{255};
                // A new page first maps each code point to itself, so those without a folding come
                // back unchanged from a page that has some.
                for (char32_t i = 0; i < 256; ++i)
                    codes[i] = base + i;
            }
            pages[static_cast<std::size_t>(page)][fold.from & 255] = fold.to;
        }
    }
};

} // namespace

char32_t foldedCodePoint(char32_t c) {
    // Built once, even when several threads make the first call together. For U+0416 the page
    // number is 4 and the place in the page 0x16.
    static const FoldPages folds;
    std::size_t n = c >> FoldPages::kPageBits;
    if (n >= folds.pageOf.size() || folds.pageOf[n] < 0)
        return c;
    return folds.pages[static_cast<std::size_t>(folds.pageOf[n])][c & 255];
}

namespace {

// Decodes one UTF-8 sequence at text[i]; nothing for a byte that starts no valid sequence.
bool nextCodePoint(std::string_view text, std::size_t& i, UChar32& cp) {
    auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
        cp = byte;
        ++i;
        return true;
    }
    int32_t at = static_cast<int32_t>(i);
    int32_t length = static_cast<int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    // The macro moves `at` on even over an ill-formed sequence, and then sets cp negative. So i
    // advances either way, and foldCase can copy exactly the bytes passed over.
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), at, length, cp);
    i = static_cast<std::size_t>(at);
    return cp >= 0;
}

void appendUtf8(std::string& out, UChar32 c) {
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t n = 0;
    UBool error = false;
    U8_APPEND(buffer, n, U8_MAX_LENGTH, c, error);
    (void)error; // a folded letter is always a valid code point
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}

} // namespace

std::string foldCase(std::string_view text) {
    // Most names are already folded ASCII: then the copy is the answer.
    if (std::none_of(text.begin(), text.end(), [](char c) {
            return isAsciiUpper(c) || (static_cast<unsigned char>(c) & 0x80);
        }))
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (static_cast<unsigned char>(text[i]) < 0x80) { // the common case, without a look-up
            char c = text[i++];
            out += asciiLower(c);
            continue;
        }
        std::size_t start = i;
        UChar32 c = 0;
        if (!nextCodePoint(text, i, c)) { // bytes that are no UTF-8 stand for themselves
            out.append(text.substr(start, i - start));
            continue;
        }
        auto f = static_cast<UChar32>(foldedCodePoint(static_cast<char32_t>(c)));
        // An unchanged letter is copied from its own bytes, which spares encoding it again.
        if (f == c)
            out.append(text.substr(start, i - start));
        else
            appendUtf8(out, f);
    }
    return out;
}

bool equalFolded(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    for (; i < a.size() && i < b.size(); ++i) {
        // All bytes before i were ASCII and matched, so i starts a character in both texts and
        // only the tails need folding.
        if ((static_cast<unsigned char>(a[i]) | static_cast<unsigned char>(b[i])) & 0x80)
            return foldCase(a.substr(i)) == foldCase(b.substr(i)); // beyond ASCII from here
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return i == a.size() && i == b.size()
               ? true
               : foldCase(a.substr(i)) ==
                     foldCase(b.substr(i)); // one is longer: folding may differ
}

std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = asciiLower(c);
    return out;
}

std::optional<double> parseNumber(std::string_view text) {
    double n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character it cannot use, so "1.5x" is refused by the end
    // check. It takes no leading blank or plus sign, and does not depend on the locale.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return n;
}

std::optional<int> parseInteger(std::string_view text) {
    std::string_view digits;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        digits = text.substr(2);
    else if (!text.empty() && text[0] == '$')
        digits = text.substr(1);
    // A non-null pointer means a prefix was seen, even with nothing after it: "$" alone comes in
    // here and is refused as empty. "0x" alone is too short for the prefix test and fails as
    // decimal at the x.
    if (digits.data() != nullptr) {
        // Eight digits fill 32 bits exactly, so v cannot overflow; leading zeros count towards the
        // eight.
        if (digits.empty() || digits.size() > 8)
            return std::nullopt;
        std::uint32_t v = 0;
        for (char c : digits) {
            int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
            if (d < 0)
                return std::nullopt;
            v = v * 16 + static_cast<std::uint32_t>(d);
        }
        // The 32 bits are taken as a signed number: $FFFFFFFF gives -1.
        return static_cast<int>(v);
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Refuses an empty text and a sign with no digits.
    if (i == text.size())
        return std::nullopt;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        v = v * 10 + (text[i] - '0');
        // Checked after each digit, so v stays far from the 64-bit limit however long the text is.
        // 2147483648 itself must pass here, as with a minus sign it is the lowest int.
        if (v > 2147483648LL)
            return std::nullopt;
    }
    if (negative)
        v = -v;
    // Without a minus sign 2147483648 is one too many, and is refused only here.
    if (v > 2147483647LL)
        return std::nullopt;
    return static_cast<int>(v);
}

std::string escapeControls(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    // Writes two lower-case hex digits, high half first: byte 0x1B becomes \x1b.
    auto escape = [](std::string& out, unsigned char u) {
        out += "\\x";
        out += kHex[u >> 4];
        out += kHex[u & 15];
    };
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            // A byte of no valid UTF-8 character, and the C1 controls U+0080..U+009F (C2 80..C2
            // 9F), which a terminal takes as escapes too: each byte as \xHH.
            std::size_t n = codepage::utf8SequenceAt(text, i);
            // n == 2 is tested first, so that text[i + 1] is read only when it exists. U+0085 (C2
            // 85) is written \xc2\x85, while U+00A0 (C2 A0) is kept as it is.
            bool control = n == 2 && u == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
            if (n == 0 || control) {
                for (std::size_t k = 0; k < std::max<std::size_t>(n, 1); ++k)
                    escape(out, static_cast<unsigned char>(text[i + k]));
            } else {
                out.append(text.substr(i, n));
            }
            // A length of 0 still moves on by one byte, or the loop would never end; the next byte
            // is then judged afresh.
            i += std::max<std::size_t>(n, 1);
            continue;
        }
        // Doubling keeps the two apart: a backslash followed by n comes out as \\n, a line feed as
        // \n.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            escape(out, u);
        } else {
            out += c;
        }
        ++i;
    }
    return out;
}

} // namespace vetrano::text
