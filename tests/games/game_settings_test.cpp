// SPDX-License-Identifier: GPL-3.0-or-later
// The game's settings read from a mod folder, and what "Apply to game" makes of the player's
// changes.
#include "games/game_settings.h"

#include "common/text.h"
#include "config/game_diff.h"
#include "config/generator.h"
#include "games/apply_to_game.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

using namespace vetrano;
using games::GameFiles;
using options::findKey;
using options::Options;
using vetrano::test::TempDir;

namespace {

// The game's own config.cfg, a player's userconfig.cfg and autoexec.cfg, and a file they run.
struct GameFolder : ::testing::Test {
    TempDir dir;
    std::string mod = dir.file("cstrike");
    void SetUp() override {
        dir.write(
            "cstrike/config.cfg",
            "// This file is overwritten whenever you change your user settings in the "
            "game.\n// Add custom configurations to the file \"userconfig.cfg\".\n\n"
            "unbindall\nbind \"TAB\" \"+showscores\"\nbind \"1\" \"slot1\"\n"
            "bind \"w\" \"+forward\"\nbind \"e\" \"+use\"\nbind \"MOUSE1\" \"+attack\"\n"
            "bind \"MOUSE2\" \"+attack2\"\nbind \"SPACE\" \"+jump\"\n"
            "bind \"F5\" \"snapshot\"\nbind \"h\" \"say hello\"\n"
            "fps_max \"100\"\ngamma \"2.5\"\nname \"Player\"\nsensitivity \"5\"\n"
            "m_pitch \"0.022\"\nsetinfo \"_vgui_menus\" \"1\"\n+mlook\nexec userconfig.cfg\n");
        dir.write("cstrike/userconfig.cfg",
                  "exec binds.cfg\nalias +jd \"+jump; +duck\"\nalias -jd \"-jump; -duck\"\n"
                  "bind \"CTRL\" \"+jd\"\ncl_bob 0.01\nbind TAB say hi\n");
        dir.write("cstrike/binds.cfg",
                  "bind \"q\" \"lastinv\"\nexec binds.cfg\nr_drawviewmodel 0\n");
        dir.write("cstrike/autoexec.cfg", "echo starting\nbind \"x\" \"+duck\"\n");
    }
    GameFiles readGame(bool own = false) {
        auto files = games::readGameFiles(mod, own);
        EXPECT_TRUE(files);
        return files ? std::move(*files) : GameFiles();
    }
};

TEST_F(GameFolder, TheFilesRunInTheGamesOrderEachOnce) {
    GameFiles files = readGame();
    EXPECT_EQ(files.read, (std::vector<std::string>{"autoexec.cfg", "config.cfg", "userconfig.cfg",
                                                    "binds.cfg"}));
    auto state = games::gameState(files);
    // config.cfg's unbindall undoes autoexec.cfg's bind.
    EXPECT_EQ(state.bind("x"), nullptr);
    ASSERT_NE(state.bind("q"), nullptr);
    EXPECT_EQ(state.bind("q")->value, "lastinv");
    EXPECT_EQ(state.bind("ctrl")->value, "+jd");
    // A bind of more than one word unquoted binds nothing.
    EXPECT_EQ(state.bind("TAB")->value, "+showscores");
    EXPECT_EQ(state.alias("+JD")->value, "+jump; +duck");
    EXPECT_EQ(state.variable("r_drawviewmodel")->value, "0");
    EXPECT_EQ(state.variable("cl_bob")->value, "0.01");
    // A variable the files leave alone has the engine's value.
    EXPECT_EQ(state.variable("cl_pitchup")->value, "89");
    // The files are only read.
    EXPECT_EQ(TempDir::read(dir.file("cstrike/binds.cfg")),
              "bind \"q\" \"lastinv\"\nexec binds.cfg\nr_drawviewmodel 0\n");
}

// The config made from the read game, run after the game's files, keeps every bind and every
// setting the files make.
TEST_F(GameFolder, AFileThatIsNoPlainFileIsSkippedWithANote) {
    auto leads = [&](const std::string& name, const std::string& to) {
        return mod + "/" + name + " was skipped: it leads to " + to +
               ", a file of the system, not a config.";
    };
    auto special = [&](const std::string& name) {
        return mod + "/" + name +
               " was skipped: it is not a regular file but a folder, a device or a pipe.";
    };
    const struct {
        std::string name;
        std::function<void(const std::string&)> make;
        std::string note;
    } cases[] = {
        // A "regular" file of the kernel: /proc/kmsg is one, whose read waits for ever.
        {"config.cfg",
         [](const std::string& p) { std::filesystem::create_symlink("/proc/version", p); },
         leads("config.cfg", "/proc/version")},
        {"autoexec.cfg",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         leads("autoexec.cfg", "/dev/zero")},
        {"userconfig.cfg", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         special("userconfig.cfg")},
        {"binds.cfg", [](const std::string& p) { std::filesystem::create_directory(p); },
         special("binds.cfg")},
    };
    for (const auto& c : cases) {
        SetUp();
        std::string path = mod + "/" + c.name;
        std::filesystem::remove(path);
        c.make(path);
        auto files = games::readGameFiles(mod, false);
        ASSERT_TRUE(files) << c.name << ": " << files.status().message();
        EXPECT_EQ(std::count(files->read.begin(), files->read.end(), c.name), 0) << c.name;
        EXPECT_EQ(files->skipped, std::vector<std::string>{c.note});
        // "Read game settings" says so among its notes.
        Options options;
        auto settings = games::readGameSettings(mod, options);
        ASSERT_TRUE(settings) << c.name;
        EXPECT_EQ(settings->result.notes.front(), c.note);
        std::filesystem::remove(path);
    }
}

// Each file is decoded in its own code page; the note names the page, or each file's when they
// differ. A file of ASCII alone reads the same in any page and is not named.
TEST(GameCodePages, TheNoteNamesEachFilesPageWhenTheyDiffer) {
    const std::string latin = "name \"Bj\xf6rn\"\n";
    const std::string russian = "bind \"F1\" \"say \xef\xf0\xe8\xe2\xe5\xf2 \xe2\xf1\xe5\xec\"\r\n";
    const std::string utf8 =
        "bind \"F2\" \"say \xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82\"\n";
    const struct {
        std::string config, userconfig, note;
    } cases[] = {
        {"name \"Player\"\n", russian, "Read as Windows-1251."},
        {"name \"Player\"\n", "", "Read as UTF-8."},
        {latin, "", "Read as Windows-1252."},
        {russian, "bind \"F3\" \"say \xe4\xe0\"\n" + russian, "Read as Windows-1251."},
        {latin, russian, "Read config.cfg as Windows-1252, userconfig.cfg as Windows-1251."},
        {utf8, russian, "Read config.cfg as UTF-8, userconfig.cfg as Windows-1251."},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.write("cstrike/config.cfg", c.config);
        if (!c.userconfig.empty())
            dir.write("cstrike/userconfig.cfg", c.userconfig);
        Options options;
        auto settings = games::readGameSettings(dir.file("cstrike"), options);
        ASSERT_TRUE(settings) << c.note;
        const auto& notes = settings->result.notes;
        EXPECT_EQ(std::count(notes.begin(), notes.end(), c.note), 1) << c.note;
        EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                                [](const std::string& n) { return n.starts_with("Read "); }),
                  1)
            << c.note;
    }
}

