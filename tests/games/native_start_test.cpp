// SPDX-License-Identifier: GPL-3.0-or-later
// The native start: which client starts the game, with which mod and switches.
#include "games/native_start.h"

#include "steam_home.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

using namespace vetrano;
using vetrano::test::TempDir;
using Way = games::GameCommand::Way;

namespace {

// Checks how a request to start a game becomes a command. The tests build game folders and
// runnable scripts in a temporary folder, pass switches, a game folder, a mod folder, known
// installations and a PATH list to gameCommand, and compare the returned program, arguments,
// working folder, note or refusal without launching anything. The two lists here are input and
// expected output: "-3dfxgamma" is dropped, "-nointro" becomes "-novid", and the rest pass in the
// same order. The last test covers the look-up on PATH and the printed form of a command.
const std::vector<std::string> kStart = {"-3dfxgamma", "-nojoy",    "-full", "-console",
                                         "-nointro",   "-heapsize", "32000"};
// The start switches as the native start passes them.
const std::vector<std::string> kNativeStart = {"-nojoy", "-full",     "-console",
                                               "-novid", "-heapsize", "32000"};

// A folder of runnable stand-ins, for a PATH of their own.
std::string programs(const TempDir& dir, const std::string& folder,
                     const std::vector<std::string>& names) {
    std::filesystem::create_directories(dir.file(folder));
    for (const auto& name : names) {
        // The mode set right after the write is what makes the file count as a program: findOnPath
        // passes over a file that cannot be run.
        dir.write(folder + "/" + name, "#!/bin/sh\n");
        ::chmod(dir.file(folder + "/" + name).c_str(), 0755);
    }
    // The full path serves directly as a PATH list with one entry.
    return dir.file(folder);
}

// The first list is taken by value, so the append changes a copy and callers can pass a braced
// list. Order is kept, which matters because the tests compare commands element by element.
std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Rows state the whole expected command as one list, so a wrong program, a lost switch or a
// changed order fails alike.
TEST(NativeStart, TheModChosenIsTheModStarted) {
    TempDir dir;
    std::string native = test::makeGame(dir, "home/.local/share/Steam");
    // The script lies inside the Steam library too, so the rows with Steam on PATH show that Steam
    // is preferred to it, and the row without Steam has something to fall back on.
    dir.write("home/.local/share/Steam/steamapps/common/Half-Life/hl.sh", "#!/bin/bash\n");
    std::string flat =
        test::makeGame(dir, "home/.var/app/com.valvesoftware.Steam/.local/share/Steam");
    std::string snap = test::makeGame(dir, "home/snap/steam/common/.local/share/Steam");
    // A game folder outside a Steam library. It has no valve folder, yet a start without a mod
    // still expects "-game valve" on the hl.sh command line.
    std::string loose = dir.file("loose");
    dir.write("loose/hl.sh", "#!/bin/bash\n");
    dir.write("loose/cstrike/liblist.gam", "game \"Counter-Strike\"\n");
    // Neither in a Steam library nor holding hl.sh, which leaves the document as the way to start.
    std::string bare = dir.file("bare");
    std::filesystem::create_directories(bare);
    // The list names just the Flatpak folder. The Snap row expects "snap run steam" although its
    // folder is not listed here.
    std::vector<games::Installation> found = {{flat, "", games::SteamKind::Flatpak, {}}};
    std::string all = programs(dir, "all", {"steam", "flatpak", "snap", "bash"});
    // With bash but no steam here, the start inside a library can still go through hl.sh. The row
    // that uses the folder "none", which is not created, finds neither program and expects the
    // Steam command again.
    std::string noSteam = programs(dir, "nosteam", {"bash"});

    // The last field has a default so that rows can leave it out. It is true in the row where
    // hl.sh replaces a Steam that is not on PATH, and stays false where the command is Steam's
    // after all.
    struct Case {
        const char* what;
        std::string folder, mod;
        std::vector<std::string> switches;
        std::string path;
        Way way;
        std::vector<std::string> command; // program, then arguments
        bool steamMissing = false;
    };
    // A "-game" switch with a value outranks the mod folder: folder cstrike with "-game czero"
    // gives app 80, while an empty "-game" falls back to cstrike and app 10. Dropped switches take
    // their value along: "-gldrv 3dfx", "-noipx" and "-wavonly" vanish, "-win" becomes "-window",
    // and "-game cstrike" moves ahead of the rest.
    const std::vector<Case> cases = {
        {"a CS mod chosen in the picker, Modification unchecked", native, native + "/cstrike",
         kStart, all, Way::Steam,
         joined({"steam", "-applaunch", "10", "-game", "cstrike"}, kNativeStart)},
        {"Modification checked with czero", native, native + "/cstrike",
         joined({"-game", "czero"}, kStart), all, Way::Steam,
         joined({"steam", "-applaunch", "80", "-game", "czero"}, kNativeStart)},
        {"Modification checked but empty: the mod folder", native, native + "/cstrike",
         joined({"-game", ""}, kStart), all, Way::Steam,
         joined({"steam", "-applaunch", "10", "-game", "cstrike"}, kNativeStart)},
        {"valve is Half-Life itself", native, native + "/valve", kStart, all, Way::Steam,
         joined({"steam", "-applaunch", "70"}, kNativeStart)},
        {"a mod folder outside the game folder", native, dir.file("elsewhere/cstrike"), kStart, all,
         Way::Steam, joined({"steam", "-applaunch", "70"}, kNativeStart)},
        {"an unknown mod starts Half-Life with it",
         native,
         "",
         {"-game", "MyMod", "-full"},
         all,
         Way::Steam,
         {"steam", "-applaunch", "70", "-game", "MyMod", "-full"}},
        {"switches the Linux engine ignores are left out, the mod goes first",
         native,
         "",
         {"-gldrv", "3dfx", "-game", "cstrike", "-noipx", "-win", "-wavonly", "-dev"},
         all,
         Way::Steam,
         {"steam", "-applaunch", "10", "-game", "cstrike", "-window", "-dev"}},
        {"Flatpak",
         flat,
         "",
         {"-game", "CZERO"},
         all,
         Way::Steam,
         {"flatpak", "run", "com.valvesoftware.Steam", "-applaunch", "80", "-game", "CZERO"}},
        {"Snap",
         snap,
         snap + "/cstrike",
         {"-full"},
         all,
         Way::Steam,
         {"snap", "run", "steam", "-applaunch", "10", "-game", "cstrike", "-full"}},
        {"outside Steam: hl.sh with the mod", loose, loose + "/cstrike", kStart, all, Way::Script,
         joined({"bash", "hl.sh", "-game", "cstrike"}, kNativeStart)},
        {"hl.sh run by hand is always given a mod",
         loose,
         "",
         {"-nointro"},
         all,
         Way::Script,
         {"bash", "hl.sh", "-game", "valve", "-novid"}},
        {"no Steam on PATH inside a library: hl.sh", native, native + "/cstrike", kStart, noSteam,
         Way::Script, joined({"bash", "hl.sh", "-game", "cstrike"}, kNativeStart), true},
        {"no Steam and no bash: Steam all the same",
         native,
         "",
         {"-full"},
         dir.file("none"),
         Way::Steam,
         {"steam", "-applaunch", "70", "-full"}},
        {"no Steam, no hl.sh: runME.bat", bare, "", {"-full"}, all, Way::Document, {""}},
    };
    for (const auto& c : cases) {
        auto result = games::gameCommand(c.switches, {c.folder, c.mod, found, c.path});
        // Must end the test on a refusal, since the next line reads the command out of the result.
        ASSERT_TRUE(static_cast<bool>(result)) << c.what;
        const auto& got = *result;
        EXPECT_EQ(got.way, c.way) << c.what;
        // For the document way the program is empty and there are no arguments, so the joined list
        // is one empty string, as the last row expects.
        EXPECT_EQ(joined({got.program}, got.arguments), c.command) << c.what;
        // The script rows name hl.sh without a folder, so bash finds it just because the command
        // runs in the game folder.
        EXPECT_EQ(got.workingFolder, c.folder) << c.what;
        EXPECT_EQ(got.steamMissing, c.steamMissing) << c.what;
    }
}

TEST(NativeStart, AModFolderWhoseNameTheGameCannotTakeIsRefused) {
    TempDir dir;
    std::string game = test::makeGame(dir, "home/.local/share/Steam");
    std::string path = programs(dir, "bin", {"steam"});
    const std::pair<const char*, const char*> cases[] = {
        {"cstrike +exec evil.cfg",
         "The name of the mod folder, \"cstrike +exec evil.cfg\", holds a blank, which the game "
         "cannot be given as a mod's name: choose another mod folder"},
        {"+exec", "The name of the mod folder, \"+exec\", begins with the character '+', which "
                  "the game would take as a switch or a command: choose another mod folder"},
    };
    for (const auto& [name, message] : cases) {
        // The folder has to exist, or the refusal could come from its absence rather than from its
        // name.
        std::filesystem::create_directories(game + "/" + name);
        auto result = games::gameCommand(kStart, {game, game + "/" + name, {}, path});
        ASSERT_TRUE(!(result)) << name;
        EXPECT_EQ(result.status().message(), message);
    }
}

// Two kinds of absence are told apart: a chosen mod folder that is gone refuses the start, while a
// name typed as "-game" starts and leaves a note.
TEST(NativeStart, AModTheGameFolderLacksIsNeverStartedUnsaid) {
    TempDir dir;
    std::string game = test::makeGame(dir, "home/.local/share/Steam");
    std::string loose = dir.file("loose");
    dir.write("loose/hl.sh", "#!/bin/bash\n");
    std::string bare = dir.file("bare");
    std::filesystem::create_directories(bare);
    // With both programs present, the library folder starts through Steam, loose through hl.sh,
    // and bare through its document.
    std::string path = programs(dir, "bin", {"steam", "bash"});
    auto gone = [](const std::string& folder) {
        return "The mod folder " + folder +
               " does not exist, so the game was not started: choose the mod folder again with "
               "\"Show directories\"";
    };
    // The mod appears in the note exactly as typed, even when it is a path such as
    // "cstrike/../valve".
    auto lacks = [](const std::string& folder, const std::string& mod) {
        return "The game folder " + folder + " holds no folder " + mod +
               " for \"Modification\": Steam may offer to install the mod, or the game may start "
               "without it.";
    };
    // The row with mymod and "-game czero" shows the order of the checks: the switch replaces the
    // folder, so its absence brings no refusal, just the note on czero. "CSTRIKE" matches the
    // folder cstrike without a note, whereas ".." gets one although such a directory exists.
    struct Case {
        std::string folder, mod;
        std::vector<std::string> switches;
        std::string refusal; // empty: started
        std::string note;
    } cases[] = {
        // The stored mod folder was deleted: through Steam and through hl.sh alike.
        {game, game + "/mymod", {"-full"}, gone(game + "/mymod"), ""},
        {loose, loose + "/cstrike", {"-full"}, gone(loose + "/cstrike"), ""},
        // runME.bat names no mod of the folder.
        {bare, bare + "/cstrike", {"-full"}, "", ""},
        // "Modification" goes as typed, and the player is told.
        {game, "", {"-game", "czero"}, "", lacks(game, "czero")},
        {game, game + "/mymod", {"-game", "czero"}, "", lacks(game, "czero")},
        {game, "", {"-game", "CSTRIKE"}, "", ""},
        // A path is no folder of the game's, wherever it leads.
        {game, "", {"-game", ".."}, "", lacks(game, "..")},
        {game, "", {"-game", "cstrike/../valve"}, "", lacks(game, "cstrike/../valve")},
        {game, "", {"-game", bare}, "", lacks(game, bare)},
        {game, game + "/cstrike", {"-full"}, "", ""},
        {game, game + "/valve", {"-full"}, "", ""},
    };
    for (const auto& c : cases) {
        auto result = games::gameCommand(c.switches, {c.folder, c.mod, {}, path});
        // Labels failures by mod folder and first switch, so a row needs at least one switch.
        SCOPED_TRACE(c.mod + " " + c.switches[0]);
        if (!c.refusal.empty()) {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.status().message(), c.refusal);
            // A refused start has no command, so there is no note to compare.
            continue;
        }
        ASSERT_TRUE(static_cast<bool>(result));
        // Compared for rows without a note as well, so an unexpected warning fails the test.
        EXPECT_EQ(result->note, c.note);
    }
}

