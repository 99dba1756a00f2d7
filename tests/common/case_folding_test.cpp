// SPDX-License-Identifier: GPL-3.0-or-later
// The core's own table of case folding folds every code point as ICU does, and names fold with it
// in every alphabet.
#include "common/case_folding.h"
#include "common/text.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <gtest/gtest.h>

using namespace vetrano;

namespace {

// The name folded code point by code point with ICU itself; bytes of no UTF-8 stay as they are.
std::string foldedByIcu(std::string_view text) {
    std::string out;
    int32_t i = 0;
    auto length = static_cast<int32_t>(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    while (i < length) {
        int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            out.append(
                text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
            continue;
        }
        uint8_t buffer[U8_MAX_LENGTH];
        int32_t n = 0;
        UBool error = false;
        U8_APPEND(buffer, n, U8_MAX_LENGTH, u_foldCase(c, U_FOLD_CASE_DEFAULT), error);
        (void)error;
        out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
    }
    return out;
}

} // namespace

TEST(CaseFolding, FoldsEveryCodePointAsIcuDoes) {
    int differ = 0;
    for (UChar32 c = 0; c <= 0x10FFFF; ++c)
        if (static_cast<UChar32>(text::foldedCodePoint(static_cast<char32_t>(c))) !=
            u_foldCase(c, U_FOLD_CASE_DEFAULT))
            ++differ;
    EXPECT_EQ(differ, 0);
    EXPECT_GT(text::kCaseFolds.size(), 1000u);
}

TEST(CaseFolding, NamesFoldInEveryAlphabet) {
    for (std::string_view name :
         {"Sensitivity",
          "\xE2\x84\xAA"
          "ey3",
          "\xC5\xBFtr1", "\xD0\x98\xD0\x9C\xD0\xAF",
          "\xCE\xA3\xCE\xA6\xCE\x91\xCE\x9B\xCE\x9C\xCE\x91\xCF\x82",
          "Stra\xC3\x9F"
          "e",
          "\xC4\xB0stanbul", "\xD4\xB1\xD5\x80", "\xF0\x90\x90\x80\xF0\x90\x90\xA8", "x\xFFY\xC3",
          "\xE1\xBA\x9E", "\xEF\xBC\xA1\xEF\xBC\xA2"}) {
        EXPECT_EQ(text::foldCase(name), foldedByIcu(name)) << name;
        EXPECT_TRUE(text::equalFolded(name, foldedByIcu(name))) << name;
    }
}
