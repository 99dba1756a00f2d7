// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of today's game read from the game's files and put back into them.
#include "config/game_diff.h"
#include "games/apply_to_game.h"
#include "games/game_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vetrano;
using options::Options;
using vetrano::test::TempDir;

namespace {

TEST(TodayGame, ReadFillsThePageAndApplyWritesOnlyItsChanges) {
    TempDir dir;
    std::string mod = dir.file("game/cstrike");
    dir.write("game/cstrike/config.cfg",
              "unbindall\nbind \"w\" \"+forward\"\ncl_updaterate \"102\"\ngl_vsync \"1\"\n"
              "m_rawinput \"1\"\nrate \"100000\"\nexec userconfig.cfg\n");
    Options read;
    ASSERT_TRUE(games::readGameSettings(mod, read));
    EXPECT_EQ(read.text("m_rawinput"), "1");
    EXPECT_EQ(read.text("gl_vsync"), "1");
    EXPECT_EQ(read.text("today_rate"), "100000");
    EXPECT_EQ(read.text("cl_updaterate"), "102");
    EXPECT_EQ(read.text("hud_fastswitch"), ""); // not in the files: as the game has it
    EXPECT_EQ(read.text("r_shadows"), "");
    for (const auto& line : read.script())
        EXPECT_EQ(line.find("m_rawinput"), std::string::npos) << line;

    // Of the page, only what the player changed goes into the game.
    Options current;
    ASSERT_TRUE(games::readGameSettings(mod, current));
    current.setText("gl_vsync", "0");
    current.setText("hud_fastswitch", "1");
    current.setText("m_rawinput", "1"); // as the game has it already
    auto changes = games::changesForGame(mod, nullptr, current, false);
    ASSERT_TRUE(changes);
    std::vector<std::string> lines;
    for (const auto& c : *changes)
        lines.push_back(c.line);
    EXPECT_EQ(lines, (std::vector<std::string>{"gl_vsync \"0\"", "hud_fastswitch \"1\""}));
}

} // namespace