TEST(NativeStart, EachGameOnTheEngineStartsAsItsOwnSteamAppAndAnyOtherModInsideHalfLife) {
    TempDir dir;
    std::string game = test::makeGame(dir, "home/.local/share/Steam");
    std::string path = programs(dir, "bin", {"steam"});
    // Steam's numbers for the games it sells on the engine, the mod folder named in any case.
    const std::pair<const char*, const char*> cases[] = {
        {"valve", "70"},   {"cstrike", "10"}, {"tfc", "20"},      {"dod", "30"},
        {"dmc", "40"},     {"gearbox", "50"}, {"ricochet", "60"}, {"czero", "80"},
        {"czeror", "100"}, {"BShift", "130"}, {"MyMod", "70"},
    };
    // The mod goes in as a switch, not as a folder: most of these have no folder in the test game,
    // and a missing chosen folder would refuse the start.
    for (const auto& [mod, id] : cases) {
        auto result = games::gameCommand({"-game", mod}, {game, "", {}, path});
        ASSERT_TRUE(static_cast<bool>(result)) << mod;
        const auto& args = result->arguments;
        auto at = std::find(args.begin(), args.end(), "-applaunch");
        // Both checks come before at[1] is read, which needs an argument after "-applaunch".
        ASSERT_TRUE(at != args.end() && at + 1 != args.end()) << mod;
        EXPECT_EQ(at[1], id) << mod;
    }
    // No mod name counts as Half-Life, the same number an unknown mod gets.
    EXPECT_EQ(games::appIdOf(""), 70);
}

