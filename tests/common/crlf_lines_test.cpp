// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/crlf_lines.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vetrano {
namespace {

using Lines = std::vector<std::string>;

// Builds a CrLfLines line by line and holds it to the plain vector of strings it was fed. The
// first test compares the joined text, the size and the ways of reading a line back; the second
// compares lists with each other, where the same text is not enough to be equal.
TEST(CrLfLines, TheTextIsTheLinesEachWithItsCrLf) {
    const Lines cases[] = {{}, {""}, {"", ""}, {"a"}, {"a", "", "bc"}, {"x\ry", "z\r\n"}};
    for (const auto& lines : cases) {
        CrLfLines made;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Lines at odd places are added by a callback that appends to the string it is handed,
            // so one list mixes both ways of adding.
            if (i % 2)
                made.appendMade([&](std::string& text) { text += lines[i]; });
            else
                made.push_back(lines[i]);
        }
        EXPECT_EQ(made.text(), text::joinCrLf(lines));
        ASSERT_EQ(made.size(), lines.size());
        EXPECT_EQ(made.empty(), lines.empty());
        EXPECT_EQ(made.strings(), lines);
        EXPECT_TRUE(std::equal(made.begin(), made.end(), lines.begin(), lines.end()));
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(made[i], lines[i]);
        if (!lines.empty()) {
            EXPECT_EQ(made.back(), lines.back());
        }
        // The text is taken from a copy, so that made still has its own to compare with.
        EXPECT_EQ(std::string(CrLfLines(made).takeText()), made.text());
    }
}

TEST(CrLfLines, LinesEqualWhereEveryLineIs) {
    auto of = [](const Lines& lines) {
        CrLfLines made;
        for (const auto& line : lines)
            made.push_back(line);
        return made;
    };
    EXPECT_EQ(of({"a", "b"}), of({"a", "b"}));
    EXPECT_FALSE(of({"a", "b"}) == of({"a", "c"}));
    EXPECT_FALSE(of({"a", "b"}) == of({"a"}));
    // The same text, other lines: a line that holds a CR LF of its own.
    EXPECT_EQ(of({"a\r\nb"}).text(), of({"a", "b"}).text());
    EXPECT_FALSE(of({"a\r\nb"}) == of({"a", "b"}));
}

} // namespace
} // namespace vetrano
