// SPDX-License-Identifier: GPL-3.0-or-later
// The headless command line.
#include "cli/command_parser.h"
#include "cli/headless.h"

#include "games/steam_home.h"
#include "games/stored_folders.h"
#include "support/headless_run.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using vetrano::test::run;
using vetrano::test::TempDir;

namespace {

TEST(Headless, MakeConfigWritesWhatSaveConfigWrites) {
    auto r = run({"--make-config"});
    EXPECT_EQ(r.code, 0);
    // Without a file the config is made from the start values, and it must match the stored one
    // byte for byte.
    EXPECT_EQ(r.out, TempDir::read(VETRANO_TEST_DATA "/start-values.cfg"));

    TempDir dir;
    // Holds two characters that a config line cannot carry, an escape in the script and a quote in
    // the name, and has a blank in the file's own name.
    std::string prefs = dir.write("a b.vtr", "[Script]\r\nStrNum=2\r\nstr1=echo hi\r\n"
                                             "str2=say\x1b ok\r\n"
                                             "[NetString]\r\ngamename=x\"y\r\n");
    r = run({"--make-config", prefs, "--with-script", "-o", dir.file("out.cfg")});
    EXPECT_EQ(r.code, 0);
    std::string cfg = TempDir::read(dir.file("out.cfg"));
    // The escape is gone and the rest of its line stays: "say ok". The script stands before the
    // "Config" heading.
    EXPECT_NE(cfg.find("// +> user aliases section\r\n//\r\n \r\necho hi\r\nsay ok\r\n \r\n"
                       "// +> Config"),
              std::string::npos);
    // The quote would have ended the value early, so x"y is written as xy.
    EXPECT_NE(cfg.find("name \"xy\"\r\n"), std::string::npos);
    // Both losses are reported by the name of the field they happened in, while the code stays 0.
    EXPECT_NE(r.err.find("\"Player Name\""), std::string::npos);
    EXPECT_NE(r.err.find("\"User script\""), std::string::npos);
}

TEST(Headless, CheckListsTheFindingsTheLaunchNotesAndTheSummary) {
    auto r = run({"--check"});
    EXPECT_EQ(r.code, 0);
    // A finding is two lines: the number and text of the config's line, then the verdict and its
    // note, indented.
    EXPECT_NE(r.out.find("line 10: precache \"1\"\n    unknown today: "), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("launch line: hl.exe -3dfxgamma"), std::string::npos);
    EXPECT_NE(r.out.find("\n    -heapsize: clamped or read otherwise: "), std::string::npos);

    // The script counts only with --with-script; what it finds is no error.
    TempDir dir;
    std::string prefs = dir.write("p.vtr", "[Script]\r\nStrNum=1\r\nstr1=bind W \"+jump\"\r\n");
    // The same file without the option: the script is left out of the check, so its bind cannot
    // show up.
    EXPECT_EQ(run({"--check", prefs}).out.find("keys never fire"), std::string::npos);
    r = run({"--check", prefs, "--with-script"});
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out.find("bind W \"+jump\"\n    key never fires: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 key never fires"), std::string::npos);
    // A missing file ends with 1, an option the command does not take with 2.
    EXPECT_EQ(run({"--check", dir.file("none.vtr")}).code, 1);
    EXPECT_EQ(run({"--check", "-o", "x"}).code, 2);

