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
    for (const auto& f : config::checkConfig(lines, o))
        out.emplace(lines.at(f.line - 1), f.verdict);
    return out;
}

std::vector<config::Finding> findingsOf(const std::vector<std::string>& lines, Verdict verdict,
                                        const Options& o) {
    std::vector<config::Finding> out;
    for (auto& f : config::checkConfig(lines, o)) {
        if (f.verdict == verdict)
            out.push_back(f);
    }
    return out;
}

TEST(ConfigCheck, StartConfigFindingsAreThoseOfTodaysGame) {
    // Written from what today's engine does with each line, not from the program's table.
    const std::map<std::string, Verdict> expected = {
        {"unbindall", Verdict::Works},
        {"bgmvolume \"0\"", Verdict::Saved},
        {"precache \"1\"", Verdict::Unknown},
        {"hud_centerid \"0\"", Verdict::Saved},
        {"gl_flipmatrix \"0\"", Verdict::Works},
        {"vid_d3d \"0\"", Verdict::Unknown},
        {"net_graph \"0\"", Verdict::Saved},
        {"cl_himodels \"0\"", Verdict::Works},
        {"hisound \"0\"", Verdict::Saved},
        {"r_mmx \"1\"", Verdict::NoEffect},
        {"r_shadows \"0\"", Verdict::Works},
        {"s_a3d \"0\"", Verdict::NoEffect},
        {"host_speeds \"0\"", Verdict::Works},
        {"s_eax \"0\"", Verdict::NoEffect},
        {"violence_hblood \"1\"", Verdict::Saved},
        {"violence_hgibs \"0\"", Verdict::Saved},
        {"gl_smoothmodels \"0\"", Verdict::Unknown},
        {"bitmapfonts \"1\"", Verdict::Works},
        {"gl_texturemode \"GL_NEAREST_MIPMAP_NEAREST\"", Verdict::Saved},
        {"cl_gibcount \"4\"", Verdict::Unknown},
        {"gl_zmax \"4096\"", Verdict::Forced},
        {"gl_max_size \"256\"", Verdict::Saved},
        {"cl_giblife \"25\"", Verdict::Unknown},
        {"gl_picmip \"0\"", Verdict::Saved},
        {"gl_playermip \"0\"", Verdict::NoEffect},
        {"fov \"90\"", Verdict::Unknown},
        {"joystick \"0\"", Verdict::Saved},
        {"nosound \"0\"", Verdict::Works},
        {"r_dynamic \"0\"", Verdict::Forced},
        {"r_drawviewmodel \"0\"", Verdict::Works},
        {"r_mirroralpha \"0\"", Verdict::Works},
        {"s_reverb \"0\"", Verdict::Unknown},
        {"gl_cull \"1\"", Verdict::Works},
        {"gl_lightholes \"0\"", Verdict::Works},
        {"chase_active \"0\"", Verdict::Forced},
        {"cl_solid_players \"1\"", Verdict::Works},
        {"v_kickpitch \"0.600\"", Verdict::NoEffect},
        {"v_kickroll \"0.600\"", Verdict::NoEffect},
        {"brightness \"2\"", Verdict::Saved},
        {"gamma \"4\"", Verdict::Range},
        {"lightgamma \"3\"", Verdict::Works},
        {"bind \"`\" \"toggleconsole\"", Verdict::Forced},
        {"bind \"F9\" \"quit confirm\"", Verdict::Range},
        {"bind \"ESCAPE\" \"escape\"", Verdict::Forced},
        {"bind \"BACKSPACE\" \"dropitems\"", Verdict::Unknown},
        {"+mlook", Verdict::Forced},
        {"m_pitch \"-0.022\"", Verdict::Saved},
        {"m_filter \"0\"", Verdict::Saved},
        {"lookspring \"0\"", Verdict::Saved},
        {"lookstrafe \"0\"", Verdict::Saved},
        {"_windowed_mouse \"1\"", Verdict::Unknown},
        {"sv_aim \"0\"", Verdict::Saved},
        {"crosshair \"1\"", Verdict::Saved},
        {"hud_capturemouse \"1\"", Verdict::Saved},
        {"sensitivity \"4\"", Verdict::Saved},
        {"m_forward \"1\"", Verdict::Saved},
        {"m_side \"0.800\"", Verdict::Saved},
        {"zoom_sensitivity_ratio \"1.200\"", Verdict::Saved},
        {"cl_pitchdown \"89\"", Verdict::Works},
        {"cl_pitchup \"89\"", Verdict::Works},
        {"decalfrequency \"30\"", Verdict::ServerCode},
        {"sv_friction \"4\"", Verdict::ServerOnly},
        {"hostname \"TamrelHost\"", Verdict::ServerOnly},
        {"mp_decals \"1000\"", Verdict::Saved},
        {"sv_challengetime \"15\"", Verdict::Unknown},
        {"sv_gravity \"800\"", Verdict::ServerOnly},
        {"hud_deathnotice_time \"7\"", Verdict::Saved},
        {"hud_drawhistory_time \"6\"", Verdict::Works},
        {"hud_saytext_time \"7\"", Verdict::Works},
        {"clientport \"27005\"", Verdict::Works},
        {"cl_cmdrate \"30\"", Verdict::Saved},
        {"name \"Tamrel\"", Verdict::Saved},
        {"fps_max \"72\"", Verdict::Saved},
        {"pushlatency \"-600\"", Verdict::Unknown},
        {"cl_rate \"1500\"", Verdict::Unknown},
        {"port \"27015\"", Verdict::ServerOnly},
        {"password \"*\"", Verdict::Range},
        {"cl_download_ingame \"0\"", Verdict::Saved},
        {"cl_gaitestimation \"1\"", Verdict::Works},
        {"cl_nodelta \"0\"", Verdict::Works},
        {"spectator \"0\"", Verdict::Unknown},
        {"cl_allowdownload \"1\"", Verdict::Saved},
        {"cl_allowupload \"1\"", Verdict::Saved},
        {"mp_allowmonsters \"0\"", Verdict::ServerCode},
        {"mp_falldamage \"0\"", Verdict::ServerCode},
        {"mp_flashlight \"1\"", Verdict::ServerCode},
        {"mp_footsteps \"1\"", Verdict::ServerOnly},
        {"mp_forcerespawn \"0\"", Verdict::ServerCode},
        {"pausable \"1\"", Verdict::ServerOnly},
        {"sv_cheats \"0\"", Verdict::ServerOnly},
        {"sv_lan \"1\"", Verdict::ServerOnly},
        {"deathmatch \"1\"", Verdict::Forced},
        {"model \"general\"", Verdict::Saved},
    };
    Options o;
    auto config = config::makeConfig(o, false);
    auto found = verdicts(config.lines, o);
    for (const auto& [line, verdict] : found) {
        auto want = expected.find(line);
        ASSERT_NE(want, expected.end()) << "a finding on a line that works: " << line;
        EXPECT_EQ(verdict, want->second) << line;
    }
    for (const auto& [line, verdict] : expected)
        EXPECT_EQ(found.count(line),
                  line.rfind("gl_smoothmodels", 0) == 0 || line.rfind("m_pitch", 0) == 0 ? 2u : 1u)
            << line;
    // Ordinary binds, comments and blank lines have none.
    EXPECT_EQ(found.count("bind \"w\" \"+forward\""), 0u);
    EXPECT_EQ(found.count("//"), 0u);
    EXPECT_EQ(config::summarize(config::checkConfig(config.lines, o)),
              "20 lines do nothing in today's game, 39 are replaced at start, 13 matter only on a "
              "server you host, 3 have a value the game clamps or reads otherwise; 20 more have a "
              "note.");
}

