// SPDX-License-Identifier: GPL-3.0-or-later
// The config generator: the lines of every section and the console-safe output.
#include "config/generator.h"
#include "config/console_line.h"

#include "common/text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vetrano;
using options::findKey;
using options::findOption;
using options::Options;

namespace {

// The lines between a section's header and the next header (or the end).
std::vector<std::string> section(const std::vector<std::string>& lines, std::string_view title) {
    // The match is exact: the title of the optimization section ends in a space and is not found
    // without it.
    auto at = std::find(lines.begin(), lines.end(), title);
    // EXPECT is used because gtest's ASSERT macros do not compile in a function that returns a
    // value. The test is marked as failed and goes on with an empty section.
    EXPECT_NE(at, lines.end()) << title;
    if (at == lines.end())
        return {};
    // A header is " ", "//", the title, "//" and " ", so two lines past the title stands its
    // closing blank, which the result skips by starting at first + 1.
    auto first = at + 2;
    auto last = first;
    // A blank alone does not end the section: "//" must follow it. The test of last + 2 comes
    // first, so *(last + 1) is not read past the end.
    while (last != lines.end() && !(last + 2 < lines.end() && *last == " " && *(last + 1) == "//"))
        ++last;
    return {first + 1, last};
}

// A template, because it is called with a vector of strings and with a config's own `lines`.
template <class Lines> bool contains(const Lines& lines, std::string_view line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(Generator, StartValuesGiveTheKnownConfig) {
    Options o;
    auto config = config::makeConfig(o, false);
    auto lines = config.lines.strings();
    // makeConfig leaves the footer out, so it is added here before the comparison with the stored
    // file. That comparison is exact: a changed start value, order or line end fails it until the
    // file is changed too.
    const auto& footer = config::footerBlock();
    lines.insert(lines.end(), footer.begin(), footer.end());
    EXPECT_EQ(text::joinCrLf(lines), test::TempDir::read(VETRANO_TEST_DATA "/start-values.cfg"));
    // This holds only if the config's text ends its last line with CR LF; otherwise the footer's
    // first line would run on from it.
    EXPECT_EQ(config.lines.text() + text::joinCrLf(footer), text::joinCrLf(lines));
    EXPECT_TRUE(config.shortened.empty());
    const std::vector<std::string> preamble = {
        "// +> Ardeen", " ", "unbindall", " ", "//", "// +> optimization section ", "//", " "};
    EXPECT_TRUE(std::equal(preamble.begin(), preamble.end(), config.lines.begin()));
}

// The lines with the first of `line` taken out.
std::vector<std::string> without(std::vector<std::string> lines, const std::string& line) {
    // Takes out one match only, so a duplicate further on would stay and show up in the
    // comparison.
    auto at = std::find(lines.begin(), lines.end(), line);
    EXPECT_NE(at, lines.end()) << line;
    if (at != lines.end())
        lines.erase(at);
    return lines;
}

TEST(Generator, AnOptionWritesItsLineInItsOwnSectionOnlyWhenItHasOne) {
    Options fresh;
    const auto start = config::makeConfig(fresh, false).lines.strings();
    EXPECT_EQ(start.back(), "model \"general\"");
    struct Case {
        std::function<void(Options&)> change;
        std::string section, line;
        bool added; // false: the change takes the line out
    };
    const Case cases[] = {
        {[](Options& o) { o.setOn("asave", true); }, "// +> optimization section ", "autosave",
         true},
        {[](Options& o) { o.setOn("m_look", false); }, "// +> mouse control section", "+mlook",
         false},
        {[](Options& o) { o.setText("specpass", "spy"); }, "// +> multiplayer section",
         "cl_spectator_password \"spy\"", true},
    };
    for (const auto& c : cases) {
        Options o;
        c.change(o);
        auto lines = config::makeConfig(o, false).lines.strings();
        // Picks the config that should hold the line. Taking the line out of it must give the
        // other one exactly, which shows that nothing else changed: for "m_look", the start config
        // without "+mlook" equals the changed one.
        const auto& with = c.added ? lines : start;
        EXPECT_TRUE(contains(section(with, c.section), c.line)) << c.line;
        EXPECT_EQ(without(with, c.line), c.added ? start : lines) << c.line;
    }
}

TEST(Generator, WritesRowsThatShareAVariableInTheirOrder) {
    Options o;
    o.setOn("renmod", true);
    o.setOn("invert", false);
    o.setOn("game_t", false);
    o.setOn("mus", false);
    o.setOn("render", true);
    o.setText("renmode", "triHI");
    o.setLevel(findOption("sens"), 9);
    o.setText("gamename", "Two Words");
    auto lines = config::makeConfig(o, false).lines.strings();
    auto opt = section(lines, "// +> optimization section ");
    // Both rows of gl_smoothmodels are written, each at its own place, and the console keeps the
    // later value, so their order matters. The indexes count from the section's first line: a row
    // added ahead of them shifts them.
    EXPECT_EQ(opt[15], "gl_smoothmodels \"1\"");
    EXPECT_EQ(opt[28], "gl_smoothmodels \"0\"");
    EXPECT_EQ(opt[17], "gl_texturemode \"GL_LINEAR_MIPMAP_LINEAR\"");
    EXPECT_EQ(opt[26], "nosound \"1\"");
    EXPECT_EQ(opt[32], "gl_cull \"0\"");
    auto mouse = section(lines, "// +> mouse control section");
    EXPECT_EQ(mouse[1], "m_pitch \"0.022\"");
    EXPECT_EQ(mouse[9], "sensitivity \"9\"");
    EXPECT_EQ(mouse[13], "m_pitch \"-0.022\"");
    EXPECT_TRUE(contains(lines, "coop \"1\""));
    EXPECT_FALSE(contains(lines, "deathmatch \"1\""));
    EXPECT_TRUE(contains(lines, "name \"Two Words\""));
}

TEST(Generator, KeySetsDecideTheControlsSection) {
    Options o;
    auto binds = section(config::makeConfig(o, false).lines.strings(), "// +> controls section");
    EXPECT_EQ(binds.size(), 36u);
    EXPECT_TRUE(contains(binds, "bind \"F9\" \"quit confirm\""));
    EXPECT_EQ(binds.back(), "bind \"BACKSPACE\" \"dropitems\"");

    o.setOn("FORCSBINDS", true);
    binds = section(config::makeConfig(o, false).lines.strings(), "// +> controls section");
    EXPECT_EQ(binds.size(), 50u);
    EXPECT_FALSE(contains(binds, "bind \"F9\" \"quit confirm\""));
    EXPECT_TRUE(contains(binds, "bind \"l\" \"chooseteam\""));
    EXPECT_EQ(binds.back(), "bind \"BACKSPACE\" \"drop\"");

    // An empty key writes no bind. The range has to reach every key of the set in use, or a bind
    // would remain in the section.
    for (int k = 0; k < 58; ++k)
        o.setKeyText(k, "");
    EXPECT_TRUE(
        section(config::makeConfig(o, false).lines.strings(), "// +> controls section").empty());
}

TEST(Generator, UserScriptFollowsOnlyOnYes) {
    Options o;
    auto lines = config::makeConfig(o, true).lines.strings();
    // With no script the section's header is still written: the title, "//" and " " are the last
    // three lines.
    EXPECT_EQ(lines.back(), " ");
    EXPECT_EQ(lines[lines.size() - 3], "// +> user aliases section");

    o.setScript({"alias \"jd\" \" +jump; +duck;\"", "", "bind \"f\" \"jd\""});
    lines = config::makeConfig(o, true).lines.strings();
    // Script lines are copied one for one, so the empty line in the middle counts as well.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), o.script());
    EXPECT_EQ(config::makeConfig(o, false).lines.back(), "model \"general\"");
}

TEST(Generator, EmptyServerPasswordGetsThePlaceholder) {
    Options o;
    o.setText("servpass", "");
    auto first = config::makeConfig(o, false).lines.strings();
    // The placeholder ends up in the option itself, not just in the line, and making the config a
    // second time changes nothing more.
    EXPECT_EQ(o.text("servpass"), std::string(options::kNoPassword));
    EXPECT_TRUE(contains(first, "password \"" + std::string(options::kNoPassword) + "\""));
    EXPECT_EQ(config::makeConfig(o, false).lines.strings(), first);
    o.setText("Name", "");
    EXPECT_EQ(config::makeConfig(o, false).lines.strings()[0], "// +> ");
}

TEST(Generator, ValuesCannotBreakOutOfTheirLine) {
    Options o;
    o.setText("gamename", "x\"; quit; \"");
    // The author goes into a comment, where no quotes hold a ';' in and a command after it would
    // run, so the ';' is dropped with the quotes. The player name stands in quotes and keeps its
    // ';'.
    o.setText("Name", "me; quit \"now\"");
    o.setKeyText(findKey("forward"), "w\" \"quit");
    o.setText("fov", std::string(2000, '9'));
    auto config = config::makeConfig(o, false);
    EXPECT_TRUE(contains(config.lines, "name \"x; quit; \""));
    EXPECT_EQ(config.lines[0], "// +> me quit now");
    EXPECT_TRUE(contains(config.lines, "bind \"w quit\" \"+forward\""));
    for (const auto& line : config.lines)
        EXPECT_LE(line.size(), 1023u);
    // `fov "` and the closing quote take 6 of the 1023 characters, which leaves 1017 nines.
    EXPECT_TRUE(contains(config.lines, "fov \"" + std::string(1023 - 6, '9') + "\""));
    EXPECT_EQ(config.shortened, (std::vector<std::string>{"Config - Author", "Field Of View",
                                                          "Forward", "Player Name"}));
    EXPECT_TRUE(config.cut); // "Field Of View" was too long
    // Control characters (a NUL would end the file for the game) are left out; tabs stay.
    Options c;
    // The length 12 carries the NUL into the string; the bare literal would stop after "me".
    c.setText("Name", std::string("me\0 and\x01 you", 12));
    c.setText("gamename", "a\tb\x1F\x7F");
    c.setKeyText(findKey("forward"), std::string("w\x0B", 2));
    auto clean = config::makeConfig(c, false);
    EXPECT_EQ(clean.lines[0], "// +> me and you");
    EXPECT_TRUE(contains(clean.lines, "name \"a\tb\""));
    EXPECT_TRUE(contains(clean.lines, "bind \"w\" \"+forward\""));
    EXPECT_EQ(clean.shortened,
              (std::vector<std::string>{"Config - Author", "Forward", "Player Name"}));
    // `cut` tells of length only: characters were left out here, which fills `shortened`, but no
    // line was too long.
    EXPECT_FALSE(clean.cut);
    // The user's own script lines are the user's commands: copied as they stand, however long,
    // but for the bytes the game cannot read (a NUL would hide every later line).
    o.setScript({"say \"a\"; say b", std::string(1500, 'x')});
    auto kept = config::makeConfig(o, true);
    EXPECT_EQ(kept.lines.back(), std::string(1500, 'x'));
    EXPECT_EQ(kept.lines[kept.lines.size() - 2], "say \"a\"; say b");
    // `o` still holds the four bad values set at the top, so 4 means that the script added no
    // name.
    EXPECT_EQ(kept.shortened.size(), 4u);
    o.setScript({std::string("say a\0b", 7), "bind\t\"x\" \"+use\"\x1b\r", "echo ok"});
    auto script = config::makeConfig(o, true);
    EXPECT_EQ(std::vector<std::string>(script.lines.end() - 3, script.lines.end()),
              (std::vector<std::string>{"say ab", "bind\t\"x\" \"+use\"", "echo ok"}));
    EXPECT_EQ(script.shortened.back(), "User script");
    // Two of the three script lines lost bytes, yet "User script" is named once: 4 + 1.
    EXPECT_EQ(script.shortened.size(), 5u);
    EXPECT_FALSE(config::makeConfig(c, true).cut);
    // Each control character alone is left out and names the script; DEL is one of them.
    for (char c : {'\0', '\x01', '\x07', '\x1b', '\x7f'}) {
        o.setScript({std::string("say a") + c + "c"});
        auto one = config::makeConfig(o, true);
        EXPECT_EQ(one.lines.back(), "say ac") << int(c);
        EXPECT_EQ(one.shortened.back(), "User script") << int(c);
    }
}

// Whether a line would lose characters is told as making it tells.
TEST(ConsoleLine, TellsAShortenedLineWithoutMakingIt) {
    // The long values stand at the limit. `fps_max ""` takes 10 characters, so a value of 1013
    // fills the 1023 exactly and 1014 is one too many.
    const std::string values[] = {"w",          "",
                                  "a\"b",       std::string("a\0b", 3),
                                  "tab\tkept",  std::string(1013, 'k'),
                                  std::string(1014, 'k'), std::string(1020, 'k'),
                                  "\x7F",       "ключ"};
    for (const auto& v : values) {
        for (std::string_view other : {"+forward", "fps_max", ""}) {
            EXPECT_EQ(config::bindLineShortens(v, other), config::bindLine(v, other).shortened)
                << v.size();
            EXPECT_EQ(config::settingLineShortens(other, v),
                      config::settingLine(other, v).shortened)
                << v.size();
        }
    }
}

TEST(ConsoleLine, AScriptLineIsKeptWholeUnlessItHoldsAControl) {
    // Every byte at every place of lines shorter and longer than the sixteen-byte steps of the
    // scan, and across them.
    for (std::size_t size : {1, 5, 15, 16, 17, 41}) {
        for (int byte = 0; byte < 256; ++byte) {
            // Tab passes and DEL does not. Bytes from 0x80 up, which make up UTF-8 letters, must
            // pass too, although they are negative where char is signed.
            bool control = (byte < 0x20 && byte != '\t') || byte == 0x7F;
            for (std::size_t at = 0; at < size; ++at) {
                std::string line(size, 'a');
                line[at] = static_cast<char>(byte);
                EXPECT_EQ(config::scriptLineKeptWhole(line), !control) << byte << " at " << at;
                EXPECT_EQ(config::scriptLine(line).shortened, control) << byte << " at " << at;
                EXPECT_EQ(config::scriptLine(line).line.size(), control ? size - 1 : size);
            }
        }
    }
    EXPECT_TRUE(config::scriptLineKeptWhole(""));
}

// The lines appended as scriptLine() makes them, after what the text holds.
TEST(ConsoleLine, ScriptLinesAreAppendedAsEachIsMade) {
    // The length 8 takes in the literal's closing NUL, so this line has one control in the middle
    // and another at the end.
    const std::string tab = "echo\tkept", nul("say \0hi", 8), del = "x\x7Fy";
    for (std::string_view line : {std::string_view(), std::string_view("bind \"w\" \"+forward\""),
                                  std::string_view(tab), std::string_view(nul),
                                  std::string_view(del)}) {
        // Starts with text already there, so a function that replaced it instead of appending
        // would fail.
        std::string made = "head\r\n";
        auto safe = config::scriptLine(line);
        EXPECT_EQ(config::appendScriptLine(made, line), safe.shortened);
        EXPECT_EQ(made, "head\r\n" + safe.line + "\r\n");
    }
}

} // namespace