TEST_F(GameFolder, AReadGameMadeIntoAConfigGivesTheSameState) {
    GameFiles files = readGame();
    Options o;
    games::importGame(files, o);
    EXPECT_EQ(o.keyText("forward"), "w");
    EXPECT_EQ(o.keyText("fire2"), "MOUSE2");
    EXPECT_EQ(o.text("gamename"), "Player");
    EXPECT_FALSE(o.isOn("weapon")); // r_drawviewmodel 0
    EXPECT_EQ(o.text("upangle"), "89");

    config::ConsoleState game = games::gameState(files), after = game;
    for (const auto& line : config::makeConfig(o, true).lines)
        after.run(config::readConsoleText(line));
    for (const auto& [key, bind] : game.binds()) {
        ASSERT_NE(after.bind(bind.name), nullptr) << key;
        EXPECT_EQ(after.bind(bind.name)->value, bind.value) << key;
    }
    for (const auto& [name, v] : game.variables()) {
        ASSERT_NE(after.variable(name), nullptr) << name;
        EXPECT_TRUE(config::sameVariableValue(after.variable(name)->value, v.value))
            << name << ": " << v.value << " → " << after.variable(name)->value;
    }
    for (const auto& [name, a] : game.aliases())
        EXPECT_EQ(after.alias(name)->value, a.value);
}