TEST(ConfigCheck, ValuesThatTheGameClampsOrCaps) {
    struct Case {
        const char* option;
        const char* value;
        Verdict verdict;
    } cases[] = {
        {"gamma", "4", Verdict::Range},      {"gamma", "2.5", Verdict::Works},
        {"gamma", "1.5", Verdict::Range},    {"brightnes", "3", Verdict::Range},
        {"brightnes", "2", Verdict::Saved},  {"speed", "200", Verdict::Range},
        {"speed", "100", Verdict::Saved},    {"tex_size", "128", Verdict::Range},
        {"tex_size", "512", Verdict::Saved}, {"litegamma", "5", Verdict::Range},
    };
    for (const auto& c : cases) {
        Options o;
        o.setText(c.option, c.value);
        auto config = config::makeConfig(o, false);
        auto found = config::checkConfig(config.lines, o);
        const std::map<std::string, std::string> variables = {{"gamma", "gamma"},
                                                              {"brightnes", "brightness"},
                                                              {"speed", "fps_max"},
                                                              {"tex_size", "gl_max_size"},
                                                              {"litegamma", "lightgamma"}};
        std::string variable = variables.at(c.option);
        std::string line = variable + " \"" + c.value + "\"";
        auto f = std::find_if(found.begin(), found.end(),
                              [&](const auto& f) { return config.lines[f.line - 1] == line; });
        if (c.verdict == Verdict::Works && variable == "gamma") {
            EXPECT_EQ(f, found.end()) << line; // within the range, gamma is as written
            continue;
        }
        ASSERT_NE(f, found.end()) << line;
        EXPECT_EQ(f->verdict, c.verdict) << line;
    }
    // fps_override 1 in the script lifts the cap.
    Options o;
    o.setText("speed", "200");
    o.appendScriptLine("fps_override 1");
    auto config = config::makeConfig(o, true);
    EXPECT_EQ(verdicts(config.lines, o).find("fps_max \"200\"")->second, Verdict::Saved);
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
    auto config = config::makeConfig(o, true);

    auto twice = findingsOf(config.lines, Verdict::BoundTwice, o);
    ASSERT_EQ(twice.size(), 3u);
    EXPECT_EQ(config.lines[twice[0].line - 1], "bind \"w\" \"+forward\"");
    EXPECT_NE(twice[0].note.find("\"Jump\""), std::string::npos) << twice[0].note;
    EXPECT_NE(twice[0].note.find("\"Forward\" never fires"), std::string::npos) << twice[0].note;
    // The key box's bind loses to the script's last bind of the key; names ignore case.
    EXPECT_EQ(config.lines[twice[1].line - 1], "bind \"MOUSE1\" \"+attack\"");
    auto scriptBind = std::find(config.lines.begin(), config.lines.end(),
                                "bind \"MOUSE1\" \"+attack2\"; bind mouse1 \"+use\"");
    EXPECT_NE(twice[1].note.find("the user script's bind on line " +
                                 std::to_string(scriptBind - config.lines.begin() + 1)),
              std::string::npos)
        << twice[1].note;
    EXPECT_NE(twice[1].note.find("wins"), std::string::npos);

    std::map<std::string, std::string> never;
    for (const auto& f : findingsOf(config.lines, Verdict::NeverFires, o))
        never[config.lines[f.line - 1]] = f.note;
    ASSERT_EQ(never.size(), 3u);
    EXPECT_NE(never["bind \"E\" \"+use\""].find("write \"e\""), std::string::npos);
    EXPECT_NE(never["bind \"mouse9\" \"+reload\""].find("knows no key"), std::string::npos);
    EXPECT_EQ(never.count("bind \"ц\" \"+duck\""), 1u);

    auto split = findingsOf(config.lines, Verdict::ConsoleSplit, o);
    ASSERT_EQ(split.size(), 3u); // the unquoted bind, the odd quote, the over-long line
    EXPECT_EQ(config.lines[split[0].line - 1], "bind x say hello");
    EXPECT_NE(split[1].note.find("odd number"), std::string::npos);
    EXPECT_NE(split[2].note.find("1023"), std::string::npos);
    std::string summary = config::summarize(config::checkConfig(config.lines, o));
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
    EXPECT_EQ(config::summarize({{1, Verdict::Unknown, ""}, {2, Verdict::Works, ""}}),
              "1 line does nothing in today's game; 1 more has a note.");
}

