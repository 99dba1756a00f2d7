// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a config against today's game.
#include "config/config_check.h"

#include "config/generator.h"
#include "launch/switch_notes.h"

#include <gtest/gtest.h>

#include <map>

using namespace vetrano;
using config::Verdict;
using options::findKey;
using options::findOption;
using options::Options;

namespace {

// What each line of a config gets, by its text; lines without a finding are left out.
std::multimap<std::string, Verdict> verdicts(const std::vector<std::string>& lines,
                                             const Options& o) {
    std::multimap<std::string, Verdict> out;
    // Findings count lines from 1. With at(), a finding that names no line of the config throws
    // instead of reading outside the vector.
    for (const auto& f : config::checkConfig(lines, o))
        out.emplace(lines.at(f.line - 1), f.verdict);
    return out;
}

// Keeps whole findings in the order checkConfig gives them, so a caller can index the result and
// read both line and note.
std::vector<config::Finding> findingsOf(const std::vector<std::string>& lines, Verdict verdict,
                                        const Options& o) {
    std::vector<config::Finding> out;
    for (auto& f : config::checkConfig(lines, o)) {
        if (f.verdict == verdict)
            out.push_back(f);
    }
    return out;
}

// The classes a line gets, in the order of its findings.
std::vector<Verdict> classesOf(const std::vector<std::string>& lines, std::size_t line,
                               const Options& o, const config::CheckContext& context = {}) {
    // `line` counts from 1, as the findings do. An empty result means that the line has no
    // finding.
    std::vector<Verdict> out;
    for (const auto& f : config::checkConfig(lines, o, context)) {
        if (f.line == line)
            out.push_back(f.verdict);
    }
    return out;
}

TEST(ConfigCheck, EachLineGetsTheClassOfWhatTodaysGameDoesWithIt) {
    // Written from what today's engine does with each line, not from the program's tables.
    using V = Verdict;
    // The classes must match in full, count and order too: `gamma "4"` needs Saved and then Range,
    // `fps_max 100; cl_showfps 1` needs Saved once for each of its commands, and {} means no
    // finding at all.
    struct Case {
        const char* line;
        // Handed to the check as context.mod. The same line can change class with it: `lightgamma
        // "5"` is Works and Range under "", but Forced alone under "czero".
        const char* mod;
        std::vector<Verdict> classes;
    } cases[] = {
        // The game saves these in config.cfg, whichever page or script line sets them.
        {"rate \"25000\"", "", {V::Saved}},
        {"cl_himodels \"1\"", "", {V::Saved}},
        {"gl_flipmatrix \"0\"", "", {V::Saved}},
        {"gl_lightholes \"1\"", "", {V::Saved}},
        {"gamma \"2.5\"", "", {V::Saved}},
        {"gamma \"4\"", "", {V::Saved, V::Range}},
        {"hud_fastswitch 1", "", {V::Saved}},
        {"EX_INTERP \"0.01\"", "", {V::Saved}},
        {"cl_dynamiccrosshair \"0\"", "cstrike", {V::Saved}},
        {"m_rawinput 1", "", {V::Saved}},
        {"gl_vsync 0", "", {V::Saved}},
        {"name", "", {V::Works}}, // prints the value
        {"r_shadows 1", "", {V::Works}},
        // Counter-Strike treats some otherwise.
        {"r_drawviewmodel \"0\"", "valve", {V::Works}},
        {"r_drawviewmodel \"0\"", "cstrike", {V::Forced}},
        {"lightgamma \"2\"", "", {V::Works}},
        {"lightgamma \"5\"", "", {V::Works, V::Range}},
        {"lightgamma \"5\"", "czero", {V::Forced}},
        {"default_fov 100", "", {V::Saved}},
        {"default_fov 100", "cstrike", {V::Forced}},
        {"mp_falldamage \"1\"", "", {V::ServerCode}},
        {"mp_forcerespawn \"1\"", "cstrike", {V::Unknown}},
        {"mp_flashlight \"1\"", "cstrike", {V::ServerCode}},
        // Values.
        {"cl_cmdrate \"30\"", "", {V::Saved, V::Works}},
        {"cl_cmdrate \"101\"", "", {V::Saved}},
        {"fps_max \"200\"", "", {V::Saved, V::Range}},
        {"fps_max \"100\"", "", {V::Saved}},
        {"brightness 3", "", {V::Saved, V::Range}},
        // Commands.
        {"fov \"90\"", "", {V::ServerCode}},
        {"cl_rate \"9999\"", "", {V::Unknown}},
        {"bind \"F10\" \"quit confirm\"", "", {V::Works}},
        {"bind \"F10\" \"quit\"", "", {}},
        {"echo hi", "", {}},
        // What the console does to the text.
        {"gamma \"3\" // bright; quit", "", {V::ConsoleSplit, V::Saved}},
        {"gamma \"3\" // bright \"; quit\"", "", {V::Saved}}, // the quotes keep the ; in
        {"sensitivity 2,5", "", {V::ConsoleSplit, V::Saved}},
        {"name John:Doe", "", {V::ConsoleSplit, V::Saved}},
        {"name \"John:Doe\"", "", {V::Saved}},
        {"bind x say:hi", "", {V::ConsoleSplit}},
        {"name John;quit", "", {V::ConsoleSplit, V::Saved}},
        {"bind x +attack; +duck", "", {V::ConsoleSplit}},
        {"bind \"x\" \"+attack\"; bind \"y\" \"+duck\"", "", {}},
        {"fps_max 100; cl_showfps 1", "", {V::Saved, V::Saved}},
        {"echo a\recho b", "", {V::ConsoleSplit}},
        {"exec autoexec.cfg", "", {V::Loop}},
        {"exec valve.rc", "", {V::Loop}},
        {"exec userconfig.cfg", "", {}},
        {"exec config.cfg", "", {}},
    };
    // Each row is a one-line config with fresh options, so no variable or bind can count as set
    // again by another row.
    for (const auto& c : cases) {
        Options o;
        config::CheckContext context;
        context.mod = c.mod;
        EXPECT_EQ(classesOf({c.line}, 1, o, context), c.classes) << c.line << " (" << c.mod << ")";
    }
}

TEST(ConfigCheck, TheGameFollowsTheModTheSwitchTheKeySetOrTheBinds) {
    // Puts the weapon line last and reads the classes of that line alone, so its number is
    // lines.size() and findings on the lines before it play no part.
    auto drawsWeapon = [](const Options& o, std::vector<std::string> lines) {
        lines.push_back("r_drawviewmodel 0");
        return classesOf(lines, lines.size(), o);
    };
    Options o;
    EXPECT_EQ(drawsWeapon(o, {}), std::vector<Verdict>{Verdict::Works});
    // A bind of "buy" is enough to turn Works into Forced, with neither a mod in the context nor a
    // switch in the options.
    EXPECT_EQ(drawsWeapon(o, {"bind \"b\" \"buy\""}), std::vector<Verdict>{Verdict::Forced});
    o.setOn("g_type", true);
    o.setText("g_type_", "cstrike");
    EXPECT_EQ(drawsWeapon(o, {}), std::vector<Verdict>{Verdict::Forced});
    // Fresh options, because `o` by now names cstrike and would give Forced whatever the key set
    // does.
    Options keys;
    keys.setOn("FORCSBINDS", true);
    EXPECT_EQ(drawsWeapon(keys, {}), std::vector<Verdict>{Verdict::Forced});
}

TEST(ConfigCheck, APageLineSetAgainByTheScriptNeverHolds) {
    Options o;
    // The pages write both variables already, and the script follows the pages in the made config,
    // so these values come later and win.
    o.appendScriptLine("sensitivity \"2.5\"");
    o.appendScriptLine("m_pitch 0.03; m_pitch 0.04");
    auto lines = config::makeConfig(o, true).lines.strings();
    // Gives the number, from 1, of the first line with this text. A missing text gives one more
    // than the line count, which matches no finding.
    auto at = [&](const std::string& text) {
        return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), text) -
                                        lines.begin() + 1);
    };
    std::size_t page = at("sensitivity \"4\""), script = at("sensitivity \"2.5\"");
    auto findings = config::checkConfig(lines, o);
    // A line can carry several findings, so both line and class are matched. Without a match the
    // result is an empty string, which fails the comparison instead of reading past the end.
    auto noteOf = [&](std::size_t line, Verdict verdict) {
        auto f = std::find_if(findings.begin(), findings.end(), [&](const config::Finding& f) {
            return f.line == line && f.verdict == verdict;
        });
        return f == findings.end() ? std::string() : std::string(f->note.str());
    };
    // The two notes point at each other: the page line names the script's line as the winner, and
    // the script line names the page's line as the one it replaces.
    EXPECT_EQ(noteOf(page, Verdict::SetAgain),
              "Set again by script line " + std::to_string(script) + ": the value there wins.");
    EXPECT_EQ(noteOf(script, Verdict::Works),
              "Sets sensitivity again, after line " + std::to_string(page) + ": this value wins.");
    // Both page lines of m_pitch lose to the script, whose first command loses to its second;
    // the two page lines among themselves are the pages' own order.
    std::size_t pitch = at("m_pitch 0.03; m_pitch 0.04");
    EXPECT_EQ(classesOf(lines, at("m_pitch \"-0.022\""), o),
              (std::vector<Verdict>{Verdict::Saved, Verdict::SetAgain}));
    // The winner is the second command of the same line, so the note on this line names its own
    // number.
    EXPECT_EQ(noteOf(pitch, Verdict::SetAgain),
              "Set again by script line " + std::to_string(pitch) + ": the value there wins.");
    std::string summary = config::summarize(findings);
    // One page line of sensitivity, two page lines of m_pitch and the script's first m_pitch make
    // 4.
    EXPECT_NE(summary.find("4 are set again later"), std::string::npos) << summary;
}

