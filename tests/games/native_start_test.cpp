// SPDX-License-Identifier: GPL-3.0-or-later
// The native start: which client starts the game, with which switches.
#include "games/native_start.h"

#include "steam_home.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vetrano;
using vetrano::test::TempDir;
using Way = games::GameCommand::Way;

namespace {

const std::vector<std::string> kStart = {"-3dfxgamma", "-nojoy",    "-full", "-console",
                                         "-nointro",   "-heapsize", "32000"};

TEST(NativeStart, EachWayWithItsProgramAndArguments) {
    TempDir dir;
    std::string native = test::makeGame(dir, "home/.local/share/Steam");
    std::string flat =
        test::makeGame(dir, "home/.var/app/com.valvesoftware.Steam/.local/share/Steam");
    std::string snap = test::makeGame(dir, "home/snap/steam/common/.local/share/Steam");
    std::string loose = dir.file("loose");
    dir.write("loose/hl.sh", "#!/bin/bash\n");
    std::string bare = dir.file("bare");
    std::filesystem::create_directories(bare);
    std::vector<games::Installation> found = {{flat, "", games::SteamKind::Flatpak, {}}};

    struct Case {
        std::string folder;
        std::vector<std::string> switches;
        Way way;
        std::vector<std::string> command; // program, then arguments
    };
    const std::vector<Case> cases = {
        {native,
         kStart,
         Way::Steam,
         {"steam", "-applaunch", "70", "-3dfxgamma", "-nojoy", "-full", "-console", "-novid",
          "-heapsize", "32000"}},
        {native,
         {"-game", "cstrike", "-win"},
         Way::Steam,
         {"steam", "-applaunch", "10", "-game", "cstrike", "-window"}},
        {native,
         {"-gldrv", "-win", "-game", "My Mod", "-win"},
         Way::Steam,
         {"steam", "-applaunch", "70", "-gldrv", "-win", "-game", "My Mod", "-window"}},
        {flat,
         {"-game", "CZERO"},
         Way::Steam,
         {"flatpak", "run", "com.valvesoftware.Steam", "-applaunch", "80", "-game", "CZERO"}},
        {snap, {"-full"}, Way::Steam, {"snap", "run", "steam", "-applaunch", "70", "-full"}},
        {loose,
         {"-game", "valve", "-nointro"},
         Way::Script,
         {"bash", "hl.sh", "-game", "valve", "-novid"}},
        {bare, {"-full"}, Way::Document, {""}},
    };
    for (const auto& c : cases) {
        auto got = games::gameCommand(c.switches, c.folder, found);
        std::vector<std::string> command{got.program};
        command.insert(command.end(), got.arguments.begin(), got.arguments.end());
        EXPECT_EQ(got.way, c.way) << c.folder;
        EXPECT_EQ(command, c.command) << c.folder;
        EXPECT_EQ(got.workingFolder, c.folder);
    }
}

TEST(NativeStart, AppIds) {
    for (auto [mod, id] : std::vector<std::pair<std::string, int>>{{"valve", 70},
                                                                   {"cstrike", 10},
                                                                   {"tfc", 20},
                                                                   {"dod", 30},
                                                                   {"dmc", 40},
                                                                   {"gearbox", 50},
                                                                   {"ricochet", 60},
                                                                   {"czero", 80},
                                                                   {"czeror", 100},
                                                                   {"bshift", 130},
                                                                   {"", 70},
                                                                   {"mymod", 70}})
        EXPECT_EQ(games::appIdOf(mod), id) << mod;
}

TEST(NativeStart, ProgramsAreLookedUpOnPath) {
    TempDir dir;
    dir.write("bin/steam", "#!/bin/sh\n");
    dir.write("other/steam", "not runnable");
    ::chmod(dir.file("bin/steam").c_str(), 0755);
    EXPECT_EQ(games::findOnPath("steam", dir.file("other") + ":" + dir.file("bin")),
              dir.file("bin/steam"));
    EXPECT_EQ(games::findOnPath("steam", dir.file("other")), std::nullopt);
    EXPECT_EQ(games::findOnPath("steam", ""), std::nullopt);
    EXPECT_EQ(games::describe({Way::Steam, "steam", {"-applaunch", "70", "-game", "My Mod"}, ""}),
              "steam -applaunch 70 -game \"My Mod\"");
}

} // namespace
