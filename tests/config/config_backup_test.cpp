// SPDX-License-Identifier: GPL-3.0-or-later
// "Save config" over another program's file: the old bytes are kept, beside it or, where its
// folder takes no new file, in the user's state folder.
#include "config/config_backup.h"

#include "support/other_user.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using namespace vetrano;
using vetrano::test::TempDir;

namespace {

// Counts what lies directly in the folder, subfolders included, without going deeper, so a
// half-made file left behind by a save would raise the number.
std::size_t entries(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

TEST(ConfigBackup, AFolderThatTakesNoNewFileKeepsTheOldFileInTheStateFolder) {
    const std::string old = "bind \"f\" \"+use\"\n", fresh = "// new\r\n";
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    std::string state = dir.file("state");
    std::filesystem::create_directories(state);
    ::chmod(state.c_str(), 0777);
    test::ScopedEnv stateHome("XDG_STATE_HOME", state);
    std::string game = dir.file("game");
    struct Case {
        const char* name;
        const char* inTheWay; // a file under the backup's name, which the player may not write
        bool saved;
        // Rows that leave this out get 0666: the player may write the config itself, though its
        // folder, at 0555, takes no new file beside it.
        mode_t mode = 0666;
    } cases[] = {
        {"other.cfg", nullptr, true},
        {"mine.cfg", "mine.bak", false},
        {"locked.cfg", nullptr, false, 0444}, // nothing to keep: the file stays as it is
    };
    for (const auto& c : cases) {
        // Each case has a folder of its own, so "other.cfg" lands in "game/mother.cfg/other.cfg"
        // and the entry count below sees the files of one case only.
        std::string mod = "game/m" + std::string(c.name);
        std::string config = dir.write(mod + "/" + c.name, old);
        ::chmod(config.c_str(), c.mode);
        if (c.inTheWay) {
            dir.write(mod + "/" + c.inTheWay, "older");
            ::chmod(dir.file(mod + "/" + c.inTheWay).c_str(), 0444);
        }
        ::chmod(dir.file("game").c_str(), 0755);
        ::chmod(dir.file(mod).c_str(), 0555);
        // Root passes over permission bits, so the save has to run without root's rights for the
        // modes above to refuse anything. The checks inside come back as one bool.
        bool ran = test::asUnprivilegedUser([&] {
            auto kept = config::saveConfig(config, fresh, game, dir.file(mod));
            // A refused save names the backup it could not write: for "locked.cfg" the last four
            // characters give way to ".bak", so the message ends in "locked.bak".
            if (!kept)
                return !c.saved &&
                       kept.status().message() ==
                           "Unable to write to " +
                               (c.inTheWay ? dir.file(mod + "/" + c.inTheWay)
                                           : config.substr(0, config.size() - 4) + ".bak");
            return c.saved && *kept && !(**kept).starts_with(game) &&
                   config::backupNote(config, **kept) ==
                       std::string(c.name) +
                           " was not written by Vetrano: the old file is kept as " + **kept +
                           ", as no file could be made beside it.";
        });
        EXPECT_TRUE(ran) << c.name;
        EXPECT_EQ(TempDir::read(config), c.saved ? fresh : old) << c.name;
        EXPECT_EQ(entries(dir.file(mod)), c.inTheWay ? 2u : 1u) << c.name;
    }
    // The one backup made holds the old bytes, in the state folder.
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::recursive_directory_iterator(state))
        if (e.is_regular_file())
            kept.push_back(e.path().string());
    // Only "other.cfg" is saved, hence one backup. The assert stops the test before kept[0] is
    // read from an empty list.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].starts_with(state + "/vetrano/backups/")) << kept[0];
    EXPECT_TRUE(kept[0].ends_with("-other.bak")) << kept[0];
    EXPECT_EQ(TempDir::read(kept[0]), old);
}

// Both paths share a folder, so the note gives the bare name. When the folders differ, as in the
// test above, it gives the whole path and the reason.
TEST(ConfigBackup, TheNoteNamesABackupBesideByItsName) {
    EXPECT_EQ(config::backupNote("/g/cstrike/autoexec.cfg", "/g/cstrike/autoexec.bak"),
              "autoexec.cfg was not written by Vetrano: the old file is kept as autoexec.bak.");
}

} // namespace
