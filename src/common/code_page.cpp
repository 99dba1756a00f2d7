// SPDX-License-Identifier: GPL-3.0-or-later
// Code page conversion through the C library's iconv; Windows-1251 through its table.
#include "common/code_page.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <vector>

namespace vetrano::codepage {

namespace {

// Converts all of the input or nothing. With `replace`, bytes that cannot be converted become
// U+FFFD instead of failing (only used when reading, where every byte must yield some text).
std::optional<std::string> convert(std::string_view in, const char* from, const char* to,
                                   bool replace) {
    iconv_t cd = ::iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out;
    char buffer[4096];
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    bool ok = true;
    while (left > 0) {
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        std::size_t r = ::iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            if (!replace) {
                ok = false;
                break;
            }
            out += "\xEF\xBF\xBD";
            ++src;
            --left;
        }
    }
    ::iconv_close(cd);
    if (!ok)
        return std::nullopt;
    return out;
}

// Windows-1251 has one byte a character: its upper half is read once from the C library's own
// table, and then each text is converted by a look-up a byte, not by a converter opened for it.
class Windows1251Table {
public:
    Windows1251Table() {
        iconv_t cd = ::iconv_open("UTF-8", "CP1251");
        if (cd == reinterpret_cast<iconv_t>(-1))
            return;
        for (int b = 0x80; b <= 0xFF; ++b) {
            char in = static_cast<char>(b);
            char* src = &in;
            std::size_t left = 1;
            Utf8& out = m_upper[static_cast<std::size_t>(b - 0x80)];
            char* dst = out.bytes.data();
            std::size_t room = out.bytes.size();
            ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (::iconv(cd, &src, &left, &dst, &room) != static_cast<std::size_t>(-1) && left == 0)
                out.size = static_cast<std::uint8_t>(dst - out.bytes.data());
            if (out.size > 0)
                m_back.push_back({packed(std::string_view(out.bytes.data(), out.size)),
                                  static_cast<unsigned char>(b)});
        }
        ::iconv_close(cd);
        std::sort(m_back.begin(), m_back.end());
        m_ready = true;
    }

    // Whether the C library has the code page; without it every conversion fails.
    bool ready() const { return m_ready; }

    // The bytes as UTF-8; a byte without a character is U+FFFD with `replace`, else a failure.
    bool decode(std::string_view bytes, bool replace, std::string& out) const {
        out.reserve(out.size() + bytes.size() + bytes.size() / 2);
        for (char c : bytes) {
            auto b = static_cast<unsigned char>(c);
            if (b < 0x80) {
                out += c;
                continue;
            }
            const Utf8& u = m_upper[b - 0x80];
            if (u.size > 0)
                out.append(u.bytes.data(), u.size);
            else if (replace)
                out += "\xEF\xBF\xBD";
            else
                return false;
        }
        return true;
    }

    // UTF-8 text appended to `out` in Windows-1251; false (and `out` part written) when a
    // sequence is no UTF-8 or names a character the code page lacks.
    bool encode(std::string_view utf8, std::string& out) const {
        out.reserve(out.size() + utf8.size());
        for (std::size_t at = 0; at < utf8.size();) {
            if (static_cast<unsigned char>(utf8[at]) < 0x80) {
                out += utf8[at++];
                continue;
            }
            std::size_t n = utf8SequenceAt(utf8, at);
            if (n == 0)
                return false;
            std::uint32_t key = packed(utf8.substr(at, n));
            // The language tags (U+E0000 to U+E007F), which the C library's converter drops
            // without a word, are characters the code page lacks like any other: a text dropping
            // them would not read back as written.
            auto found = std::lower_bound(m_back.begin(), m_back.end(), Back{key, 0});
            if (found == m_back.end() || found->utf8 != key)
                return false;
            out += static_cast<char>(found->byte);
            at += n;
        }
        return true;
    }

private:
    struct Utf8 {
        std::array<char, 4> bytes{};
        std::uint8_t size = 0; // 0: the byte has no character
    };
    struct Back {
        std::uint32_t utf8; // the character's UTF-8 bytes, packed
        unsigned char byte;
        bool operator<(const Back& o) const { return utf8 < o.utf8; }
    };
    // A UTF-8 sequence of up to four bytes as one number, its length in the top bits so that
    // no two sequences share one.
    static std::uint32_t packed(std::string_view sequence) {
        std::uint32_t key = 0;
        for (char c : sequence)
            key = (key << 8) | static_cast<unsigned char>(c);
        return key | (static_cast<std::uint32_t>(sequence.size()) << 30);
    }

