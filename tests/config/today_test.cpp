// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of today's game: their config section, their preferences, their import, the check
// and the start switches.
#include "cli/headless.h"
#include "config/config_check.h"
#include "config/generator.h"
#include "config/importer.h"
#include "games/native_start.h"
#include "ini/ini_file.h"
#include "launch/launch_line.h"
#include "options/today_values.h"
#include "prefs/preferences.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using namespace vetrano;
using options::findOption;
using options::Options;
using test::TempDir;

namespace {

// The lines under the today's game header, or nothing when the config has no such section.
std::vector<std::string> todaySection(const std::vector<std::string>& lines) {
    auto at = std::find(lines.begin(), lines.end(), config::kTodayTitle);
    if (at == lines.end())
        return {};
    // The title is followed by a "//" line and a line of one blank, so the first setting stands
    // three lines after it. The title must have those two lines behind it, or the iterator would
    // pass the end.
    auto first = at + 3, last = first;
    // The next section's header opens with a blank line and then "//", and only that pair ends the
    // section. The test of last + 1 comes first so that a blank as the very last line is not read
    // past; without a further header the section runs to the end.
    while (last != lines.end() && !(last + 1 < lines.end() && *last == " " && *(last + 1) == "//"))
        ++last;
    return {first, last};
}

// Asked separately because todaySection gives an empty list both for a missing section and for a
// header with nothing under it.
bool hasTodaySection(const std::vector<std::string>& lines) {
    return std::find(lines.begin(), lines.end(), config::kTodayTitle) != lines.end();
}

// One row ties an option's id to a value and the exact line it makes. The id is not always the
// variable's name: today_rate writes "rate", because the id "rate" belongs to the older "Data
// amount" option.
struct Setting {
    const char* option;
    const char* value;
    const char* line; // empty: a start switch, no config line
};

// Every control of the page, in a state other than "As the game has it".
const Setting kSettings[] = {
    {"gl_widescreen_yfov", "1", "gl_widescreen_yfov \"1\""},
    {"gl_vsync", "0", "gl_vsync \"0\""},
    {"gl_ansio", "16", "gl_ansio \"16\""},
    {"gl_use_shaders", "1", "gl_use_shaders \"1\""},
    {"r_shadows", "1", "r_shadows \"1\""},
    {"cl_showfps", "1", "cl_showfps \"1\""},
    {"fps_override", "1", "fps_override \"1\""},
    {"m_rawinput", "1", "m_rawinput \"1\""},
    {"cl_mousegrab", "0", "cl_mousegrab \"0\""},
    {"m_customaccel", "1", "m_customaccel \"1\""},
    {"m_customaccel_scale", "0.5", "m_customaccel_scale \"0.5\""},
    {"today_rate", "100000", "rate \"100000\""},
    {"cl_updaterate", "102", "cl_updaterate \"102\""},
    {"ex_interp", "0.01", "ex_interp \"0.01\""},
    {"hud_fastswitch", "1", "hud_fastswitch \"1\""},
    {"cl_crosshair_color", "50 250 50", "cl_crosshair_color \"50 250 50\""},
    {"cl_crosshair_size", "small", "cl_crosshair_size \"small\""},
    {"cl_crosshair_translucent", "0", "cl_crosshair_translucent \"0\""},
    {"cl_dynamiccrosshair", "1", "cl_dynamiccrosshair \"1\""},
    {"w", "1920", ""},
    {"h", "1080", ""},
};

TEST(TodaySection, EachControlWritesItsLineOrNothing) {
    // Counts the page's controls in the option table. The comparison with kSettings after the loop
    // makes a control added to the page without a row here fail, so the tests that walk kSettings
    // keep covering the whole page.
    std::size_t onPage = 0;
    for (const auto& entry : options::optionSpecs()) {
        if (entry.page != options::Page::Today)
            continue;
        ++onPage;
        EXPECT_TRUE(entry.start.empty()) << entry.id; // "As the game has it"
    }
    EXPECT_EQ(onPage, std::size(kSettings));

    Options fresh;
    EXPECT_FALSE(hasTodaySection(config::makeConfig(fresh, true).lines.strings()));
    for (const auto& s : kSettings) {
        // Fresh options for each row, so the section can hold this one line and nothing else.
        Options o;
        o.setText(s.option, s.value);
        auto lines = config::makeConfig(o, true).lines.strings();
        // The start switches w and h have no line, so they must not bring up the section header
        // either. The checks further down need the title to be there, hence the early continue.
        if (*s.line == '\0') {
            EXPECT_FALSE(hasTodaySection(lines)) << s.option;
            continue;
        }
        EXPECT_EQ(todaySection(lines), std::vector<std::string>{s.line}) << s.option;
        // After the multiplayer section's last line, before the user script's header.
        auto at = std::find(lines.begin(), lines.end(), config::kTodayTitle);
        // A header is a blank line, "//", the title, "//" and a blank line. Two lines before the
        // title belong to it, so the third one back is the last line of the section before.
        EXPECT_EQ(*(at - 3), "model \"general\"");
        // The script is empty here, so the config ends with the script's header: title, "//" and
        // blank are its last three lines.
        EXPECT_EQ(*(lines.end() - 3), config::kUserAliasesTitle);
        // Emptying the only setting must take the header away again, not leave a section without
        // lines.
        o.setText(s.option, "");
        EXPECT_FALSE(hasTodaySection(config::makeConfig(o, true).lines.strings())) << s.option;
    }
}

class TodayPrefs : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no test sees files written by another.
    TempDir dir;
};