TEST_F(GameFolder, OnlyThePlayersChangesThatDifferFromTheGame) {
    GameFiles files = readGame();
    Options base;
    games::importGame(files, base);
    auto changes = [&](const std::function<void(Options&)>& change) {
        Options now;
        games::importGame(files, now);
        change(now);
        std::vector<std::string> out;
        for (const auto& c : config::gameChanges(base, now, games::gameState(files), true))
            out.push_back(config::changeSubject(c) + "|" + c.gameValue + "|" + c.newValue + "|" +
                          c.line);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(changes([](Options&) {}), V{});
    EXPECT_EQ(changes([](Options& o) { o.setText("gamename", "Tamrel"); }),
              V{"name|Player|Tamrel|name \"Tamrel\""});
    EXPECT_EQ(changes([](Options& o) { o.setKeyText(findKey("fire2"), "f"); }),
              V{"bind f||+attack2|bind \"f\" \"+attack2\""});
    // A key that runs another command now.
    EXPECT_EQ(changes([](Options& o) { o.setKeyText(findKey("use"), "MOUSE2"); }),
              V{"bind MOUSE2|+attack2|+use|bind \"MOUSE2\" \"+use\""});
    // An emptied box unbinds its key.
    EXPECT_EQ(changes([](Options& o) { o.setKeyText(findKey("screen"), ""); }),
              V{"bind F5|snapshot||unbind \"F5\""});
    // The script's commands that set nothing; a line that restates the game gives nothing.
    EXPECT_EQ(changes([](Options& o) {
                  o.appendScriptLines({"exec extra.cfg", "fps_max 100", "echo hi; +jd"});
              }),
              (V{"exec extra.cfg|||exec extra.cfg", "echo hi|||echo hi", "+jd|||+jd"}));
    // Setting a page back to what the game has gives nothing.
    EXPECT_EQ(changes([](Options& o) { o.setOn("weapon", false); }), V{});
}

TEST_F(GameFolder, ApplyWritesTheChangesAndRunsThemLast) {
    Options now;
    ASSERT_TRUE(games::readGameSettings(mod, now));
    auto changes = games::changesForGame(mod, nullptr, now, true);
    ASSERT_TRUE(changes);
    EXPECT_TRUE(changes->empty());
    now.setText("gamename", "Tamrel");
    changes = games::changesForGame(mod, nullptr, now, true);
    ASSERT_TRUE(changes);
    ASSERT_TRUE(games::applyToGame(dir.path(), mod, *changes, {}));
    auto lines = text::splitLines(TempDir::read(dir.file("cstrike/vetrano.cfg")));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("// Written by Vetrano on ", 0), 0u);
    EXPECT_EQ(lines[1], "name \"Tamrel\"");
    std::string user = TempDir::read(dir.file("cstrike/userconfig.cfg"));
    EXPECT_TRUE(user.ends_with("say hi\nexec vetrano.cfg\n")) << user;
    // The game's settings read again include the file; what differs from the game stays a change.
    Options again;
    ASSERT_TRUE(games::readGameSettings(mod, again));
    EXPECT_EQ(again.text("gamename"), "Tamrel");
    changes = games::changesForGame(mod, nullptr, again, true);
    ASSERT_TRUE(changes);
    ASSERT_EQ(changes->size(), 1u);
    EXPECT_EQ((*changes)[0].line, "name \"Tamrel\"");
}

} // namespace
