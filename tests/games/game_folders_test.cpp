// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of a game folder and a mod folder, the mod an installation is set up with, and the
// folders the store cannot keep.
#include "games/game_folders.h"

#include "common/text.h"
#include "games/stored_folders.h"

#include "steam_home.h"

#include <gtest/gtest.h>

using namespace vetrano;
using games::FolderKind;
using games::FolderVerdict;
using vetrano::test::TempDir;

namespace {

// The second path is the folder chosen for the other role: the mod folder when a game folder is
// checked, and the game folder when a mod folder is. Left empty, it drops the comparison, so a mod
// is then judged by its liblist.gam alone.
TEST(GameFolders, WhatAGameFolderAndAModFolderHold) {
    TempDir dir;
    std::string game = test::makeGame(dir, "lib");
    dir.write("linux/hl_linux", "");
    dir.write("script/hl.sh", "");
    dir.write("windows/hl.exe", "");
    dir.write("other/readme.txt", "");
    // This is a complete mod, but under linux rather than under the main game, so the table gets
    // OutsideGame or Fine for it depending only on the game folder passed.
    dir.write("linux/mymod/liblist.gam", "game \"Mine\"\n");
    std::filesystem::create_directory_symlink(game, dir.file("link"));
    struct Case {
        FolderKind kind;
        std::string folder, other;
        FolderVerdict verdict;
    };
    // Paths are compared by the folder they lead to, not by their text: link/cstrike lies inside
    // the game, and link equals the game even with a trailing slash. A game folder and a mod
    // folder may not be the same one, whichever of the two is being checked.
    const Case cases[] = {
        {FolderKind::Game, game, "", FolderVerdict::Fine}, // a valve folder
        {FolderKind::Game, dir.file("linux"), "", FolderVerdict::Fine},
        {FolderKind::Game, dir.file("script"), "", FolderVerdict::Fine},
        {FolderKind::Game, dir.file("windows"), game + "/cstrike", FolderVerdict::Fine},
        {FolderKind::Game, dir.file("other"), "", FolderVerdict::NotAGame},
        {FolderKind::Game, dir.file("other/readme.txt"), "", FolderVerdict::NotAFolder},
        {FolderKind::Game, dir.file("gone"), "", FolderVerdict::NotAFolder},
        {FolderKind::Game, game + "/cstrike", game + "/cstrike", FolderVerdict::SameAsOther},
        {FolderKind::Mod, game + "/cstrike", game, FolderVerdict::Fine},
        {FolderKind::Mod, game + "/cstrike", "", FolderVerdict::Fine},
        {FolderKind::Mod, dir.file("link/cstrike"), game, FolderVerdict::Fine},
        {FolderKind::Mod, game, game, FolderVerdict::SameAsOther},
        {FolderKind::Mod, dir.file("link"), game + "/", FolderVerdict::SameAsOther},
        {FolderKind::Mod, game + "/valve_downloads", game, FolderVerdict::NoLibList},
        {FolderKind::Mod, dir.file("linux/mymod"), game, FolderVerdict::OutsideGame},
        {FolderKind::Mod, dir.file("linux/mymod"), dir.file("linux"), FolderVerdict::Fine},
    };
    for (const auto& c : cases)
        EXPECT_EQ(games::checkFolder(c.kind, c.folder, c.other), c.verdict) << c.folder;

    EXPECT_EQ(games::modNameIn(dir.file("link/cstrike"), game), "cstrike");
    // The link may be on either side, and the trailing slash must not turn the name into an empty
    // one.
    EXPECT_EQ(games::modNameIn(game + "/cstrike/", dir.file("link")), "cstrike");
    EXPECT_EQ(games::modNameIn(dir.file("linux/mymod"), game), std::nullopt);
    // The game folder itself lies within the game but is no mod of it, so it has no name to give.
    EXPECT_EQ(games::modNameIn(game, game), std::nullopt);
    EXPECT_EQ(games::modNameIn("", game), std::nullopt);
}

TEST(GameFolders, AnInstallationChosenWholeIsSetUpForValveOrItsOnlyOtherMod) {
    // Builds an installation from mod names alone. The paths under /g need not exist, as the
    // choice is made from the list.
    auto mods = [](std::vector<std::string> names) {
        games::Installation i{"/g", "", games::SteamKind::Native, {}};
        for (auto& n : names)
            i.mods.push_back({"/g/" + n, n, n});
        return i;
    };
    EXPECT_EQ(games::defaultModFolder(mods({"valve", "cstrike"})), "/g/cstrike");
    EXPECT_EQ(games::defaultModFolder(mods({"cstrike"})), "/g/cstrike");
    EXPECT_EQ(games::defaultModFolder(mods({"valve"})), "/g/valve");
    // With two mods beside valve there is no single candidate, so valve wins over cstrike, which
    // was chosen when it stood alone beside valve.
    EXPECT_EQ(games::defaultModFolder(mods({"valve", "cstrike", "czero"})), "/g/valve");
    // Being the only mod beside valve is not enough for tfc, and without valve the next case gives
    // an empty string rather than tfc.
    EXPECT_EQ(games::defaultModFolder(mods({"valve", "tfc"})), "/g/valve");
    EXPECT_EQ(games::defaultModFolder(mods({"tfc"})), "");
    EXPECT_EQ(games::defaultModFolder(mods({})), "");
}

// A folder whose name has a line break is refused, naming it; the stored value stays as it was.
TEST(GameFolders, AFolderWithALineBreakInItsNameIsNotStored) {
    TempDir dir;
    std::string store = dir.file("Corvane/Vetrano.conf");
    // A good value goes in first, so that the loop can tell a refused write from one that clears
    // or replaces the stored folder.
    ASSERT_TRUE(games::writeStoredFolder(store, games::kModPath, "/games/hl/cstrike"));
    // Line feed and carriage return are each refused on their own, and so is a name made of
    // nothing else.
    for (std::string folder : {"/games/hl/new\nline", "/games/hl/cr\rname", "\r\n"}) {
        SCOPED_TRACE(text::escapeControls(folder));
        Status s = games::writeStoredFolder(store, games::kModPath, folder);
        EXPECT_FALSE(s);
        // The message shows the name with its control characters escaped, so the line break is
        // visible instead of splitting the message.
        EXPECT_EQ(s.message(), "The name of " + text::escapeControls(folder) +
                                   " holds a line break, which the store of the game folders "
                                   "cannot keep: rename the folder, then choose it again");
        EXPECT_EQ(games::readStoredFolder(store, games::kModPath), "/games/hl/cstrike");
    }
    // Only line breaks are refused; other control characters pass. The space after \x1b matters:
    // the e of "escape" is a hex digit and would otherwise become part of the escape sequence.
    EXPECT_TRUE(games::checkStorableFolder("/games/hl/tab\tand \x1b escape"));
}

} // namespace