TEST(ConfigCheck, TheFileAsAWhole) {
    Options o;
    // A NUL ends what the game reads: nothing after it is checked.
    std::vector<std::string> lines = {"fps_max 72", std::string("echo a\0b", 8), "precache 1",
                                      "bind \"W\" \"x\""};
    auto findings = config::checkConfig(lines, o);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[1].line, 2u);
    EXPECT_EQ(findings[1].verdict, Verdict::ConsoleSplit);
    EXPECT_NE(findings[1].note.find("the 2 lines after it never run"), std::string::npos);
    // A command longer than the console takes is cut, and its rest runs.
    auto cut = config::checkConfig({"echo " + std::string(1100, 'a')}, o);
    // "echo " and 1100 letters make 1105 characters, past the 1023 that the console takes for one
    // command.
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_NE(cut[0].note.find("runs the rest as a command of its own"), std::string::npos);
    // The limit holds for each command, not for the line: the two here have 605 characters each,
    // though the line has 1212.
    EXPECT_TRUE(config::checkConfig(
                    {"echo " + std::string(600, 'a') + "; echo " + std::string(600, 'b')}, o)
                    .empty());
    // Past the command buffer, exec reads the file line by line: a note where it passes.
    std::vector<std::string> big(200, "// " + std::string(100, '-'));
    // 156 lines make 16380 bytes, still inside the buffer, and the next one brings them to 16485.
    // The 43 lines after that add no finding of their own.
    auto size = config::checkConfig(big, o);
    ASSERT_EQ(size.size(), 1u);
    EXPECT_EQ(size[0].line, 157u); // 157 lines of 105 bytes with CR LF pass 16384
    EXPECT_EQ(size[0].verdict, Verdict::Works);
}

