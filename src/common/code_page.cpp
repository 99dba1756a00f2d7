// SPDX-License-Identifier: GPL-3.0-or-later
// Code page conversion through the C library's iconv.
#include "common/code_page.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>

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
    return convert(bytes, "CP1251", "UTF-8", true).value_or(std::string());
}

// The converter is opened for the first text beyond ASCII: most texts are ASCII throughout.
Windows1251Encoder::Windows1251Encoder() : m_cd(nullptr) {}

Windows1251Encoder::~Windows1251Encoder() {
    if (m_cd && m_cd != reinterpret_cast<void*>(-1))
        ::iconv_close(static_cast<iconv_t>(m_cd));
}

bool Windows1251Encoder::append(std::string_view utf8, std::string& out) {
    bool ascii = true;
    for (char c : utf8)
        ascii = ascii && (static_cast<unsigned char>(c) < 0x80);
    if (ascii) { // the same bytes in both
        out.append(utf8);
        return true;
    }
    if (!m_cd)
        m_cd = ::iconv_open("CP1251", "UTF-8");
    if (m_cd == reinterpret_cast<void*>(-1))
        return false;
    auto cd = static_cast<iconv_t>(m_cd);
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::size_t kept = out.size();
    out.resize(kept + utf8.size()); // Windows-1251 never takes more bytes than UTF-8
    char* src = const_cast<char*>(utf8.data());
    std::size_t left = utf8.size();
    char* dst = out.data() + kept;
    std::size_t room = utf8.size();
    if (::iconv(cd, &src, &left, &dst, &room) == static_cast<std::size_t>(-1) || left != 0) {
        out.resize(kept);
        return false;
    }
    out.resize(static_cast<std::size_t>(dst - out.data()));
    return true;
}

std::optional<std::string> encode(std::string_view utf8, CodePage codePage) {
    if (codePage == CodePage::Utf8)
        return std::string(utf8);
    return convert(utf8, "UTF-8", rowOf(codePage).iconvName, false);
}

} // namespace vetrano::codepage