    std::array<Utf8, 128> m_upper{};
    std::vector<Back> m_back;
    bool m_ready = false;
};

const Windows1251Table& windows1251() {
    static const Windows1251Table table;
    return table;
}

struct PageRow {
    CodePage page;
    const char* iconvName;
    std::string_view shownName;
};

// The Windows forms of the East Asian code pages: their ASCII half is ASCII (the plain Shift-JIS
// of the C library reads a backslash as a yen sign), and they hold the characters Windows adds.
constexpr PageRow kPages[] = {
    {CodePage::Utf8, "UTF-8", "UTF-8"},
    {CodePage::Windows1251, "CP1251", "Windows-1251"},
    {CodePage::Windows1252, "CP1252", "Windows-1252"},
    {CodePage::Windows1250, "CP1250", "Windows-1250"},
    {CodePage::Iso8859_2, "ISO-8859-2", "ISO-8859-2"},
    {CodePage::Gb18030, "GB18030", "GB18030"},
    {CodePage::Big5, "CP950", "Big5"},
    {CodePage::ShiftJis, "CP932", "Shift-JIS"},
    {CodePage::EucKr, "CP949", "EUC-KR"},
};

const PageRow& rowOf(CodePage page) {
    for (const auto& row : kPages)
        if (row.page == page)
            return row;
    return kPages[0];
}

} // namespace

std::string_view codePageName(CodePage codePage) { return rowOf(codePage).shownName; }

std::optional<std::string> decodeStrictly(std::string_view bytes, CodePage codePage) {
    if (codePage == CodePage::Utf8)
        return isUtf8(bytes) ? std::optional(std::string(bytes)) : std::nullopt;
    if (codePage == CodePage::Windows1251) {
        std::string out;
        if (!windows1251().ready() || !windows1251().decode(bytes, false, out))
            return std::nullopt;
        return out;
    }
    return convert(bytes, rowOf(codePage).iconvName, "UTF-8", false);
}

std::size_t utf8SequenceAt(std::string_view bytes, std::size_t at) {
    auto b = static_cast<unsigned char>(bytes[at]);
    int extra;
    char32_t cp;
    if (b < 0x80) {
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        extra = 1;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        extra = 2;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        extra = 3;
        cp = b & 0x07;
    } else {
        return 0;
    }
    if (at + static_cast<std::size_t>(extra) >= bytes.size())
        return 0;
    for (int k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
        (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
        return 0;
    return static_cast<std::size_t>(extra) + 1;
}

bool isUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Plain ASCII, thirty-two bytes at a time, then eight.
        while (i + 32 <= bytes.size()) {
            std::uint64_t chunk[4];
            std::memcpy(chunk, bytes.data() + i, 32);
            if ((chunk[0] | chunk[1] | chunk[2] | chunk[3]) & 0x8080808080808080ULL)
                break;
            i += 32;
        }
        while (i + 8 <= bytes.size()) {
            std::uint64_t chunk;
            std::memcpy(&chunk, bytes.data() + i, 8);
            if (chunk & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        if (i >= bytes.size())
            break;
        std::size_t n = utf8SequenceAt(bytes, i);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

Coding codingOf(std::string_view bytes) {
    if (!isUtf8(bytes))
        return {CodePage::Windows1251, false};
    return {CodePage::Utf8, bytes.starts_with(kByteOrderMark)};
}

Decoded decode(std::string_view bytes) {
    Decoded d;
    Coding coding = codingOf(bytes);
    d.codePage = coding.codePage;
    if (coding.codePage == CodePage::Utf8)
        d.text = std::string(bytes.substr(coding.byteOrderMark ? kByteOrderMark.size() : 0));
    else
        d.text = fromWindows1251(bytes);
    return d;
}

std::string fromWindows1251(std::string_view bytes) {
    std::string out;
    if (!windows1251().ready())
        return out;
    windows1251().decode(bytes, true, out);
    return out;
}

bool Windows1251Encoder::append(std::string_view utf8, std::string& out) {
    bool ascii = true;
    for (char c : utf8)
        ascii = ascii && (static_cast<unsigned char>(c) < 0x80);
    if (ascii) { // the same bytes in both
        out.append(utf8);
        return true;
    }
    std::size_t kept = out.size();
    if (!windows1251().ready() || !windows1251().encode(utf8, out)) {
        out.resize(kept);
        return false;
    }
    return true;
}

std::optional<std::string> encode(std::string_view utf8, CodePage codePage) {
    if (codePage == CodePage::Utf8)
        return std::string(utf8);
    if (codePage == CodePage::Windows1251) {
        std::string out;
        if (!windows1251().ready() || !windows1251().encode(utf8, out))
            return std::nullopt;
        return out;
    }
    return convert(utf8, "UTF-8", rowOf(codePage).iconvName, false);
}

} // namespace vetrano::codepage
