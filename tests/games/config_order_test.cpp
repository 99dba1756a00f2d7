// SPDX-License-Identifier: GPL-3.0-or-later
// The userconfig.cfg line that makes a saved config run after the game's config.cfg.
#include "games/config_order.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace vetrano;
using vetrano::test::TempDir;

namespace {

// The saved files themselves are not created, only their folders, so the answer rests on the path
// and on what userconfig.cfg already runs. For the table there is no userconfig.cfg yet, which
// counts as running nothing.
TEST(ConfigOrder, WhichSavedFilesAreOffered) {
    TempDir dir;
    std::string game = dir.file("Half-Life"), mod = dir.file("Half-Life/cstrike");
    std::filesystem::create_directories(mod);
    std::filesystem::create_directories(game + "/valve");
    std::filesystem::create_directories(dir.file("elsewhere"));
    struct Case {
        std::string saved;
        std::optional<std::string> offer;
    };
    // A file directly in the mod, valve or game folder is offered under its own spelling, and
    // "mod/../cstrike" still counts as the mod folder. Refused are config.cfg and userconfig.cfg
    // in whatever letter case, a second dot, a missing .cfg ending, a space and a semicolon, which
    // would end the console command.
    const std::vector<Case> cases = {
        {mod + "/autoexec.cfg", "autoexec.cfg"}, {mod + "/my.cfg", "my.cfg"},
        {game + "/valve/Mine.CFG", "Mine.CFG"},  {game + "/autoexec.cfg", "autoexec.cfg"},
        {mod + "/../cstrike/x.cfg", "x.cfg"},    {dir.file("elsewhere/autoexec.cfg"), std::nullopt},
        {mod + "/config.cfg", std::nullopt},     {mod + "/UserConfig.cfg", std::nullopt},
        {mod + "/my.binds.cfg", std::nullopt},   {mod + "/autoexec", std::nullopt},
        {mod + "/auto exec.cfg", std::nullopt},  {mod + "/a;quit.cfg", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(games::execOffer(c.saved, game, mod), c.offer) << c.saved;
    // The same path was offered in the table; without a mod folder there is no userconfig.cfg to
    // add the line to.
    EXPECT_EQ(games::execOffer(mod + "/autoexec.cfg", game, ""), std::nullopt);

    // Not offered again once userconfig.cfg runs it, whatever the letter case or layout.
    dir.write("Half-Life/cstrike/userconfig.cfg", "echo hi; EXEC  \"AutoExec.cfg\" // mine\n");
    EXPECT_EQ(games::execOffer(mod + "/autoexec.cfg", game, mod), std::nullopt);
    dir.write("Half-Life/cstrike/userconfig.cfg", "// exec autoexec.cfg\nexecautoexec.cfg\n");
    // A commented exec and a word that merely starts with exec run nothing, so the offer comes
    // back.
    EXPECT_EQ(games::execOffer(mod + "/autoexec.cfg", game, mod), "autoexec.cfg");
    // After a lone CR the line goes on for the game: the exec is an argument of echo.
    dir.write("Half-Life/cstrike/userconfig.cfg", "echo hi\rexec autoexec.cfg\r");
    EXPECT_EQ(games::execOffer(mod + "/autoexec.cfg", game, mod), "autoexec.cfg");
}

TEST(ConfigOrder, TheLineKeepsEveryOtherByteAndTheFilesLineEnds) {
    EXPECT_EQ(games::withExecLine("", "autoexec.cfg"), "exec autoexec.cfg\r\n");
    EXPECT_EQ(games::withExecLine("a\nb\n", "x.cfg"), "a\nb\nexec x.cfg\n");
    // The last line has no line end, so one in the file's own style is added first; otherwise the
    // result would be "bexec x.cfg".
    EXPECT_EQ(games::withExecLine("a\r\nb", "x.cfg"), "a\r\nb\r\nexec x.cfg\r\n");
    EXPECT_EQ(games::withExecLine("a\rb\r", "x.cfg"), "a\rb\rexec x.cfg\r");
    // The explicit lengths carry the text past its NUL byte: 3 for the byte order mark, 4 for "say
    // ", 2 for the letter, then NUL and newline make 11, and the added line brings another 11.
    EXPECT_EQ(games::withExecLine(std::string("\xEF\xBB\xBFsay \xD0\xAF\0\n", 11), "x.cfg"),
              std::string("\xEF\xBB\xBFsay \xD0\xAF\0\nexec x.cfg\n", 22));
}

TEST(ConfigOrder, AddingTheLine) {
    TempDir dir;
    std::string mod = dir.file("mod");
    std::filesystem::create_directories(mod);
    // With no userconfig.cfg in the folder the call creates it, in the form an empty text gets.
    ASSERT_TRUE(games::addExecLine(mod, "autoexec.cfg"));
    EXPECT_EQ(TempDir::read(mod + "/userconfig.cfg"), "exec autoexec.cfg\r\n");
    dir.write("mod/userconfig.cfg", "bind \"f\" \"+use\"\n");
    ASSERT_TRUE(games::addExecLine(mod, "autoexec.cfg"));
    EXPECT_EQ(TempDir::read(mod + "/userconfig.cfg"), "bind \"f\" \"+use\"\nexec autoexec.cfg\n");

    ::chmod((mod + "/userconfig.cfg").c_str(), 0444);
    Status s = games::addExecLine(mod, "other.cfg");
    EXPECT_FALSE(s);
    EXPECT_EQ(s.message(), "Unable to write to " + mod + "/userconfig.cfg");
    // A failed call must leave the player's file as it was, neither emptied nor half written.
    EXPECT_EQ(TempDir::read(mod + "/userconfig.cfg"), "bind \"f\" \"+use\"\nexec autoexec.cfg\n");
}

} // namespace
