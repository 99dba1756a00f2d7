// SPDX-License-Identifier: GPL-3.0-or-later
// Finding the game: KeyValues text, Steam roots and libraries, game folders and mods.
#include "games/installations.h"
#include "games/key_values.h"
#include "games/steam_files.h"

#include "steam_home.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/stat.h>

using namespace vetrano;
using vetrano::test::TempDir;

namespace {

TEST(KeyValues, ReadsNestedQuotedBareAndEscapedText) {
    auto kv = games::parseKeyValues("// head\n\"LibraryFolders\" { \"1\" \"D:\\\\Games\" "
                                    "bare value\n \"block\" { \"q\" \"say \\\"hi\\\"\" } }");
    ASSERT_EQ(kv.size(), 1u);
    const auto* top = games::findKey(kv, "libraryfolders");
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->children.size(), 3u);
    EXPECT_EQ(top->children[0].value, "D:\\Games");
    EXPECT_EQ(top->children[1].key, "bare");
    EXPECT_EQ(top->children[1].value, "value");
    EXPECT_EQ(games::findKey(top->children[2].children, "q")->value, "say \"hi\"");
}

// The entries as one line: key=value, or key{entries} for a block.
std::string shapeOf(const std::vector<games::KeyValue>& entries) {
    std::string shape;
    for (const auto& e : entries) {
        if (!shape.empty())
            shape += ' ';
        shape += e.block ? e.key + "{" + shapeOf(e.children) + "}" : e.key + "=" + e.value;
    }
    return shape;
}

TEST(KeyValues, GarbledTextIsSkippedNeverFatal) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"}", ""},
        {"{{{{", ""},
        {"\"a\" {", "a{}"}, // a block left open keeps what it holds so far
        {"\"unterminated", ""},
        {"\"k\"", ""}, // a key without a value
        {"} \"a\" \"b\"", "a=b"},
        {"\"a\" { \"b\" } \"c\" \"d\"", "a{} c=d"},
    };
    for (const auto& [text, shape] : cases)
        EXPECT_EQ(shapeOf(games::parseKeyValues(text)), shape) << text;
    std::string deep(100000, '{');
    EXPECT_TRUE(games::parseKeyValues("\"a\" " + deep).at(0).block);
}

TEST(LibList, TitleOfTheGameLine) {
    EXPECT_EQ(games::libListTitle("// x\r\ngame \"Counter-Strike\"\r\n"), "Counter-Strike");
    EXPECT_EQ(games::libListTitle("  GAME   \"Day of Defeat\""), "Day of Defeat");
    EXPECT_EQ(games::libListTitle("gamedll \"x\"\nstartmap \"c0a0\""), "");
}

class Steam : public ::testing::Test {
protected:
    TempDir dir;
    std::string home = dir.file("home");
    games::SteamHome where{home, ""};
    std::vector<games::Installation> find() { return games::findInstallations(where); }
};

TEST_F(Steam, NoSteamGivesAnEmptyList) {
    EXPECT_TRUE(find().empty());
    EXPECT_TRUE(games::findInstallations({"", ""}).empty());
}

TEST_F(Steam, NativeAndFlatpakRootsWithTheirLibraries) {
    std::string root = dir.file("home/.local/share/Steam");
    std::string extra = dir.file("disk/SteamLibrary");
    std::string old = dir.file("old/lib");
    dir.write("home/.local/share/Steam/steamapps/libraryfolders.vdf",
              test::libraryFoldersVdf(root, extra));
    std::string game = test::makeGame(dir, "home/.local/share/Steam");
    // The extra library holds the game under another folder name, as its manifest says.
    dir.write("disk/SteamLibrary/steamapps/appmanifest_70.acf",
              "\"AppState\"\n{\n\t\"appid\"\t\"70\"\n\t\"installdir\"\t\"HL\"\n}\n");
    std::string second = test::makeGame(dir, "disk/SteamLibrary", "HL");
    // The same root again through ~/.steam/steam: listed once.
    std::filesystem::create_directories(dir.file("home/.steam"));
    std::filesystem::create_directory_symlink(root, dir.file("home/.steam/steam"));
    // A Flatpak root, old-style library list and spelling, naming a library without the game.
    std::string flat = "home/.var/app/com.valvesoftware.Steam/.local/share/Steam";
    dir.write(flat + "/SteamApps/libraryfolders.vdf",
              "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\"1\"\n\t\"1\"\t\"" + old +
                  "\"\n}\n");
    std::filesystem::create_directories(dir.file("old/lib/steamapps/common/Other"));
    std::string flatGame = test::makeGame(dir, flat, "Half-Life", "SteamApps");
    // A Snap root whose list is garbled: the root itself still counts.
    dir.write("home/snap/steam/common/.local/share/Steam/steamapps/libraryfolders.vdf",
              "\"libraryfolders\" { \"0\" { \"path\" ");

    auto found = find();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].gameFolder, game);
    EXPECT_EQ(found[0].kind, games::SteamKind::Native);
    EXPECT_EQ(found[0].steamRoot, root);
    EXPECT_EQ(found[1].gameFolder, second);
    EXPECT_EQ(found[1].kind, games::SteamKind::Native);
    EXPECT_EQ(found[2].gameFolder, flatGame);
    EXPECT_EQ(found[2].kind, games::SteamKind::Flatpak);

    // Mods: the folders with a liblist.gam, valve first, with their titles.
    ASSERT_EQ(found[0].mods.size(), 2u);
    EXPECT_EQ(found[0].mods[0].name, "valve");
    EXPECT_EQ(found[0].mods[0].title, "Half-Life");
    EXPECT_EQ(found[0].mods[1].name, "cstrike");
    EXPECT_EQ(found[0].mods[1].title, "Counter-Strike");
    EXPECT_EQ(found[0].mods[1].folder, game + "/cstrike");
}

