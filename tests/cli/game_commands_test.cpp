// SPDX-License-Identifier: GPL-3.0-or-later
// The game commands of the command line on the stored mod folder, and --import-config --over.
#include "cli/headless.h"

#include "games/stored_folders.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

using vetrano::test::run;
using vetrano::test::TempDir;

namespace {

// A home of the test's own, whose folder store names a mod folder with the game's config.cfg and a
// player's userconfig.cfg.
class GameCommands : public ::testing::Test {
protected:
    // Declared before mod, whose initializer uses it; members are initialized in the order they
    // are declared.
    TempDir dir;
    std::string mod = dir.file("Half-Life/cstrike");
    // XDG_CONFIG_HOME as it was before the test. Unset and empty are both kept as "", and TearDown
    // unsets the variable for either.
    std::string previous;
    void SetUp() override {
        const char* v = std::getenv("XDG_CONFIG_HOME");
        previous = v ? v : "";
        ::setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
        // config.cfg ends by running userconfig.cfg, so reading the game means reading both, and a
        // line added to userconfig.cfg is run too.
        dir.write("Half-Life/cstrike/config.cfg",
                  "unbindall\nbind \"w\" \"+forward\"\nbind \"MOUSE2\" \"+attack2\"\n"
                  "bind \"e\" \"+use\"\nsensitivity \"3\"\nname \"Player\"\n+mlook\n"
                  "exec userconfig.cfg\n");
        dir.write("Half-Life/cstrike/userconfig.cfg", "bind \"h\" \"say hello\"\n");
    }
    void TearDown() override {
        if (previous.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    }
    // Not part of SetUp, because ReadDiffAndApply first checks what happens while no folder is
    // stored. The store's path depends on XDG_CONFIG_HOME, so this must come after SetUp has set
    // it.
    void storeMod() {
        ASSERT_TRUE(vetrano::games::writeStoredFolder(vetrano::games::folderStorePath(),
                                                      vetrano::games::kModPath, mod));
    }
    // Stores the Half-Life folder beside the mod folder in it, so that a file such as
    // Half-Life/game.cfg, outside the mod, counts as the game's as well.
    void storeGame() {
        storeMod();
        ASSERT_TRUE(vetrano::games::writeStoredFolder(vetrano::games::folderStorePath(),
                                                      vetrano::games::kHalfLifePath,
                                                      dir.file("Half-Life")));
    }
    // The message for a link whose target exists outside the game. The target is given as the full
    // path it leads to, not as the link spells it.
    std::string leaves(const std::string& link, const std::string& target) {
        return "vetrano: " + link + " is a link to " + target +
               ", outside the game folder: nothing was written.\n";
    }
    // The same for a link to nothing, where the message names the path that is missing.
    std::string dangles(const std::string& link, const std::string& target) {
        return "vetrano: " + link + " is a link to " + target +
               ", which does not exist: nothing was written.\n";
    }
    // What the test's folder holds, every file with its bytes and every link with its target.
    std::map<std::string, std::string> contents() {
        std::map<std::string, std::string> all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.path())) {
            // Names are kept without the test folder's path and so begin with "/", which is what
            // the "/config/" check below relies on.
            std::string name = e.path().string().substr(dir.path().size());
            // Links are asked for first, because is_regular_file follows a link and would record
            // the target's bytes under the link's name. Folders themselves are not recorded, just
            // the files and links in them.
            if (e.is_symlink())
                all[name] = "-> " + std::filesystem::read_symlink(e.path()).string();
            else if (e.is_regular_file() && name.rfind("/config/", 0) != 0)
                all[name] = TempDir::read(e.path().string());
        }
        return all;
    }
};