TEST_F(TodayPrefs, TheGivenPreferencesMakeTheirLines) {
    Options o;
    prefs::loadPreferences(
        o,
        dir.write("p.vtr", "[Today]\r\nm_rawinput=1\r\nfps_override=1\r\ncl_updaterate=102\r\n"));
    // The file gives m_rawinput first, yet fps_override comes first here: the lines follow the
    // generator's own order, not that of the preferences file.
    EXPECT_EQ(todaySection(config::makeConfig(o, false).lines.strings()),
              (std::vector<std::string>{"fps_override \"1\"", "m_rawinput \"1\"",
                                        "cl_updaterate \"102\""}));
}

TEST_F(TodayPrefs, EveryControlReadsBackAndAMissingKeyIsAsTheGameHasIt) {
    Options saved;
    for (const auto& s : kSettings)
        saved.setText(s.option, s.value);
    std::string path = dir.file("all.vtr");
    ASSERT_TRUE(prefs::savePreferences(saved, path));
    std::string bytes = TempDir::read(path);
    // Each key is searched with the line ends around it, so "w=1920" cannot be found as the tail
    // of a longer key and "h=1080" cannot be the start of a longer value.
    for (const char* key : {"\r\nm_rawinput=1\r\n", "\r\ncl_crosshair_color=50 250 50\r\n",
                            "\r\nrate=100000\r\n", "\r\nw=1920\r\n", "\r\nh=1080\r\n"})
        EXPECT_NE(bytes.find(key), std::string::npos) << key;
    EXPECT_NE(bytes.find("[NetString]\r\n"), std::string::npos);
    // Both rates are saved under the key "rate" and only the section tells them apart: 100000 in
    // [Today] for today_rate, 1500 in [NetString] for the older option.
    EXPECT_NE(bytes.find("\r\nrate=1500\r\n"), std::string::npos); // "Data amount" as it was

    Options back;
    // A value other than the saved 16, so the loop below also shows that loading replaces what was
    // set before.
    back.setText("gl_ansio", "2");
    ASSERT_TRUE(prefs::loadPreferences(back, path));
    for (const auto& s : kSettings)
        EXPECT_EQ(back.text(s.option), s.value) << s.option;
    EXPECT_EQ(back.text("rate"), "1500");

    // Keys that are missing, and list values that are not among the list's entries.
    ASSERT_TRUE(prefs::loadPreferences(
        back, dir.write("few.vtr", "[Today]\r\ngl_vsync=1.0\r\nm_rawinput=2\r\ngl_ansio=3\r\n")));
    // "1.0" is taken as the list's entry "1" and kept in that spelling, while 2 and 3 match no
    // entry of their lists. The options still held the full set from the load before, so the empty
    // texts show that loading clears a setting and does not just skip it.
    EXPECT_EQ(back.text("gl_vsync"), "1");
    EXPECT_EQ(back.text("m_rawinput"), "");
    EXPECT_EQ(back.text("gl_ansio"), "");
    EXPECT_EQ(back.text("cl_crosshair_color"), "");
    EXPECT_EQ(back.text("w"), "");
}

