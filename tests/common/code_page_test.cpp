// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/code_page.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <optional>
#include <string>

namespace vetrano::codepage {
namespace {

// What the C library's converter makes of the text: all of it, or nothing.
std::optional<std::string> byIconv(iconv_t cd, std::string_view in) {
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(4 * in.size() + 4, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size(), room = out.size();
    char* dst = out.data();
    bool whole = ::iconv(cd, &src, &left, &dst, &room) != static_cast<std::size_t>(-1) && left == 0;
    if (!whole)
        return std::nullopt;
    out.resize(out.size() - room);
    return out;
}

std::optional<std::string> decodedByIconv(std::string_view bytes) {
    static const iconv_t cd = ::iconv_open("UTF-8", "CP1251");
    return byIconv(cd, bytes);
}

std::optional<std::string> encodedByIconv(std::string_view utf8) {
    static const iconv_t cd = ::iconv_open("CP1251", "UTF-8");
    return byIconv(cd, utf8);
}

std::string utf8Of(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Windows-1251 is converted by a table read from the C library's converter: every byte and
// every character come out as the converter gives them, but for the language tags, which it
// drops: the code page lacks them, as it lacks any other character it cannot hold.
TEST(CodePage, Windows1251IsWhatTheCLibraryMakesOfEachByteAndCharacter) {
    for (int b = 0; b < 256; ++b) {
        std::string byte(1, static_cast<char>(b));
        auto expected = decodedByIconv(byte);
        EXPECT_EQ(decodeStrictly(byte, CodePage::Windows1251), expected) << b;
        EXPECT_EQ(fromWindows1251("a" + byte + "b"), "a" + expected.value_or("\xEF\xBF\xBD") + "b")
            << b;
    }
    Windows1251Encoder encoder;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        std::string text = "x" + utf8Of(c);
        auto expected = c >= 0xE0000 && c <= 0xE007F ? std::nullopt : encodedByIconv(text);
        ASSERT_EQ(encode(text, CodePage::Windows1251), expected)
            << std::hex << static_cast<unsigned>(c);
        std::string out = "kept";
        ASSERT_EQ(encoder.append(text, out), expected.has_value())
            << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(out, "kept" + expected.value_or("")) << std::hex << static_cast<unsigned>(c);
    }
    // Bytes that are no UTF-8: a lone continuation byte, an overlong form, a surrogate, a cut
    // sequence.
    for (std::string_view bad : {"\x80", "\xC0\x80", "\xC1\xBF", "\xED\xA0\x80", "\xD0", "\xE2\x80",
                                 "\xF4\x90\x80\x80", "\xD0\xB0\xD0"}) {
        EXPECT_EQ(encode(bad, CodePage::Windows1251), encodedByIconv(bad));
        EXPECT_FALSE(encode(bad, CodePage::Windows1251));
    }
    EXPECT_EQ(encode("\xD0\x9F\xD1\x80\xD0\xB8", CodePage::Windows1251), "\xCF\xF0\xE8");
    EXPECT_EQ(fromWindows1251("\xCF\xF0\xE8\x98"), "\xD0\x9F\xD1\x80\xD0\xB8\xEF\xBF\xBD");
}

} // namespace
} // namespace vetrano::codepage