TEST(ConfigCheck, AnExecThatRunsTheConfigAgain) {
    Options o;
    // Whether an exec loops depends on the file that holds it: `exec valve.rc` loops from
    // autoexec.cfg but not from userconfig.cfg.
    struct Case {
        const char* fileName;
        // Goes to context.runFromUserconfig. With it set, vetrano.cfg loops through userconfig.cfg
        // and config.cfg as well as through an exec of itself.
        bool fromUserconfig;
        const char* exec;
        bool loops;
    } cases[] = {
        {"autoexec.cfg", false, "exec AUTOEXEC.CFG", true},
        {"autoexec.cfg", false, "exec valve.rc", true},
        {"autoexec.cfg", false, "exec userconfig.cfg", false},
        {"userconfig.cfg", false, "exec userconfig.cfg", true},
        {"userconfig.cfg", false, "exec config.cfg", true},
        {"userconfig.cfg", false, "exec valve.rc", false},
        {"vetrano.cfg", true, "exec userconfig.cfg", true},
        {"vetrano.cfg", true, "exec config.cfg", true},
        {"vetrano.cfg", true, "exec vetrano.cfg", true},
        {"vetrano.cfg", true, "exec binds.cfg", false},
    };
    for (const auto& c : cases) {
        config::CheckContext context;
        context.fileName = c.fileName;
        context.runFromUserconfig = c.fromUserconfig;
        // A row that does not loop expects no finding at all, not one of another class.
        EXPECT_EQ(classesOf({c.exec}, 1, o, context),
                  c.loops ? std::vector<Verdict>{Verdict::Loop} : std::vector<Verdict>{})
            << c.fileName << ": " << c.exec;
    }
    // No context is passed: the defaults are enough for an exec of autoexec.cfg to count as a
    // loop.
    EXPECT_EQ(config::summarize(config::checkConfig({"exec autoexec.cfg"}, o)),
              "1 exec runs the config again.");
}