    // The config's line loses the control character, but the game reads the script's line as
    // it stands: a blank between the name and 1, which lifts the frame cap.
    prefs = dir.write("c.vtr", "[Script]\r\nStrNum=2\r\nstr1=fps_override\x01" "1\r\n"
                               "str2=fps_max \"200\"\r\n");
    r = run({"--check", prefs, "--with-script"});
    // The fps_max line must still have its entry, or the check below would pass for want of any
    // note on it.
    EXPECT_NE(r.out.find(": fps_max \"200\"\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("Above 100 needs fps_override 1"), std::string::npos) << r.out;
}

TEST(Headless, ImportConfigWritesPreferences) {
    TempDir dir;
    // Windows-1252 text; the made config is UTF-8, as the game reads it.
    std::string cfg = dir.write("autoexec.cfg", "unbindall\nbind \"w\" \"+jump\"\nsensitivity 7\n"
                                                "echo hi\nname \"Jo\xE3o\"\n");
    auto r = run({"--import-config", cfg, "-o", dir.file("out.vtr")});
    EXPECT_EQ(r.code, 0) << r.err;
    // The three lines are the bind, the sensitivity and the name; "echo hi" has no place on the
    // pages and goes into the script. unbindall is counted in neither.
    EXPECT_EQ(r.err, "vetrano: 3 of the config's lines were set on the pages, 1 went into the "
                     "user script\n"
                     "vetrano: Read as Windows-1252.\n"
                     "vetrano: Left out \"unbindall\": the config writes its own.\n");
    // Made back into a config, to show that the preferences hold what was imported.
    auto made = run({"--make-config", dir.file("out.vtr"), "--with-script"});
    // The single byte E3 of the imported file has become the two bytes of "ã" in UTF-8.
    EXPECT_NE(made.out.find("name \"João\"\r\n"), std::string::npos);
    EXPECT_NE(made.out.find("bind \"w\" \"+jump\"\r\n"), std::string::npos);
    EXPECT_EQ(made.out.find("+forward"), std::string::npos); // its box is empty now
    EXPECT_NE(made.out.find("sensitivity \"7\"\r\n"), std::string::npos);
    EXPECT_NE(made.out.find("echo hi\r\n"), std::string::npos);
    // Without -o the preferences go to standard output.
    EXPECT_NE(run({"--import-config", cfg}).out.find("[Script]"), std::string::npos);
    EXPECT_EQ(run({"--import-config"}).code, 2);
    EXPECT_EQ(run({"--import-config", dir.file("none.cfg")}).code, 1);
    // The folders of the output are not created for it: a path in a folder that does not exist
    // fails.
    EXPECT_EQ(run({"--import-config", cfg, "-o", dir.file("no/dir/x.vtr")}).code, 1);
    // A config whose script no preferences file would read back whole: refused, nothing written.
    std::string many;
    // Runs from 0 to 100000 inclusive, so it makes 100001 lines, one over the limit.
    for (int i = 0; i <= 100000; ++i)
        many += "echo " + std::to_string(i) + "\n";
    r = run({"--import-config", dir.write("many.cfg", many), "-o", dir.file("many.vtr")});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("many.cfg would give 100001 script lines"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("many.vtr")));
}

TEST(Headless, ImportConfigOverPreferencesWithALongerScriptLeavesNoneOfIt) {
    TempDir dir;
    // Three hundred script lines and a section the program does not use. The import brings one
    // line, so str2 to str300 would be left over if the section were merged key by key.
    std::string old = "[Mine]\r\nx=1\r\n[Script]\r\nStrNum=300\r\n";
    for (int i = 1; i <= 300; ++i)
        old += "str" + std::to_string(i) + "=say line " + std::to_string(i) + "\r\n";
    std::string out = dir.write("out.vtr", old);
    std::string cfg = dir.write("autoexec.cfg", "echo hi\n");
    ASSERT_EQ(run({"--import-config", cfg, "-o", out}).code, 0);
    std::string made = TempDir::read(out);
    // What the import does not concern is kept in the file.
    EXPECT_NE(made.find("[Mine]\r\nx=1\r\n"), std::string::npos);
    EXPECT_NE(made.find("StrNum=1\r\nstr1=echo hi\r\n"), std::string::npos);
    EXPECT_EQ(made.find("say line"), std::string::npos);
    // As large as the same import into a new file, and the section it held besides.
    ASSERT_EQ(run({"--import-config", cfg, "-o", dir.file("new.vtr")}).code, 0);
    // The section [Mine] takes 13 bytes with its line breaks; 20 leaves a little room, but not
    // enough for empty entries of the old script.
    EXPECT_LT(made.size(), TempDir::read(dir.file("new.vtr")).size() + 20);
}

TEST(Headless, MessagesInTheChosenLanguageAndTheSameFiles) {
    TempDir dir;
    std::string cfg = dir.write("a.cfg", "bind \"w\" \"+jump\"\nname \"Игрок\"\necho hi\n");
    std::map<std::string, std::string> written;
    for (const char* language : {"ru", "en"}) {
        std::vector<std::string> args{"--lang", language, "--check"};
        EXPECT_TRUE(vetrano::cli::takeLanguage(args).ok());
        // takeLanguage removes its two words from the list and leaves the rest for the parser.
        EXPECT_EQ(args, std::vector<std::string>{"--check"});
        // Three kinds of output are joined: a config, a launch line and preferences. All are read
        // by programs, not people.
        written[language] = run({"--make-config", "--with-script"}).out +
                            run({"--launch-line"}).out + run({"--import-config", cfg}).out;
    }
    // What the program writes never changes with the language.
    EXPECT_EQ(written["ru"], written["en"]);

    // The loop ended on English, so Russian is chosen again for the messages.
    std::vector<std::string> russian{"--lang", "ru"};
    vetrano::cli::takeLanguage(russian);
    auto check = run({"--check"});
    EXPECT_NE(check.out.find("Строк без действия в сегодняшней игре: 19"), std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find("строка 10: precache \"1\"\n    сегодня неизвестно: "),
              std::string::npos);
    EXPECT_EQ(run({"--make-config", dir.file("none.vtr")}).err,
              "vetrano: Файл не найден: " + dir.file("none.vtr") + "\n");
    // Back to English before the wrong language is tried, both for the message compared here and
    // for the tests that follow.
    std::vector<std::string> english{"--lang", "en"};
    vetrano::cli::takeLanguage(english);
    std::vector<std::string> bad{"--lang", "de"};
    EXPECT_EQ(vetrano::cli::takeLanguage(bad).message(), "--lang takes ru or en");
}

TEST(Headless, LaunchLineAndErrors) {
    auto r = run({"--launch-line"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "hl.exe -3dfxgamma -nojoy -full -console -nointro -heapsize 32000\n");

    TempDir dir;
    // "1&calc" is no amount of RAM. The command is refused whole, with nothing on standard output,
    // so a script that uses the output gets no half-made line.
    std::string bad = dir.write("bad.vtr", "[cmd_line]\r\nram_=1&calc\r\n");
    r = run({"--launch-line", bad});
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("\"RAM amount\""), std::string::npos);

    EXPECT_EQ(run({"--launch-line", dir.file("none.vtr")}).code, 1);
    // A folder named as the preferences file is no file to read.
    std::filesystem::create_directory(dir.file("folder.vtr"));
    // These commands share the reading of the preferences, so they must fail alike and with the
    // same words.
    for (const char* command : {"--make-config", "--check", "--launch-line", "--game-command"}) {
        r = run({command, dir.file("folder.vtr")});
        EXPECT_EQ(r.code, 1) << command;
        EXPECT_TRUE(r.out.empty()) << command;
        EXPECT_EQ(r.err, "vetrano: Unable to read " + dir.file("folder.vtr") + ".\n") << command;
    }
    EXPECT_EQ(run({"--make-config", "-o"}).code, 2);
    EXPECT_EQ(run({"--make-config", "--bogus"}).code, 2);
    EXPECT_EQ(run({"--make-config", "-o", dir.file("no/dir/x.cfg")}).code, 1);
    // A folder named as the config is a file that cannot be written, not one that cannot be read.
    auto intoFolder = run({"--make-config", "-o", dir.file("folder.vtr")});
    EXPECT_EQ(intoFolder.code, 1);
    EXPECT_EQ(intoFolder.err, "vetrano: Unable to write to " + dir.file("folder.vtr") + ".\n");
    // /dev/null would take the bytes and lose them, so it is refused although it can be opened for
    // writing.
    EXPECT_EQ(run({"--make-config", "-o", "/dev/null"}).err,
              "vetrano: Unable to write to /dev/null.\n");
    // A file without a command is no headless work: there is no exit code at all, which is not the
    // same as 0.
    EXPECT_FALSE(run({"some.vtr"}).code.has_value());
    // An empty name counts as a wrong command line, not as a file that cannot be written.
    EXPECT_EQ(run({"--make-config", "-o", ""}).code, 2);
    auto unknown = run({"--bogus"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.err.find("unknown option --bogus"), std::string::npos);
    EXPECT_NE(unknown.err.find("usage:"), std::string::npos);

    // A file too large to be preferences is refused, naming it.
    std::string huge = dir.file("huge.vtr");
    { std::ofstream(huge) << "[Script]\r\n"; }
    // One byte over 64 MiB (64 << 20 is 67108864). Growing the file this way spares the test from
    // writing the bytes itself.
    std::filesystem::resize_file(huge, (64 << 20) + 1);
    auto big = run({"--make-config", huge});
    EXPECT_EQ(big.code, 1);
    EXPECT_EQ(big.err, "vetrano: The file " + huge + " is too large to be a preferences file.\n");
    // No words at all are treated as a file alone is: no code.
    EXPECT_FALSE(run({}).code.has_value());
}

// A home of the test's own for the commands that read the environment.
class HomeCommands : public ::testing::Test {
protected:
    TempDir dir;
    void SetUp() override {
        // PATH is saved as well, although SetUp leaves it alone, because
        // GameCommandFromTheStoredFolders changes it.
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "PATH"}) {
            const char* v = std::getenv(name);
            // An unset variable is kept as nullopt, apart from an empty one, so TearDown can put
            // back exactly what was there.
            saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
        ::setenv("HOME", dir.file("home").c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        ::setenv("XDG_CONFIG_HOME", dir.file("home/.config").c_str(), 1);
    }
    // Runs after a failed ASSERT too, so a test that stops halfway does not leave its HOME or PATH
    // to the next one.
    void TearDown() override {
        for (const auto& [name, v] : saved) {
            if (v)
                ::setenv(name.c_str(), v->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(HomeCommands, CheckOfTheStartValues) {
    // Every line of the start config as today's game takes it, held against the facts line by
    // line when this file was written; any change to a note shows here.
    auto r = run({"--check"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, TempDir::read(VETRANO_TEST_DATA "/start-check.txt"));

    // The stored mod folder tells the check which game the config is for.
    ASSERT_TRUE(vetrano::games::writeStoredFolder(vetrano::games::folderStorePath(),
                                                  vetrano::games::kModPath,
                                                  dir.file("Half-Life/cstrike/")));
    r = run({"--check"});
    EXPECT_NE(r.out.find("line 38: r_drawviewmodel \"0\"\n    forced by the game: "
                         "Counter-Strike locks it to 1"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("line 141: mp_falldamage \"0\"\n    unknown today: "), std::string::npos);
}

TEST_F(HomeCommands, FindGames) {
    auto r = run({"--find-games"});
    // Finding nothing is no error. Standard output stays empty for a program that reads it, and
    // the message goes to standard error.
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(r.err.empty());

    std::string game = vetrano::test::makeGame(dir, "home/.local/share/Steam");
    r = run({"--find-games"});
    EXPECT_EQ(r.code, 0);
    // A record is one line of three fields with tabs between them: the game's folder, the mod's
    // folder, the mod's title.
    EXPECT_EQ(r.out, game + "\t" + game + "/valve\tHalf-Life\n" + game + "\t" + game +
                         "/cstrike\tCounter-Strike\n");
    EXPECT_TRUE(r.err.empty());

    // A folder or a title cannot break a record or reach the terminal as an escape.
    dir.write("home/.local/share/Steam/steamapps/common/Half-Life/x\nb\\/liblist.gam",
              "game \"Red\x1b[31m\tX\"\n");
    r = run({"--find-games"});
    // A line break in the folder's name is shown as \n, its backslash doubled, and the escape and
    // the tab in the title as \x1b and \t. The real tabs and line breaks are then separators and
    // nothing else.
    EXPECT_NE(r.out.find("\t" + game + "/x\\nb\\\\\tRed\\x1b[31m\\tX\n"), std::string::npos)
        << r.out;
    // Three records, valve, cstrike and the new folder; a raw line break in a name would make it
    // four.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);

    // A list of libraries too large to be Steam's is passed over, and said so, naming it.
    std::string list = dir.file("home/.local/share/Steam/steamapps/libraryfolders.vdf");
    dir.write("home/.local/share/Steam/steamapps/libraryfolders.vdf",
              std::string((1 << 20) + 1, ' '));
    // The list is 1 MiB and one byte of blanks. It is skipped with a message, but the games in
    // Steam's own folder are still found, so the three records remain.
    r = run({"--find-games"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
    EXPECT_EQ(r.err, "vetrano: " + list +
                         " was skipped: it is larger than 1 MiB, far more than "
                         "a list of Steam libraries holds, so the libraries it "
                         "names were not searched.\n");
}

TEST_F(HomeCommands, GameCommandFromTheStoredFolders) {
    auto r = run({"--game-command"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("game folder is not set"), std::string::npos);

    std::string game = vetrano::test::makeGame(dir, "home/.local/share/Steam");
    std::string store = vetrano::games::folderStorePath();
    // The store must lie in the test's home. If this failed, the writes below would go to the real
    // settings.
    EXPECT_EQ(store, dir.file("home/.config/Corvane/Vetrano.conf"));
    ASSERT_TRUE(vetrano::games::writeStoredFolder(store, vetrano::games::kHalfLifePath, game));
    // The programs the command is started with are looked for on PATH, as the window does.
    for (const char* program : {"bin/steam", "bin/bash", "nosteam/bash"}) {
        dir.write(program, "#!/bin/sh\n");
        ::chmod(dir.file(program).c_str(), 0755);
    }
    ::setenv("PATH", dir.file("bin").c_str(), 1);
    r = run({"--game-command"});
    EXPECT_EQ(r.code, 0);
    // One argument a line, so a name with blanks stays one argument. Compared with --launch-line
    // on the same start values, -3dfxgamma is gone and -novid stands where -nointro did.
    EXPECT_EQ(r.out, "steam\n-applaunch\n70\n-nojoy\n-full\n-console\n-novid\n-heapsize\n"
                     "32000\n");
    ASSERT_TRUE(
        vetrano::games::writeStoredFolder(store, vetrano::games::kModPath, game + "/cstrike"));
    r = run({"--game-command"});
    // The stored mod changes the application number from 70 to 10 and adds "-game cstrike".
    EXPECT_EQ(r.out, "steam\n-applaunch\n10\n-game\ncstrike\n-nojoy\n-full\n-console\n"
                     "-novid\n-heapsize\n32000\n");
    // The preferences name a mod of their own, which goes before the stored one: 80 and czero in
    // place of 10 and cstrike. vid=0 asks for a window.
    std::string prefs = dir.write("cz.vtr", "[cmd_line]\r\ng_type=1\r\ng_type_=czero\r\n"
                                            "vid=0\r\n");
    r = run({"--game-command", prefs});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out.rfind("steam\n-applaunch\n80\n-game\nczero\n-nojoy\n", 0), 0u);
    EXPECT_NE(r.out.find("\n-window\n"), std::string::npos);
    // The mod's folder is missing, yet the command is still given with code 0, because Steam may
    // be able to install it.
    EXPECT_EQ(r.err, "vetrano: The game folder " + game +
                         " holds no folder czero for \"Modification\": Steam may offer to "
                         "install the mod, or the game may start without it.\n");
    // No Steam client on PATH: the game's own hl.sh, from the game folder.
    dir.write("home/.local/share/Steam/steamapps/common/Half-Life/hl.sh", "#!/bin/bash\n");
    ::setenv("PATH", dir.file("nosteam").c_str(), 1);
    // The mod still comes from the store, as this run names no preferences. The application number
    // is gone, since that is meant for Steam.
    r = run({"--game-command"});
    EXPECT_EQ(r.out, "bash\nhl.sh\n-game\ncstrike\n-nojoy\n-full\n-console\n-novid\n"
                     "-heapsize\n32000\n");

    std::string bad = dir.write("bad.vtr", "[cmd_line]\r\nram_=1&calc\r\n");
    EXPECT_EQ(run({"--game-command", bad}).code, 1);
    // The folder is really made, so the refusal below comes from its name and not from its
    // absence.
    std::filesystem::create_directories(game + "/-dev");
    ASSERT_TRUE(vetrano::games::writeStoredFolder(store, vetrano::games::kModPath, game + "/-dev"));
    r = run({"--game-command"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("The name of the mod folder, \"-dev\", begins with"), std::string::npos);
    // A stored mod folder that is gone starts nothing.
    ASSERT_TRUE(vetrano::games::writeStoredFolder(store, vetrano::games::kModPath, game + "/gone"));
    r = run({"--game-command"});
    EXPECT_EQ(r.code, 1);
    // Nothing is printed on standard output, so a caller that runs what it reads there has nothing
    // to run.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vetrano: The mod folder " + game +
                         "/gone does not exist, so the game was not started: choose the mod "
                         "folder again with \"Show directories\".\n");
}

} // namespace
