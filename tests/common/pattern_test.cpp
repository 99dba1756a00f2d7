// SPDX-License-Identifier: GPL-3.0-or-later
// A pattern cut once fills as appendFilled does, whatever its marks and arguments.
#include "common/translate.h"

#include <gtest/gtest.h>

using namespace vetrano;

// Fills each text with each argument list twice, by appendFilled and by a Pattern made once per
// text, and expects the same bytes.
TEST(Pattern, FillsAsAppendFilledDoes) {
    const std::initializer_list<std::string_view> none = {}, one = {"A"}, two = {"A", "%2"};
    const std::initializer_list<std::string_view> three = {"", "bb", "c%1"};
    for (std::string_view text :
         {"", "plain", "line %1: %2", "%2 before %1", "%1%1%2", "%%1", "100%", "%", "%0 %a %9",
          "%3 of %2 of %1", "ends with %", "%12"}) {
        i18n::Pattern pattern(text);
        for (const auto& arguments : {none, one, two, three}) {
            std::string expected = "kept ";
            i18n::appendFilled(expected, text, arguments);
            std::string filled = "kept ";
            // fill writes through a bare pointer and cannot grow the string, so filledSize has to
            // give the room first; the 5 below is the length of "kept ".
            filled.resize(filled.size() + pattern.filledSize(arguments));
            char* end = pattern.fill(filled.data() + 5, arguments);
            EXPECT_EQ(filled, expected) << text;
            // An end short of or past the string's own would mean filledSize and fill disagree.
            EXPECT_EQ(end, filled.data() + filled.size()) << text;
            EXPECT_EQ(pattern(arguments), expected.substr(5)) << text;
        }
    }
}
