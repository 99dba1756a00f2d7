// SPDX-License-Identifier: GPL-3.0-or-later
// The key-name list and the composer's line forms.
#include "keys/key_names.h"
#include "scripts/script_lines.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

using namespace vetrano;

namespace {

// CR LF, a lone LF and a lone CR each end one line, and a terminator at the very end adds no empty
// entry. Blanks and tabs around a name are kept.
TEST(KeyNames, SplitsLinesAsTheFileHasThem) {
    using L = std::vector<std::string>;
    // The length given for the string with the NUL carries the bytes behind it into the test;
    // reading still stops there, so "junk" and "x" are dropped.
    const std::pair<std::string, L> cases[] = {
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\rb\r", {"a", "", "b"}},
        {" a \r\nTAB\t\r\n", {" a ", "TAB\t"}},
        {std::string("w\r\ns\0junk\r\nx", 13), {"w", "s"}},
        {"", {}},
        {"\xB8\r\n", {"ё"}}, // Windows-1251
    };
    for (const auto& [bytes, lines] : cases)
        EXPECT_EQ(keys::parseKeyNames(bytes), lines);
}

TEST(KeyNames, MissingFileNamesItsFullPath) {
    test::TempDir dir;
    auto result = keys::readKeyNames(dir.file("my_binds.txt"));
    ASSERT_FALSE(result);
    EXPECT_EQ(result.status().message(), "Cannot open file " + dir.file("my_binds.txt"));
    // Same path as before, now present; its last line has no terminator and still counts.
    dir.write("my_binds.txt", "w\r\nMOUSE1");
    auto names = keys::readKeyNames(dir.file("my_binds.txt"));
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::vector<std::string>{"w", "MOUSE1"}));
}

// Nothing is trimmed or escaped between the added quotes.
TEST(ScriptLines, BindAndAliasTakeTheTextsAsTyped) {
    EXPECT_EQ(scripts::bindLine("f", "+use"), "bind \"f\" \"+use\"");
    EXPECT_EQ(scripts::bindLine("", ""), "bind \"\" \"\"");
    EXPECT_EQ(scripts::aliasLine("jd", " +jump; +duck;"), "alias \"jd\" \" +jump; +duck;\"");
    EXPECT_EQ(scripts::aliasLine(" a\"", "b "), "alias \" a\"\" \"b \"");
}

} // namespace
