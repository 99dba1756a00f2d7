// SPDX-License-Identifier: GPL-3.0-or-later
// The game commands of the command line on the stored mod folder, and --import-config --over.
#include "cli/headless.h"

#include "games/stored_folders.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>

using vetrano::test::TempDir;

namespace {

struct Run {
    std::optional<int> code;
    std::string out, err;
};

Run run(std::vector<std::string> args) {
    std::ostringstream out, err;
    Run r;
    r.code = vetrano::cli::runHeadless(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A home of the test's own, whose folder store names a mod folder with the game's config.cfg and a
// player's userconfig.cfg.
class GameCommands : public ::testing::Test {
protected:
    TempDir dir;
    std::string mod = dir.file("Half-Life/cstrike");
    std::string previous;
    void SetUp() override {
        const char* v = std::getenv("XDG_CONFIG_HOME");
        previous = v ? v : "";
        ::setenv("XDG_CONFIG_HOME", dir.file("config").c_str(), 1);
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
    void storeMod() {
        ASSERT_TRUE(vetrano::games::writeStoredFolder(vetrano::games::folderStorePath(),
                                                      vetrano::games::kModPath, mod));
    }
};

TEST_F(GameCommands, ReadDiffAndApply) {
    EXPECT_EQ(run({"--read-game"}).code, 1);
    EXPECT_NE(run({"--game-diff"}).err.find("mod folder is not set"), std::string::npos);
    storeMod();
    auto r = run({"--read-game", "-o", dir.file("game.vtr")});
    ASSERT_EQ(r.code, 0) << r.err;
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
    auto replace = [&](const std::string& from, const std::string& to) {
        auto at = game.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        game.replace(at, from.size(), to);
    };
    replace("\r\nsens=3\r\n", "\r\nsens=4\r\n");
    replace("\r\nfire2=MOUSE2\r\n", "\r\nfire2=g\r\n");
    std::string changed = dir.write("changed.vtr", game);
    r = run({"--game-diff", changed, "--with-script"});
    EXPECT_EQ(r.out, "bind g\t\t+attack2\nsensitivity\t3\t4\n");
    r = run({"--apply-to-game", changed, "--with-script"});
    EXPECT_EQ(r.code, 0) << r.err;
    std::string written = TempDir::read(mod + "/vetrano.cfg");
    EXPECT_EQ(written.substr(written.find("\r\n") + 2),
              "bind \"g\" \"+attack2\"\r\nsensitivity \"4\"\r\n");
    EXPECT_EQ(TempDir::read(mod + "/userconfig.cfg"),
              "bind \"h\" \"say hello\"\nexec vetrano.cfg\n");
    // Nothing differs: nothing is written.
    std::filesystem::remove(mod + "/vetrano.cfg");
    r = run({"--apply-to-game", dir.file("game.vtr")});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.err, "vetrano: Nothing differs from the game's settings: nothing was written.\n");
    EXPECT_FALSE(std::filesystem::exists(mod + "/vetrano.cfg"));
    EXPECT_EQ(run({"--game-diff", "-o", "x"}).code, 2);
    EXPECT_EQ(run({"--read-game", "x.vtr"}).code, 2);
}

TEST_F(GameCommands, ImportOverPreferences) {
    std::string prefs =
        dir.write("p.vtr", "[Keys]\r\nfire2=MOUSE3\r\n[NetString]\r\ngamename=Me\r\n");
    std::string cfg = dir.write("binds.cfg", "bind \"f\" \"+use\"\n");
    auto r = run({"--import-config", cfg, "--over", prefs});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("fire2=MOUSE3\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("gamename=Me\r\n"), std::string::npos);
    EXPECT_NE(r.out.find("use=f\r\n"), std::string::npos);
    EXPECT_EQ(run({"--import-config", cfg, "--over"}).code, 2);
    EXPECT_EQ(run({"--import-config", cfg, "--over", dir.file("none.vtr")}).code, 1);
}

} // namespace