TEST_F(TodayPrefs, TheStartValuesSaveAsBeforeAndLeaveNoSection) {
    Options fresh;
    std::string path = dir.file("start.vtr");
    ASSERT_TRUE(prefs::savePreferences(fresh, path));
    // A comparison of whole files, byte for byte: a new key, another order or a different line end
    // in the saved start values fails here.
    EXPECT_EQ(TempDir::read(path), TempDir::read(VETRANO_TEST_DATA "/start-values.vtr"));

    // Saved over a file that held settings of today's game: the section goes with them, and
    // keys of other programs stay.
    std::string over = dir.write("over.vtr", "[Today]\r\nm_rawinput=1\r\nm_rawinput=0\r\n"
                                             "[Other]\r\nkeep=1\r\n");
    ASSERT_TRUE(prefs::savePreferences(fresh, over));
    std::string bytes = TempDir::read(over);
    // The file held m_rawinput twice. Both keys have to go, since one left behind would keep the
    // section and be read at the next load.
    EXPECT_EQ(bytes.find("[Today]"), std::string::npos);
    EXPECT_NE(bytes.find("[Other]\r\nkeep=1\r\n"), std::string::npos);
}

// A config.cfg as today's build writes it: LF line ends, the variables sorted by name.
constexpr std::string_view kGameConfig =
    "// This file is overwritten whenever you change your user settings in the game.\n"
    "// Add custom configurations to the file \"userconfig.cfg\".\n"
    "\n"
    "unbindall\n"
    "bind \"w\" \"+forward\"\n"
    "bind \"MOUSE1\" \"+attack\"\n"
    "_cl_autowepswitch \"1\"\n"
    "cl_crosshair_color \"50 250 50\"\n"
    "cl_crosshair_size \"small\"\n"
    "cl_crosshair_translucent \"1\"\n"
    "cl_dynamiccrosshair \"0\"\n"
    "cl_mousegrab \"1\"\n"
    "cl_showfps \"0\"\n"
    "cl_updaterate \"102\"\n"
    "ex_interp \"0.01\"\n"
    "fps_max \"100\"\n"
    "fps_override \"1\"\n"
    "gl_ansio \"16.000000\"\n"
    "gl_use_shaders \"1\"\n"
    "gl_vsync \"0\"\n"
    "gl_widescreen_yfov \"1\"\n"
    "hud_fastswitch \"1\"\n"
    "m_customaccel \"0\"\n"
    "m_customaccel_scale \"0.04\"\n"
    "m_rawinput \"1\"\n"
    "name \"Player\"\n"
    "rate \"100000\"\n"
    "sensitivity \"3\"\n"
    "setinfo \"_vgui_menus\" \"1\"\n"
    "+mlook\n"
    "exec userconfig.cfg\n";

TEST(TodayImport, AConfigOfTodaysBuildFillsThePage) {
    Options o;
    o.setText("w", "1280"); // a start switch: no config describes it
    auto result = config::importConfig(kGameConfig, o);
    const std::pair<const char*, const char*> expected[] = {
        {"cl_crosshair_color", "50 250 50"},
        {"cl_crosshair_size", "small"},
        {"cl_crosshair_translucent", "1"},
        {"cl_dynamiccrosshair", "0"},
        {"cl_mousegrab", "1"},
        {"cl_showfps", "0"},
        {"cl_updaterate", "102"},
        {"ex_interp", "0.01"},
        {"fps_override", "1"},
        {"gl_ansio", "16"},
        {"gl_use_shaders", "1"},
        {"gl_vsync", "0"},
        {"gl_widescreen_yfov", "1"},
        {"hud_fastswitch", "1"},
        {"m_customaccel", "0"},
        {"m_customaccel_scale", "0.04"},
        {"m_rawinput", "1"},
        {"today_rate", "100000"},
        {"r_shadows", ""},
        {"w", "1280"},
    };
    // gl_ansio stands in the config as "16.000000" and arrives as the list's entry "16". r_shadows
    // is not in the config and stays empty, and w keeps the 1280 set before the import.
    for (const auto& [option, value] : expected)
        EXPECT_EQ(o.text(option), value) << option;
    EXPECT_EQ(o.text("rate"), "1500"); // "Data amount" writes cl_rate, a name the game lacks
    EXPECT_EQ(o.text("speed"), "100");
    for (const auto& line : o.script())
        EXPECT_EQ(line.find("m_rawinput"), std::string::npos) << line;
    EXPECT_EQ(o.text("gamename"), "Player");
    EXPECT_EQ(o.script(), (std::vector<std::string>{"_cl_autowepswitch \"1\"",
                                                    "setinfo \"_vgui_menus\" \"1\""}));
    // Only the two lines without an option count. The header comments, unbindall and the exec line
    // are left out and are not part of this number.
    EXPECT_EQ(result.toScript, 2u);
}