TEST_F(GameCommands, ReadDiffAndApply) {
    // With no folder stored yet, the commands on the game have nothing to read and must say which
    // folder is missing.
    EXPECT_EQ(run({"--read-game"}).code, 1);
    EXPECT_NE(run({"--game-diff"}).err.find("mod folder is not set"), std::string::npos);
    storeMod();
    auto r = run({"--read-game", "-o", dir.file("game.vtr")});
    ASSERT_EQ(r.code, 0) << r.err;
    // Both names in this order show that the exec line at the end of config.cfg was followed.
    EXPECT_EQ(r.err.rfind("vetrano: Read the game's settings from config.cfg, userconfig.cfg: ", 0),
              0u)
        << r.err;
    EXPECT_NE(run({"--read-game"}).out.find("[Keys]"), std::string::npos);
    // The game read as it is differs from the game in nothing.
    r = run({"--game-diff", dir.file("game.vtr"), "--with-script"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "");
    // One setting and one key changed: exactly those two.
    std::string game = TempDir::read(dir.file("game.vtr"));
    // The ASSERT leaves the lambda alone, but it still marks the test as failed when the text to
    // change is not there.
    auto replace = [&](const std::string& from, const std::string& to) {
        auto at = game.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        game.replace(at, from.size(), to);
    };
    // The line breaks on both sides hold the match to the whole line.
    replace("\r\nsens=3\r\n", "\r\nsens=4\r\n");
    replace("\r\nfire2=MOUSE2\r\n", "\r\nfire2=g\r\n");
    std::string changed = dir.write("changed.vtr", game);
    r = run({"--game-diff", changed, "--with-script"});
    // A setting is shown as name, the game's value, the new value. The middle field of the key is
    // empty because g had no binding in the game.
    EXPECT_EQ(r.out, "bind g\t\t+attack2\nsensitivity\t3\t4\n");
    r = run({"--apply-to-game", changed, "--with-script"});
    EXPECT_EQ(r.code, 0) << r.err;
    std::string written = TempDir::read(mod + "/vetrano.cfg");
    // The first line of the file is cut off before the comparison; what follows must be the two
    // differences and no other line.
    EXPECT_EQ(written.substr(written.find("\r\n") + 2),
              "bind \"g\" \"+attack2\"\r\nsensitivity \"4\"\r\n");
    // The player's own line stays and the exec line is put after it.
    EXPECT_EQ(TempDir::read(mod + "/userconfig.cfg"),
              "bind \"h\" \"say hello\"\nexec vetrano.cfg\n");
    // Nothing differs: nothing is written.
    std::filesystem::remove(mod + "/vetrano.cfg");
    // With vetrano.cfg gone, the game reads as it did when game.vtr was made, although
    // userconfig.cfg still names the file. So nothing differs, and the file must not come back.
    r = run({"--apply-to-game", dir.file("game.vtr")});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "vetrano: Nothing differs from the game's settings: nothing was written.\n");
    EXPECT_FALSE(std::filesystem::exists(mod + "/vetrano.cfg"));
    // 2 is the code for a wrong command line: --game-diff takes no "-o" and --read-game no file. 1
    // is for a command that was understood but failed.
    EXPECT_EQ(run({"--game-diff", "-o", "x"}).code, 2);
    EXPECT_EQ(run({"--read-game", "x.vtr"}).code, 2);
}

TEST_F(GameCommands, ImportOverPreferences) {
    // The preferences bind fire2 and give a name, and the config touches neither, so both must
    // come through while "use" comes from the config.
    std::string prefs =
        dir.write("p.vtr", "[Keys]\r\nfire2=MOUSE3\r\n[NetString]\r\ngamename=Me\r\n");
    std::string cfg = dir.write("binds.cfg", "bind \"f\" \"+use\"\n");
    auto r = run({"--import-config", cfg, "--over", prefs});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("fire2=MOUSE3\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("gamename=Me\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("use=f\r\n"), std::string::npos);
    // "--over" without its file is a wrong command line; a named file that does not exist is a
    // failure in the work.
    EXPECT_EQ(run({"--import-config", cfg, "--over"}).code, 2);
    EXPECT_EQ(run({"--import-config", cfg, "--over", dir.file("none.vtr")}).code, 1);
}