TEST(ConfigCheck, ValuesThatTheGameClampsOrCaps) {
    struct Case {
        // The option's name in the program, not the console variable: "speed" writes fps_max and
        // "brightnes" writes brightness. The map below joins the two.
        const char* option;
        const char* value;
        Verdict verdict;
    } cases[] = {
        {"gamma", "4", Verdict::Range},      {"gamma", "2.5", Verdict::Saved},
        {"gamma", "1.5", Verdict::Range},    {"brightnes", "3", Verdict::Range},
        {"brightnes", "2", Verdict::Saved},  {"speed", "200", Verdict::Range},
        {"speed", "100", Verdict::Saved},    {"tex_size", "128", Verdict::Range},
        {"tex_size", "512", Verdict::Saved}, {"litegamma", "5", Verdict::Range},
    };
    for (const auto& c : cases) {
        Options o;
        o.setText(c.option, c.value);
        auto lines = config::makeConfig(o, false).lines.strings();
        auto found = config::checkConfig(lines, o);
        const std::map<std::string, std::string> variables = {{"gamma", "gamma"},
                                                              {"brightnes", "brightness"},
                                                              {"speed", "fps_max"},
                                                              {"tex_size", "gl_max_size"},
                                                              {"litegamma", "lightgamma"}};
        std::string variable = variables.at(c.option);
        std::string line = variable + " \"" + c.value + "\"";
        // Looks only at findings on the option's own line, as other lines of the generated config
        // bring findings too.
        auto on = [&](Verdict verdict) {
            return std::any_of(found.begin(), found.end(), [&](const auto& f) {
                return lines[f.line - 1] == line && f.verdict == verdict;
            });
        };
        EXPECT_TRUE(on(c.verdict)) << line;
        // A value within its range has no note of its own.
        EXPECT_EQ(on(Verdict::Range), c.verdict == Verdict::Range) << line;
    }
    // fps_override 1 in the script lifts the cap.
    Options o;
    // The script comes after the pages, so the check has to take in fps_override before it can
    // judge the fps_max line that stands above it.
    o.setText("speed", "200");
    o.appendScriptLine("fps_override 1");
    auto lines = config::makeConfig(o, true).lines.strings();
    EXPECT_EQ(verdicts(lines, o).find("fps_max \"200\"")->second, Verdict::Saved);
}