TEST(SwitchNotes, TheStartLineAsTodaysEngineOnLinuxTakesIt) {
    struct Case {
        const char* switchText;
        const char* value;
        bool noted;
        Verdict verdict;
    } cases[] = {
        {"-3dfxgamma", "", true, Verdict::Unknown},
        {"-gldrv", "", true, Verdict::Unknown},
        {"-noipx", "", true, Verdict::NoEffect},
        {"-wavonly", "", true, Verdict::NoEffect},
        {"-gl", "", true, Verdict::NoEffect},
        {"-d3d", "", true, Verdict::NoEffect},
        {"-safe", "", true, Verdict::Range},
        {"-win", "", true, Verdict::Works},
        {"-nointro", "", true, Verdict::Works},
        {"-heapsize", "32000", true, Verdict::Range},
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
    auto line = std::get<launch::LaunchLine>(launch::buildLaunchLine(Options()));
    std::vector<std::string> noted;
    for (const auto& n : launch::switchNotes(line))
        noted.push_back(n.switchText);
    EXPECT_EQ(noted, (std::vector<std::string>{"-3dfxgamma", "-nointro", "-heapsize"}));
    EXPECT_EQ(launch::noteOfCheckBox("3dfx")->switchText, "-3dfxgamma");
    EXPECT_EQ(launch::noteOfCheckBox("vid", false)->switchText, "-win");
    EXPECT_FALSE(launch::noteOfCheckBox("vid", true));
    EXPECT_FALSE(launch::noteOfCheckBox("console"));
}

} // namespace
