// SPDX-License-Identifier: GPL-3.0-or-later
// The launch line and its refusals.
#include "launch/launch_line.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vetrano;

namespace {

// A refused line fails the test here without stopping it, and the empty string returned keeps the
// caller from reading a result that is not there.
std::string lineOf(const options::Options& o) {
    auto built = launch::buildLaunchLine(o);
    EXPECT_TRUE(static_cast<bool>(built));
    return static_cast<bool>(built)
               ? (*built).line
               : std::string();
}

TEST(LaunchLine, StartValues) {
    options::Options o;
    EXPECT_EQ(lineOf(o), "hl.exe -3dfxgamma -nojoy -full -console -nointro -heapsize 32000");
    // The batch file is the line itself plus one CR LF.
    EXPECT_EQ(launch::batchFileBytes(lineOf(o)), lineOf(o) + "\r\n");
}

TEST(LaunchLine, PiecesInTheirOrder) {
    // Each case lists only its departures from the start values; whatever it leaves out stays as a
    // fresh Options has it.
    struct Case {
        std::vector<std::pair<const char*, bool>> flags;
        std::vector<std::pair<const char*, const char*>> texts;
        const char* expected;
    };
    // These are the boxes that put something in the line at the start. With "vid" off its switch
    // is not dropped but replaced: -full becomes -win.
    const std::vector<std::pair<const char*, bool>> allOff = {
        {"3dfx", false},    {"no_joy", false},  {"ram", false},
        {"console", false}, {"no_logo", false}, {"vid", false}};
    // Every piece except the -heapsize one brings its own trailing blank, so a line with "ram" off
    // ends in a blank, and the expected strings must keep it. The "99" typed into "ram_" is left
    // out for the same reason. An empty driver name is still written, as -gldrv "", while an empty
    // modification leaves out -game altogether.
    const Case cases[] = {
        {allOff, {}, "hl.exe -win "},
        {{{"xxxl", true}},
         {},
         "hl.exe -3dfxgamma -nojoy -full -console -nointro -zone 1024 -heapsize 32000"},
        // An empty "Modification" names no mod: the game starts its own.
        {{{"ram", false}, {"g_type", true}},
         {{"ram_", "99"}},
         "hl.exe -3dfxgamma -nojoy -full -console -nointro "},
        {{{"ram", false}, {"g_type", true}, {"driver", true}},
         {{"g_type_", ""}, {"driver_", ""}},
         "hl.exe -gldrv \"\" -3dfxgamma -nojoy -full -console -nointro "},
        {{{"driver", true},
          {"g_type", true},
          {"no_ipx", true},
          {"soft", true},
          {"dir_sound", true},
          {"safemode", true},
          {"develop", true}},
         {{"driver_", "3dfx"}, {"g_type_", "cstrike"}},
         "hl.exe -gldrv \"3dfx\" -game \"cstrike\" -3dfxgamma -noipx -nojoy -full -soft -console "
         "-nointro -wavonly -safe -dev -heapsize 32000"},
        // An unchecked box's text is not in the line, so it is not refused either.
        {{{"xxxl", false}},
         {{"xxxl_", "1 & rm"}},
         "hl.exe -3dfxgamma -nojoy -full -console -nointro -heapsize 32000"},
    };
    // A new Options for each case keeps one case's settings out of the next.
    for (const auto& c : cases) {
        options::Options o;
        for (const auto& [id, on] : c.flags)
            o.setOn(id, on);
        for (const auto& [id, value] : c.texts)
            o.setText(id, value);
        EXPECT_EQ(lineOf(o), c.expected);
    }
}

TEST(LaunchLine, RefusesBatchSyntaxInValues) {
    // "ram" is on from the start, so its text is read without setting the check box. The last
    // value shows that a line break inside a value is refused too.
    const std::pair<const char*, const char*> cases[] = {
        {"ram_", "32000 & calc"}, {"ram_", "1|2"}, {"ram_", "%PATH%"}, {"ram_", "a>b"},
        {"ram_", "a<b"},          {"ram_", "^"},   {"ram_", "\""},     {"ram_", "1\r\n2"}};
    for (const auto& [box, value] : cases) {
        options::Options o;
        o.setText(box, value);
        auto built = launch::buildLaunchLine(o);
        ASSERT_TRUE(!(built)) << value;
        // Only the caption is looked for, because the rest of the message changes with the
        // character found.
        EXPECT_NE(built.status().message().find("\"RAM amount\""),
                  std::string::npos);
    }
    options::Options o;
    // "g_type" starts off, and its text is looked at only once it is on.
    o.setOn("g_type", true);
    // The value holds quotes, blanks and ampersands; the message names the quote, which comes
    // first in it.
    o.setText("g_type_", "cstrike\" & calc & \"");
    auto built = launch::buildLaunchLine(o);
    ASSERT_TRUE(!(built));
    EXPECT_EQ(built.status().message(),
              "The value of \"Modification\" holds the character '\"', which the launch file "
              "would take as a command; remove it");
}

TEST(LaunchLine, ValueBoxesHoldOnlyWhatTheirSwitchTakesAsOneArgument) {
    // The switch name is read only for accepted values, so the refused rows leave it at its
    // default.
    struct Case {
        const char* flag;
        const char* box;
        const char* value;
        const char* message; // empty: accepted, the value the one argument after its switch
        const char* switchName = "";
    };
    // A blank, a tab and a control character are named in words, while other characters are shown.
    // A character of several UTF-8 bytes is shown whole: "32000" followed by D1 8E reports both
    // bytes, not D1 alone. A quote gets the batch-file message even in a driver name. A '-' is
    // refused anywhere in a number but only at the start of a name, so "czero-beta_2" passes and
    // "-dev" does not. An empty value is accepted in both sorts of box.
    const Case cases[] = {
        // Numbers.
        {"ram", "ram_", "32000 +exec evil.cfg",
         "The value of \"RAM amount\" holds a blank, which is no part of a number; remove it"},
        {"xxxl", "xxxl_", "1024 -dev +connect 10.0.0.1",
         "The value of \"XXXL scripts\" holds a blank, which is no part of a number; remove it"},
        {"ram", "ram_", "32000\t-dev",
         "The value of \"RAM amount\" holds a tab, which is no "
         "part of a number; remove it"},
        {"xxxl", "xxxl_", "-dev",
         "The value of \"XXXL scripts\" holds the character '-', which "
         "is no part of a number; remove it"},
        {"ram", "ram_", "32000\xD1\x8E", // a letter typed in the Russian layout
         "The value of \"RAM amount\" holds the character '\xD1\x8E', which is no part of a "
         "number; remove it"},
        {"xxxl", "xxxl_", "\xEF\xBC\x99",
         "The value of \"XXXL scripts\" holds the character '\xEF\xBC\x99', which is no part "
         "of a number; remove it"},
        {"ram", "ram_", "131072", "", "-heapsize"},
        {"ram", "ram_", "", "", "-heapsize"},
        // Folder and driver names.
        {"g_type", "g_type_", "cstrike +exec evil.cfg",
         "The value of \"Modification\" holds a blank, which has no place in a folder or driver "
         "name; remove it"},
        {"g_type", "g_type_", "cstrike\t-dev",
         "The value of \"Modification\" holds a tab, which has no place in a folder or driver "
         "name; remove it"},
        {"driver", "driver_", "gl\x1b[2J",
         "The value of \"GL driver\" holds a control character, which has no place in a folder "
         "or driver name; remove it"},
        {"driver", "driver_", "a\"b",
         "The value of \"GL driver\" holds the character '\"', which the launch file would take "
         "as a command; remove it"},
        {"g_type", "g_type_", "+exec",
         "The value of \"Modification\" begins with the character '+', which the game would "
         "take as a switch or a command; remove it"},
        {"driver", "driver_", "-dev",
         "The value of \"GL driver\" begins with the character '-', which the game would take "
         "as a switch or a command; remove it"},
        {"g_type", "g_type_", "czero-beta_2", "", "-game"},
        {"driver", "driver_", "", "", "-gldrv"},
    };
    for (const auto& c : cases) {
        options::Options o;
        // The check box has to be on, or the text would go unread and the refusals below would not
        // come.
        o.setOn(c.flag, true);
        o.setText(c.box, c.value);
        auto built = launch::buildLaunchLine(o);
        // An empty message is one whose first character is the terminator.
        if (*c.message) {
            ASSERT_TRUE(!(built)) << c.value;
            EXPECT_EQ(built.status().message(), c.message);
        } else {
            ASSERT_TRUE(static_cast<bool>(built)) << c.value;
            const auto& args = built->arguments;
            // The elements are compared with the switch name by content, not by address.
            auto at = std::find(args.begin(), args.end(), c.switchName);
            // Both checks must hold before at[1] is read: the switch was found, and something
            // follows it.
            ASSERT_TRUE(at != args.end() && at + 1 != args.end()) << c.switchName;
            // The argument list holds the bare value, without the quotes the line puts around
            // names. An empty value is still an argument of its own, so the switch does not take
            // the next one.
            EXPECT_EQ(at[1], c.value) << c.switchName;
        }
    }
    // An unchecked box is not in the line, so it is not looked at either.
    options::Options o;
    // "ram" starts on, so it must be switched off for its text to be passed over.
    o.setOn("ram", false);
    o.setText("ram_", "1 +quit");
    EXPECT_TRUE(static_cast<bool>(launch::buildLaunchLine(o)));
}

} // namespace