TEST(TodayImport, OnlyValuesThePageCanWriteBackLandOnIt) {
    Options o;
    o.setText("gl_vsync", "1"); // not in the config: as the game has it afterwards
    config::importConfig("m_rawinput \"2\"\ngl_ansio \"3\"\nrate \"\"\nr_shadows \"1\"\n"
                         "hud_fastswitch \"1\"\nhud_fastswitch \"0\"\n",
                         o);
    // The import clears a setting of the page that this config does not name, unlike w in the test
    // above, which is a start switch.
    EXPECT_EQ(o.text("gl_vsync"), "");
    EXPECT_EQ(o.text("m_rawinput"), "");
    EXPECT_EQ(o.text("gl_ansio"), "");
    EXPECT_EQ(o.text("today_rate"), "");
    // r_shadows is the older "Shadows" pair's line too: the pair takes it, the page stays.
    EXPECT_TRUE(o.isOn("shadows"));
    EXPECT_EQ(o.text("r_shadows"), "");
    // The first value takes the control and the second goes to the script. The script stands after
    // the page's lines in a made config, so the game still ends at 0, as with the imported file.
    EXPECT_EQ(o.text("hud_fastswitch"), "1");
    EXPECT_EQ(o.script(), (std::vector<std::string>{"m_rawinput \"2\"", "gl_ansio \"3\"",
                                                    "rate \"\"", "hud_fastswitch \"0\""}));
}

TEST(TodayCheck, RangesOfUpdatesAndOfTheFrameRate) {
    // Makes the config from the options, finds the given line and tells whether the check gives it
    // a Range finding. Findings count lines from 1, hence the + 1, and findings on other lines do
    // not matter.
    auto rangeOn = [](Options& o, const std::string& line) {
        auto made = config::makeConfig(o, false).lines.strings();
        auto at = std::find(made.begin(), made.end(), line);
        EXPECT_NE(at, made.end()) << line;
        auto number = static_cast<std::size_t>(at - made.begin()) + 1;
        for (const auto& f : config::checkConfig(made, o))
            if (f.line == number && f.verdict == config::Verdict::Range)
                return true;
        return false;
    };
    Options o;
    // 102 is the highest value accepted: 103 is reported, 102 is not.
    o.setText("cl_updaterate", "103");
    EXPECT_TRUE(rangeOn(o, "cl_updaterate \"103\""));
    o.setText("cl_updaterate", "102");
    EXPECT_FALSE(rangeOn(o, "cl_updaterate \"102\""));
    o.setText("speed", "144");
    EXPECT_TRUE(rangeOn(o, "fps_max \"144\""));
    // The same fps_max line passes once fps_override is on, so the verdict on one setting depends
    // on another.
    o.setText("fps_override", "1");
    EXPECT_FALSE(rangeOn(o, "fps_max \"144\""));
}

TEST(TodayCheck, TheSectionsSettingsAreSavedByTheGame) {
    Options o;
    for (const auto& s : kSettings)
        o.setText(s.option, s.value);
    auto made = config::makeConfig(o, false).lines.strings();
    auto findings = config::checkConfig(made, o);
    auto first = static_cast<std::size_t>(std::find(made.begin(), made.end(), config::kTodayTitle) -
                                          made.begin() + 4);
    // Runs to the config's last line, not to a next header. That works only while a config made
    // with false ends with this section, since header lines would have no Saved finding.
    for (std::size_t n = first; n <= made.size(); ++n) {
        bool saved = std::any_of(findings.begin(), findings.end(), [&](const config::Finding& f) {
            return f.line == n && f.verdict == config::Verdict::Saved;
        });
        // r_shadows is no variable the game writes into config.cfg.
        EXPECT_EQ(saved, made[n - 1] != "r_shadows \"1\"") << made[n - 1];
    }
}

TEST(TodayValues, UsualNetworkValuesAndTheAccelerationScale) {
    Options o;
    options::setUsualNetworkValues(o);
    EXPECT_EQ(o.text("today_rate"), "100000");
    EXPECT_EQ(o.text("cl_updaterate"), "102");
    EXPECT_EQ(o.text("ex_interp"), "0.01");
    // The command rate is set along with the three network values of this page, though it is not
    // one of the page's own controls.
    EXPECT_EQ(o.text("cmdrate"), "105");

    int scale = findOption("m_customaccel_scale");
    // The scale is open only while m_customaccel is "1". Both the empty start value and "0" keep
    // it closed, and isEnabled follows each change at once.
    EXPECT_FALSE(o.isEnabled(scale));
    o.setText("m_customaccel", "1");
    EXPECT_TRUE(o.isEnabled(scale));
    o.setText("m_customaccel", "0");
    EXPECT_FALSE(o.isEnabled(scale));
}