TEST(ConfigCheck, KeysBoundTwiceAndKeysThatNeverFire) {
    Options o;
    o.setKeyText(findKey("jump"), "w"); // "Forward" holds "w" too
    o.setKeyText(findKey("use"), "E");
    o.setKeyText(findKey("reload"), "mouse9");
    o.setKeyText(findKey("duck"), "ц");
    o.appendScriptLine("bind \"MOUSE1\" \"+attack2\"; bind mouse1 \"+use\"");
    o.appendScriptLine("bind x say hello");
    o.appendScriptLine("echo \"unclosed; quit");
    o.appendScriptLine("echo " + std::string(1100, 'a'));
    auto lines = config::makeConfig(o, true).lines.strings();

    auto twice = findingsOf(lines, Verdict::BoundTwice, o);
    ASSERT_EQ(twice.size(), 3u);
    // The finding stands on the bind that loses: Forward's line is flagged, and its note names
    // Jump, which holds the same key.
    EXPECT_EQ(lines[twice[0].line - 1], "bind \"w\" \"+forward\"");
    EXPECT_NE(twice[0].note.find("\"Jump\""), std::string::npos) << twice[0].note;
    EXPECT_NE(twice[0].note.find("\"Forward\" never fires"), std::string::npos) << twice[0].note;
    // The key box's bind loses to the script's last bind of the key; names ignore case.
    EXPECT_EQ(lines[twice[1].line - 1], "bind \"MOUSE1\" \"+attack\"");
    auto scriptBind =
        std::find(lines.begin(), lines.end(), "bind \"MOUSE1\" \"+attack2\"; bind mouse1 \"+use\"");
    EXPECT_NE(twice[1].note.find("the user script's bind on line " +
                                 std::to_string(scriptBind - lines.begin() + 1)),
              std::string::npos)
        << twice[1].note;
    EXPECT_NE(twice[1].note.find("wins"), std::string::npos);

    // Keyed by the line's text, so the checks need no order. A line missing from the map gets an
    // empty note from operator[], and the search in that note then fails the test.
    std::map<std::string, std::string> never;
    for (const auto& f : findingsOf(lines, Verdict::NeverFires, o))
        never[lines[f.line - 1]] = f.note;
    ASSERT_EQ(never.size(), 3u);
    EXPECT_NE(never["bind \"E\" \"+use\""].find("write \"e\""), std::string::npos);
    EXPECT_NE(never["bind \"mouse9\" \"+reload\""].find("knows no key"), std::string::npos);
    EXPECT_EQ(never.count("bind \"ц\" \"+duck\""), 1u);

    auto split = findingsOf(lines, Verdict::ConsoleSplit, o);
    ASSERT_EQ(split.size(), 3u); // the unquoted bind, the odd quote, the over-long line
    EXPECT_EQ(lines[split[0].line - 1], "bind x say hello");
    EXPECT_NE(split[1].note.find("odd number"), std::string::npos);
    EXPECT_NE(split[2].note.find("1023"), std::string::npos);
    // The counts in the summary have to agree with the lists gathered above, three findings of
    // each class.
    std::string summary = config::summarize(config::checkConfig(lines, o));
    EXPECT_NE(summary.find("3 keys are bound twice"), std::string::npos) << summary;
    EXPECT_NE(summary.find("3 keys never fire"), std::string::npos) << summary;
}

TEST(ConfigCheck, NothingToReportSaysSo) {
    Options o;
    // The footer holds no command, so it adds no finding; a comment can hide one after a ';'.
    EXPECT_FALSE(config::holdsCommands(config::footerBlock()));
    EXPECT_TRUE(config::holdsCommands({"// a note; bind x y"}));
    EXPECT_EQ(config::summarize({}), "Nothing to report: every line works in today's game.");
    EXPECT_TRUE(config::checkConfig({"bind \"w\" \"+forward\"", "// a comment", " "}, o).empty());
    // Hand-made findings show how the summary sorts them: Unknown counts as doing nothing and
    // Works as a mere note, so these two give "1 line" and "1 more".
    EXPECT_EQ(config::summarize({{1, Verdict::Unknown, ""}, {2, Verdict::Works, ""}}),
              "1 line does nothing in today's game; 1 more has a note.");
}