TEST(NativeStart, ProgramsAreLookedUpOnPathButNeverInARelativeFolder) {
    TempDir dir;
    programs(dir, "bin", {"steam"});
    dir.write("other/steam", "not runnable");
    // The first folder holds a steam that cannot be run, so the search has to go on to the second.
    EXPECT_EQ(games::findOnPath("steam", dir.file("other") + ":" + dir.file("bin")),
              dir.file("bin/steam"));
    EXPECT_EQ(games::findOnPath("steam", dir.file("other")), std::nullopt);
    EXPECT_EQ(games::findOnPath("steam", ""), std::nullopt);
    // An empty entry, ".", or a relative one would find what the current folder holds.
    std::string before = std::filesystem::current_path().string();
    // From here "bin" and "./bin" would really lead to a runnable steam, so finding nothing shows
    // that the entries were refused, not that they led nowhere.
    std::filesystem::current_path(dir.path());
    for (const char* list : {"bin", ":", ".:/nowhere", "/nowhere::", "./bin"})
        EXPECT_EQ(games::findOnPath("steam", list), std::nullopt) << list;
    // Now the current folder itself holds steam, which an empty list would find if it meant the
    // current folder.
    std::filesystem::current_path(dir.file("bin"));
    EXPECT_EQ(games::findOnPath("steam", ""), std::nullopt);
    // The current folder belongs to the whole process, so it is put back for later tests. The
    // checks above are EXPECTs, which do not leave the test before this line.
    std::filesystem::current_path(before);
    // The list the window's process keeps, for Qt's own look-ups and the programs it starts.
    struct {
        const char* list;
        const char* kept;
    } lists[] = {{"bin:/usr/bin::.:/bin/", "/usr/bin:/bin/"}, {".", ""}, {"", ""},
                 {"/a:./b:c/d:/e", "/a:/e"}};
    // In the first list "bin", the empty entry and "." go, leaving "/usr/bin:/bin/" with its
    // closing slash untouched.
    for (const auto& l : lists)
        EXPECT_EQ(games::withoutRelativeEntries(l.list), l.kept) << l.list;
    // Quotes go around the argument with a blank, so the printed line shows where it begins and
    // ends.
    EXPECT_EQ(games::describe({Way::Steam, "steam", {"-applaunch", "70", "-game", "My Mod"}, ""}),
              "steam -applaunch 70 -game \"My Mod\"");
}

} // namespace