TEST_F(Steam, ALinkedGameFolderIsListedByItsRealPathOnce) {
    std::string root = dir.file("home/.local/share/Steam");
    std::string real = test::makeGame(dir, "elsewhere");
    std::filesystem::create_directories(root + "/steamapps/common");
    std::filesystem::create_directory_symlink(real, root + "/steamapps/common/Half-Life");
    dir.write("home/.local/share/Steam/steamapps/libraryfolders.vdf",
              test::libraryFoldersVdf(root, dir.file("elsewhere")));
    std::filesystem::create_directories(dir.file("elsewhere/steamapps"));
    auto found = find();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].gameFolder, real);
}

// A library list naming `count` libraries that do not exist, each `repeat` times, then `last`.
std::string manyLibraries(int count, int repeat, const std::string& last) {
    std::string vdf = "\"libraryfolders\"\n{\n";
    int n = 0;
    for (int i = 0; i < count; ++i) {
        for (int r = 0; r < repeat; ++r)
            vdf += "\t\"" + std::to_string(n++) + "\"\t\"/nowhere/" + std::to_string(i) + "\"\n";
    }
    return vdf + "\t\"" + std::to_string(n) + "\"\t\"" + last + "\"\n}\n";
}

TEST_F(Steam, LibrariesAreCountedOnceAndCappedAndAHugeListIsNotRead) {
    std::string apps = "home/.local/share/Steam/steamapps/";
    std::filesystem::create_directories(dir.file(apps));
    std::string lib = dir.file("disk/lib");
    std::string game = test::makeGame(dir, "disk/lib");
    const std::string tooLarge = " was skipped: it is larger than 1 MiB, far more than a list "
                                 "of Steam libraries holds, so the libraries it names were not "
                                 "searched.";
    const std::string tooMany =
        " names more libraries than a Steam home has: only the first 999 were searched.";
    struct Case {
        std::string vdf;
        bool found;
        std::string told; // why the list was passed over, or its end; empty: nothing to tell
    } cases[] = {
        // One library named many times counts once.
        {manyLibraries(900, 40, lib), true, ""},
        // The 1002nd library is not looked at, and the note says so.
        {manyLibraries(1000, 1, lib), false, tooMany},
        {manyLibraries(998, 1, lib), true, ""},
        {manyLibraries(999, 1, lib), false, tooMany},
        {std::string(games::kMaxSteamFileBytes, ' ') + manyLibraries(0, 0, lib), false, tooLarge},
        {std::string(games::kMaxSteamFileBytes - 200, ' ') + manyLibraries(0, 0, lib), true, ""},
    };
    for (const auto& c : cases) {
        dir.write(apps + "libraryfolders.vdf", c.vdf);
        std::vector<std::string> notes;
        auto found = games::findInstallations(where, &notes);
        EXPECT_EQ(found.size(), c.found ? 1u : 0u) << c.vdf.size();
        ASSERT_EQ(notes.size(), c.told.empty() ? 0u : 1u) << c.vdf.size();
        if (!c.told.empty()) {
            EXPECT_EQ(notes[0], dir.file(apps + "libraryfolders.vdf") + c.told);
        }
    }
}