TEST_F(GameCommands, MakeConfigIntoTheGameFollowsNoLinkOutOfItNorToNothing) {
    storeGame();
    std::string outside = dir.write("outside", "outside original\n");
    // Written for its folder: "d" must exist so that the first dangling link lacks the file alone,
    // while "nowhere" below lacks the folder too.
    dir.write("d/keep", "");
    // A relative target counts from the link's own folder: "../../outside" from Half-Life/cstrike
    // and "../outside" from Half-Life both reach the same file.
    const struct {
        std::string link, target, message;
    } cases[] = {
        {mod + "/userconfig.cfg", "../../outside", leaves(mod + "/userconfig.cfg", outside)},
        {dir.file("Half-Life/game.cfg"), "../outside",
         leaves(dir.file("Half-Life/game.cfg"), outside)},
        // Dangling, in a folder that is there and in one that is not.
        {mod + "/autoexec.cfg", dir.file("d/a.cfg"),
         dangles(mod + "/autoexec.cfg", dir.file("d/a.cfg"))},
        {mod + "/other.cfg", "../../nowhere/a.cfg",
         dangles(mod + "/other.cfg", dir.file("nowhere/a.cfg"))},
    };
    for (const auto& c : cases) {
        // userconfig.cfg is there from SetUp, and create_symlink fails on a name in use. Removing
        // a name that does not exist is no error.
        std::filesystem::remove(c.link);
        std::filesystem::create_symlink(c.target, c.link);
        // Taken after the link is made, so the comparison shows that the link itself was neither
        // replaced nor removed, and that no file appeared beside it or at its target.
        auto before = contents();
        auto r = run({"--make-config", "-o", c.link});
        EXPECT_EQ(r.code, 1) << c.link;
        EXPECT_EQ(r.err, c.message);
        EXPECT_EQ(contents(), before) << c.link;
    }
    // A file the player names outside the game's folders is the player's: written as asked.
    std::filesystem::create_symlink("outside", dir.file("chosen.cfg"));
    EXPECT_EQ(run({"--make-config", "-o", dir.file("chosen.cfg")}).code, 0);
    // The link was followed this time: the config is in the file it points to.
    EXPECT_NE(TempDir::read(outside).find("// +> Config"), std::string::npos);
    // As "Save config" does, another program's config is kept beside it.
    std::string autoexec = dir.write("Half-Life/cstrike/mine.cfg", "bind \"f\" \"+use\"\n");
    // The file in the game's folder is a plain one, so it may be written, but what it held must be
    // found again in mine.bak.
    auto r = run({"--make-config", "-o", autoexec});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "vetrano: mine.cfg was not written by Vetrano: the old file is kept as "
                     "mine.bak.\n");
    EXPECT_EQ(TempDir::read(mod + "/mine.bak"), "bind \"f\" \"+use\"\n");
}

// Preferences written into the game's folders follow no link out of them either.
TEST_F(GameCommands, PreferencesIntoTheGameFollowNoLinkOutOfItNorToNothing) {
    storeGame();
    std::string outside = dir.write("outside", "outside original\n");
    std::string config = dir.write("in.cfg", "sensitivity 3\n");
    // One link leads to a file that exists outside, the other to nothing in a folder that does not
    // exist.
    const struct {
        std::string link, target, message;
    } cases[] = {
        {mod + "/settings.vtr", "../../outside", leaves(mod + "/settings.vtr", outside)},
        {mod + "/other.vtr", "../../nowhere/a.vtr",
         dangles(mod + "/other.vtr", dir.file("nowhere/a.vtr"))},
    };
    for (const auto& c : cases) {
        std::filesystem::create_symlink(c.target, c.link);
        // Two commands that write preferences are tried on the same link, the second after the
        // first has left it untouched.
        for (const std::vector<std::string>& command :
             {std::vector<std::string>{"--read-game", "-o", c.link},
              std::vector<std::string>{"--import-config", config, "-o", c.link}}) {
            auto before = contents();
            auto r = run(command);
            EXPECT_EQ(r.code, 1) << command[0] << " " << c.link;
            // Searched for, not compared whole, because these commands may print notes about what
            // they read as well.
            EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
            EXPECT_EQ(contents(), before) << command[0] << " " << c.link;
        }
    }
}