TEST(SwitchNotes, TheStartLineAsTodaysEngineOnLinuxTakesIt) {
    struct Case {
        const char* switchText;
        const char* value;
        // Where this is false the verdict is not compared, so those rows leave it as {}.
        bool noted;
        Verdict verdict;
    } cases[] = {
        {"-3dfxgamma", "", true, Verdict::Unknown},
        {"-gldrv", "", true, Verdict::Unknown},
        {"-noipx", "", true, Verdict::NoEffect},
        {"-wavonly", "", true, Verdict::NoEffect},
        {"-gl", "", true, Verdict::Works},
        {"-d3d", "", true, Verdict::Works},
        {"-soft", "", true, Verdict::Works},
        {"-safe", "", true, Verdict::Range},
        {"-win", "", true, Verdict::Works},
        {"-nointro", "", true, Verdict::Works},
        {"-heapsize", "32000", true, Verdict::Range},
        {"-heapsize", "10000", true, Verdict::Range},
        {"-heapsize", "200000", true, Verdict::Range},
        {"-heapsize", "65536", false, {}},
        {"-nojoy", "", false, {}},
        {"-console", "", false, {}},
    };
    for (const auto& c : cases) {
        auto note = launch::noteOfSwitch(c.switchText, c.value);
        ASSERT_EQ(note.has_value(), c.noted) << c.switchText << " " << c.value;
        if (note) {
            EXPECT_EQ(note->verdict, c.verdict) << c.switchText << " " << c.value;
        }
    }
    auto line = (*launch::buildLaunchLine(Options()));
    std::vector<std::string> noted;
    for (const auto& n : launch::switchNotes(line))
        noted.push_back(n.switchText);
    // The match is in full and in order: on the start line of untouched options these three
    // switches, and no others, get a note.
    EXPECT_EQ(noted, (std::vector<std::string>{"-3dfxgamma", "-nointro", "-heapsize"}));
    // Below the least the game takes, the switch is ignored: it does not lower the memory.
    EXPECT_NE(launch::noteOfSwitch("-heapsize", "10000")->note.find("40960 KB default"),
              std::string::npos);
    EXPECT_EQ(launch::noteOfCheckBox("3dfx")->switchText, "-3dfxgamma");
    // For "vid" the note belongs to the box being off: false gives "-win", true gives no note.
    EXPECT_EQ(launch::noteOfCheckBox("vid", false)->switchText, "-win");
    EXPECT_FALSE(launch::noteOfCheckBox("vid", true));
    EXPECT_FALSE(launch::noteOfCheckBox("console"));
}

// A line that comes again gets what it got the first time, on its own line, and counts in the
// checks across lines as every line does: the same findings as the lines made each distinct by a
// comment of their own at the end, which changes nothing else.
TEST(ConfigCheck, ALineThatComesAgainGetsWhatItGotBefore) {
    // Many of these lines meet the checks across lines: "w" is bound again as "W", sensitivity is
    // set in three forms, and an unbindall stands among the binds. Others are judged on their own
    // text.
    const std::vector<std::string> block = {
        "bind \"w\" \"+forward\"", "bind \"G\" \"drop\"",      "bind \"x\" say hello",
        "bind \"mouse9\" \"+jump\"", "sensitivity \"2\"",        "sensitivity 2,5",
        "fps_max \"200\"",           "precache \"1\"",            "name \"Player\"",
        "exec autoexec.cfg",         "gamma",                     "BIND \"W\" \"+back\"",
        "alias a \"b; c\"; bind y a", "echo \"a;b\"",               "unbindall",
        "",                          "cl_updaterate \"101\"",     "Sensitivity \"3\""};
    Options o;
    auto lines = config::makeConfig(o, false).lines.strings();
    std::vector<std::string> repeated = lines, distinct = lines;
    // makeConfig was called without the script, so its header is added by hand; the lines pushed
    // after it then stand in the script's section.
    for (auto line : config::userScriptHeader()) {
        repeated.push_back(line);
        distinct.push_back(line);
    }
    // The block before the script's header as well: the same text there is another line.
    repeated.insert(repeated.begin() + 2, block.begin(), block.end());
    // Both lists get the block at the same place, just ahead of the page's "unbindall", so a line
    // has the same number in both and the findings can be compared one by one.
    distinct.insert(distinct.begin() + 2, block.begin(), block.end());
    for (int turn = 0; turn < 3; ++turn) {
        for (const auto& line : block) {
            repeated.push_back(line);
            // size() is read before the push, so each suffix is a new number: a line added as the
            // 101st ends in " // 100".
            distinct.push_back(line + " // " + std::to_string(distinct.size()));
        }
    }
    auto once = config::checkConfig(distinct, o), again = config::checkConfig(repeated, o);
    ASSERT_EQ(again.size(), once.size());
    for (std::size_t i = 0; i < once.size(); ++i) {
        EXPECT_EQ(again[i].line, once[i].line) << i;
        EXPECT_EQ(again[i].verdict, once[i].verdict) << repeated[again[i].line - 1];
        // Notes can quote the numbers of other lines, so a repeated line that was handed the
        // numbers of its first appearance would fail here.
        EXPECT_EQ(again[i].note, once[i].note) << repeated[again[i].line - 1];
    }
    // Three turns of 18 lines make 54. Asking for more than that keeps two nearly empty lists from
    // passing as equal.
    EXPECT_GT(once.size(), 3 * block.size());
}

} // namespace