TEST(TodayValues, CrosshairColourText) {
    // The text must be three numbers from 0 to 255 with one blank between them and none at the
    // ends. Anything else gives no colour, so 256 is refused and not cut down to 255.
    const std::pair<const char*, std::optional<options::Colour>> cases[] = {
        {"50 250 50", options::Colour{50, 250, 50}},
        {"0 0 0", options::Colour{0, 0, 0}},
        {"255 255 255", options::Colour{255, 255, 255}},
        {"256 0 0", std::nullopt},
        {"50 250", std::nullopt},
        {"50  250 50", std::nullopt},
        {" 50 250 50", std::nullopt},
        {"50 250 50 ", std::nullopt},
        {"a b c", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, colour] : cases)
        EXPECT_EQ(options::colourOf(text), colour) << text;
    EXPECT_EQ(options::colourText({50, 250, 50}), "50 250 50");
}

TEST(TodayStart, WidthAndHeightInTheLaunchLineAndTheNativeStart) {
    Options o;
    o.setText("w", "1920");
    o.setText("h", "1080");
    auto built = (*launch::buildLaunchLine(o));
    EXPECT_EQ(built.line, "hl.exe -3dfxgamma -nojoy -full -w 1920 -h 1080 -console -nointro "
                          "-heapsize 32000");
    // The same switches as in the line, one by one and without the program's name. This list, not
    // the joined line, is what gameCommand gets below.
    EXPECT_EQ(built.arguments,
              (std::vector<std::string>{"-3dfxgamma", "-nojoy", "-full", "-w", "1920", "-h", "1080",
                                        "-console", "-nointro", "-heapsize", "32000"}));
    TempDir dir;
    std::filesystem::create_directories(dir.file("game"));
    dir.write("game/hl.sh", "#!/bin/bash\n");
    dir.write("bin/bash", "#!/bin/sh\n");
    std::filesystem::permissions(dir.file("bin/bash"), std::filesystem::perms::owner_all);
    auto command = (*
        games::gameCommand(built.arguments, {dir.file("game"), "", {}, dir.file("bin")}));
    // The native start drops -3dfxgamma, writes -novid for -nointro and puts "-game valve" in
    // front. The width and height pass through unchanged and in their place.
    EXPECT_EQ(command.arguments,
              (std::vector<std::string>{"hl.sh", "-game", "valve", "-nojoy", "-full", "-w", "1920",
                                        "-h", "1080", "-console", "-novid", "-heapsize", "32000"}));

    // Each size switch stands alone: without a height only -w is written, and it is also written
    // when the game runs in a window.
    o.setText("h", "");
    o.setOn("vid", false);
    EXPECT_EQ((*launch::buildLaunchLine(o)).line,
              "hl.exe -3dfxgamma -nojoy -win -w 1920 -console -nointro -heapsize 32000");
    // A blank inside the value would split it into two arguments, so no launch line is built at
    // all.
    o.setText("w", "19 20");
    EXPECT_TRUE(!(launch::buildLaunchLine(o)));
}

TEST(TodayCommandLine, TheCommandsCarryThePage) {
    TempDir dir;
    // Runs the program's command line in-process and returns what it wrote to standard output. A
    // code other than 0 fails the test and shows the error text.
    auto run = [](std::vector<std::string> args) {
        std::ostringstream out, err;
        EXPECT_EQ(cli::runHeadless(args, out, err), 0) << err.str();
        return out.str();
    };
    std::string prefs =
        dir.write("t.vtr", "[Today]\r\nm_rawinput=1\r\nrate=100000\r\nw=1024\r\nh=768\r\n");
    std::string config = run({"--make-config", prefs});
    // The search covers the whole header and both lines after it, so it also fixes their order and
    // the CR LF line ends.
    EXPECT_NE(config.find("\r\n// +> today's game section\r\n//\r\n \r\nm_rawinput \"1\"\r\n"
                          "rate \"100000\"\r\n"),
              std::string::npos)
        << config;
    EXPECT_EQ(run({"--launch-line", prefs}),
              "hl.exe -3dfxgamma -nojoy -full -w 1024 -h 768 -console -nointro -heapsize 32000\n");

    std::string imported =
        run({"--import-config", dir.write("config.cfg", std::string(kGameConfig))});
    // The import prints a preferences file, which is saved here and read back by key, so the
    // checks do not depend on the order of its sections.
    ini::IniFile back(dir.write("imported.vtr", imported));
    EXPECT_EQ(back.readString("Today", "m_rawinput", ""), "1");
    EXPECT_EQ(back.readString("Today", "rate", ""), "100000");
    EXPECT_EQ(back.readString("NetString", "rate", ""), "1500");
    // A config says nothing about the window's size, so the import must not write a key for it.
    EXPECT_FALSE(back.hasKey("Today", "w"));
}

} // namespace