TEST_F(GameCommands, ApplyChecksBothFilesBeforeItWritesEither) {
    storeGame();
    std::string outside = dir.write("outside", "outside original\n");
    // The game has sensitivity 3, so 9 is a difference and the command has something to write.
    std::string changed = dir.write("changed.vtr", "[Mouse]\r\nsens=9\r\n");
    std::string user = mod + "/userconfig.cfg";
    const struct {
        const char* what;
        std::function<void()> make;
        std::string message;
    } cases[] = {
        {"linked out", [&] { std::filesystem::create_symlink("../../outside", user); },
         leaves(user, outside)},
        {"dangling", [&] { std::filesystem::create_symlink("../../nowhere.cfg", user); },
         dangles(user, dir.file("nowhere.cfg"))},
        {"holding a NUL",
         [&] { dir.write("Half-Life/cstrike/userconfig.cfg", std::string("a\n\0b\n", 5)); },
         "vetrano: " + user +
             " holds a NUL byte in line 2 (byte 3), where the game stops "
             "reading it, so a line added at its end would never run.\n"},
        // Refused only as it is written: vetrano.cfg goes back as it was, new or old.
        {"read-only",
         [&] {
             // Without the exec line, so the command has to add it and meets the file's mode.
             dir.write("Half-Life/cstrike/userconfig.cfg", "echo a\n");
             ::chmod(user.c_str(), 0444);
         },
         "vetrano: Unable to write to " + user + ".\n"},
        {"read-only over an older vetrano.cfg",
         [&] {
             // Here the failed write must bring back "old", where the case before must leave no
             // vetrano.cfg at all.
             dir.write("Half-Life/cstrike/vetrano.cfg", "old\n");
             dir.write("Half-Life/cstrike/userconfig.cfg", "echo a\n");
             ::chmod(user.c_str(), 0444);
         },
         "vetrano: Unable to write to " + user + ".\n"},
    };
    for (const auto& c : cases) {
        // Clears away what the last case left. This removes a link and not its target, and a
        // read-only file too, since removing depends on the folder's permissions.
        std::filesystem::remove(user);
        c.make();
        auto before = contents();
        auto r = run({"--apply-to-game", changed});
        EXPECT_EQ(r.code, 1) << c.what;
        EXPECT_EQ(r.err, c.message) << c.what;
        // The point of the test: after a refusal vetrano.cfg must not be left behind, new or
        // changed, without the line that runs it.
        EXPECT_EQ(contents(), before) << c.what;
    }
}

TEST_F(GameCommands, AGameConfigLinkedToAFileOfTheSystemIsSkippedWithANote) {
    storeGame();
    std::filesystem::remove(mod + "/config.cfg");
    // The target exists and can be read, so it is where the link leads that has it skipped.
    std::filesystem::create_symlink("/proc/version", mod + "/config.cfg");
    std::string note = "vetrano: " + mod +
                       "/config.cfg was skipped: it leads to /proc/version, "
                       "a file of the system, not a config.\n";
    std::string changed = dir.write("changed.vtr", "[Mouse]\r\nsens=9\r\n");
    for (const auto& command :
         std::vector<std::vector<std::string>>{{"--read-game", "-o", dir.file("game.vtr")},
                                               {"--game-diff", changed},
                                               {"--apply-to-game", changed}}) {
        auto r = run(command);
        // Skipping is no failure: the commands go on with the other files and end with 0, the note
        // being the sole sign.
        EXPECT_EQ(r.code, 0) << command[0] << r.err;
        EXPECT_NE(r.err.find(note), std::string::npos) << command[0] << r.err;
    }
    // The last command still wrote the change although config.cfg could not be used.
    EXPECT_NE(TempDir::read(mod + "/vetrano.cfg").find("sensitivity \"9\""), std::string::npos);
}

TEST_F(GameCommands, APreferencesFileWithMoreScriptLinesThanReadBackIsRefused) {
    storeGame();
    // The count in StrNum is what is judged: the file holds one script line but claims 100001, one
    // more than the limit in the message.
    std::string many = dir.write("many.vtr", "[Script]\r\nStrNum=100001\r\nstr1=echo 1\r\n"
                                             "[Mouse]\r\nsens=9\r\n");
    // Commands with and without "--with-script" are listed, since the file is refused even when
    // its script was not asked for.
    const std::vector<std::vector<std::string>> commands = {
        {"--make-config", many, "--with-script", "-o", dir.file("out.cfg")},
        {"--make-config", many},
        {"--check", many, "--with-script"},
        {"--check", many},
        {"--launch-line", many},
        {"--game-command", many},
        {"--game-diff", many, "--with-script"},
        {"--apply-to-game", many, "--with-script"},
    };
    auto before = contents();
    for (const auto& command : commands) {
        auto r = run(command);
        EXPECT_EQ(r.code, 1) << command[0];
        // Compared whole, so the refusal is the one message and no command gets as far as its own
        // notes.
        EXPECT_EQ(r.err, "vetrano: " + many +
                             " would give 100001 script lines, more than the "
                             "100000 that a file of this program can be read "
                             "back with: nothing was changed.\n")
            << command[0];
        EXPECT_TRUE(r.out.empty()) << command[0];
    }
    // Covers out.cfg and the game's folder together: none of the commands wrote before it refused.
    EXPECT_EQ(contents(), before);
}

} // namespace