// A manifest or a liblist.gam too large to be one is passed over, and the note says so, once.
TEST_F(Steam, AManifestOrALibListTooLargeIsPassedOverAndSaidSo) {
    std::string root = "home/.local/share/Steam";
    std::string game = test::makeGame(dir, root);
    std::string manifest = root + "/steamapps/appmanifest_70.acf";
    dir.write(manifest, "\"AppState\"\n{\n\t\"installdir\"\t\"HL\"\n}\n" +
                            std::string(games::kMaxSteamFileBytes, ' '));
    dir.write(root + "/steamapps/common/Half-Life/big/liblist.gam",
              "game \"Big\"\n" + std::string(games::kMaxSteamFileBytes, '/'));
    // The same root again through a link: its files are told of once.
    std::filesystem::create_directories(dir.file("home/.steam"));
    std::filesystem::create_directory_symlink(dir.file(root), dir.file("home/.steam/steam"));
    std::vector<std::string> notes;
    auto found = games::findInstallations(where, &notes);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].gameFolder, game); // its old place
    ASSERT_EQ(found[0].mods.size(), 3u);
    EXPECT_EQ(found[0].mods[1].title, "big");
    EXPECT_EQ(notes, (std::vector<std::string>{
                         dir.file(manifest) +
                             " was skipped: it is larger than 1 MiB, far more than a game's "
                             "manifest holds, so the game was looked for only in "
                             "common/Half-Life.",
                         game + "/big/liblist.gam was skipped: it is larger than 1 MiB, far more "
                                "than a liblist.gam holds, so its mod is shown by its folder's "
                                "name."}));
    // Read through a link, as any mod folder that is one.
    std::filesystem::rename(game + "/big", dir.file("big"));
    std::filesystem::create_directory_symlink(dir.file("big"), game + "/big");
    notes.clear();
    games::findInstallations(where, &notes);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1], game + "/big/liblist.gam was skipped: it is larger than 1 MiB, far more "
                               "than a liblist.gam holds, so its mod is shown by its folder's "
                               "name.");
}

TEST_F(Steam, SpecialFilesAreNeverRead) {
    std::string game = test::makeGame(dir, "home/.local/share/Steam");
    // The thread's name, as /proc shows it, reads as a liblist.gam.
    char name[16] = {};
    ::prctl(PR_GET_NAME, name);
    ASSERT_EQ(::prctl(PR_SET_NAME, "game \"Proc\""), 0);
    std::filesystem::remove(game + "/valve/liblist.gam");
    std::filesystem::create_symlink("/proc/thread-self/comm", game + "/valve/liblist.gam");
    // A FIFO nobody writes, and a file larger than a liblist.gam ever is.
    std::filesystem::remove(game + "/cstrike/liblist.gam");
    ASSERT_EQ(::mkfifo((game + "/cstrike/liblist.gam").c_str(), 0644), 0);
    dir.write("home/.local/share/Steam/steamapps/common/Half-Life/big/liblist.gam",
              "game \"Big\"\n" + std::string(games::kMaxSteamFileBytes, '/'));
    auto found = find();
    ::prctl(PR_SET_NAME, name);
    ASSERT_EQ(found.size(), 1u);
    ASSERT_EQ(found[0].mods.size(), 2u);
    EXPECT_EQ(found[0].mods[0].title, "valve");
    EXPECT_EQ(found[0].mods[1].title, "big");
    EXPECT_FALSE(games::readSteamFile("/dev/zero"));
    EXPECT_FALSE(games::readSteamFile("/dev/null"));
    // Memory files are plain files.
    if (std::filesystem::is_directory("/dev/shm")) {
        std::string shm = "/dev/shm/vetrano-test-" + std::to_string(::getpid());
        std::ofstream(shm) << "game \"Shm\"\n";
        EXPECT_EQ(games::readSteamFile(shm), "game \"Shm\"\n");
        std::filesystem::remove(shm);
    }
    EXPECT_FALSE(games::readSteamFile(game + "/cstrike/liblist.gam"));
}

TEST_F(Steam, AManifestsInstallFolderMustStayInItsLibrary) {
    std::string root = "home/.local/share/Steam";
    std::string outside = test::makeGame(dir, "elsewhere");
    std::filesystem::create_directories(dir.file(root + "/steamapps/common"));
    std::filesystem::create_directory_symlink(outside, dir.file(root + "/steamapps/common/HL"));
    dir.write(root + "/steamapps/appmanifest_70.acf",
              "\"AppState\"\n{\n\t\"installdir\"\t\"HL\"\n}\n");
    EXPECT_TRUE(find().empty());
    // Inside the library, even through a link, it is found.
    std::filesystem::remove(dir.file(root + "/steamapps/common/HL"));
    std::string inside = test::makeGame(dir, root, "Half-Life.real");
    std::filesystem::create_directory_symlink(inside, dir.file(root + "/steamapps/common/HL"));
    ASSERT_EQ(find().size(), 1u);
    EXPECT_EQ(find()[0].gameFolder, inside);
}

} // namespace
