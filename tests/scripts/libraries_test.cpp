// SPDX-License-Identifier: GPL-3.0-or-later
// The commands and scripts library formats.
#include "scripts/commands_library.h"
#include "scripts/scripts_library.h"

#include "common/limits.h"
#include "ini/ini_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vetrano;
using scripts::Command;

namespace {

// Checks the readers and writers of both library formats by writing small files into a folder,
// running the functions on them and comparing the values, messages or raw bytes that result. The
// fixture gives each test a folder of its own, so file names can repeat from test to test, and
// writing a name again within a test replaces the file. A commands file holds numbered
// descriptions and commands under one shared count, while a scripts file holds a section per
// script, each with its own count.
class Libraries : public ::testing::Test {
protected:
    test::TempDir dir;
};

TEST_F(Libraries, CommandsReadingRules) {
    // NumOfCom is the number of the last entry, so 2 asks for entries 0, 1 and 2. Command1 is
    // absent, yet entry 1 stays with an empty command, which keeps "z" paired with "c".
    auto lib = *scripts::readCommandsLibrary(dir.write(
        "a.hlc", "[Version]\r\nFileVersion=2\r\nFileDate=today\r\nAuthor=me\r\nNumOfCom=2\r\n"
                 "[Descriptions]\r\nDesc0=a\r\nDesc1=b\r\nDesc2=c\r\n"
                 "[Commands]\r\nCommand0=x\r\nCommand2=z\r\n"));
    EXPECT_EQ(lib.version, "2");
    EXPECT_EQ(lib.date, "today");
    EXPECT_EQ(lib.author, "me");
    EXPECT_EQ(lib.entries, (std::vector<Command>{{"a", "x"}, {"b", ""}, {"c", "z"}}));

    // No NumOfCom (or a missing file): one empty entry. A negative one: none.
    EXPECT_EQ(
        scripts::readCommandsLibrary(dir.write("b.hlc", "[Descriptions]\r\nDesc0=a\r\n"))->entries,
        (std::vector<Command>{{"a", ""}}));
    EXPECT_EQ(scripts::readCommandsLibrary(dir.file("none.hlc"))->entries.size(), 1u);
    EXPECT_TRUE(scripts::readCommandsLibrary(dir.write("c.hlc", "[Version]\r\nNumOfCom=-1\r\n"))
                    ->entries.empty());
}

TEST_F(Libraries, ALibraryAskingForMoreEntriesThanReadBackIsRefused) {
    // Each reader of a library: the entries it read, or why it refused.
    struct Read {
        // A default-made status counts as ok, which is how a successful read is marked below.
        Status status;
        std::size_t entries = 0;
    };
    // Brings results of different types down to one Read. The entries callable runs only on
    // success, so a refused result is never dereferenced.
    auto outcome = [](const auto& result, auto entries) {
        return result ? Read{{}, entries(*result)} : Read{result.status()};
    };
    using Reader = std::function<Read(const std::string&)>;
    const std::vector<Reader> commandsReaders = {
        [&](const std::string& path) {
            return outcome(scripts::readCommandsLibrary(path),
                           [](const auto& library) { return library.entries.size(); });
        },
        [&](const std::string& path) {
            return outcome(scripts::readCommandsListing(path),
                           [](const auto& listing) { return listing.descriptions.size(); });
        },
    };
    const std::vector<Reader> scriptsReaders = {
        [&](const std::string& path) {
            // Opening checks the whole file; the lines are then counted from the library already
            // opened.
            return outcome(scripts::openScriptsLibrary(path), [](const auto& library) {
                return scripts::readScript(library, "Long").lines.size();
            });
        },
        [&](const std::string& path) {
            return outcome(scripts::readScript(path, "Long"),
                           [](const auto& script) { return script.lines.size(); });
        },
    };
    // Only Desc0 is present, so the size of the result comes from NumOfCom and not from the keys
    // found.
    auto commands = [](const char* numOfCom) {
        return std::string("[Version]\r\nAuthor=me\r\nNumOfCom=") + numOfCom +
               "\r\n[Descriptions]\r\nDesc0=a\r\n";
    };
    // The long script comes after another: every script of the file is looked at.
    auto scripts = [](const char* strNum) {
        return std::string("[Short]\r\nal_1=x\r\n[Long]\r\nStrNum=") + strNum + "\r\nal_1=y\r\n";
    };
    // NumOfCom is the last entry's number from 0, StrNum the last line's from 1: 99999 and
    // 100000 ask for as many as a library holds.
    struct Case {
        const char* name;
        std::string bytes;
        // A reference, so the reader lists have to outlive the cases.
        const std::vector<Reader>& readers;
        const char* refusedCount; // none: read whole
        const char* kind;
    };
    // NumOfCom=2147483647 asks for one entry more than that, 2147483648, which a 32-bit int cannot
    // hold: the expected text fails if the sum is made in one. StrNum is itself the count, so the
    // same number appears unchanged in its message.
    const Case cases[] = {
        {"n.hlc", commands("99999"), commandsReaders, nullptr, "actions"},
        {"n.hlc", commands("100000"), commandsReaders, "100001", "actions"},
        {"n.hlc", commands("2147483647"), commandsReaders, "2147483648", "actions"},
        {"s.vtrc", scripts("100000"), scriptsReaders, nullptr, "script lines"},
        {"s.vtrc", scripts("100001"), scriptsReaders, "100001", "script lines"},
        {"s.vtrc", scripts("2147483647"), scriptsReaders, "2147483647", "script lines"},
    };
    for (const auto& c : cases) {
        std::string path = dir.write(c.name, c.bytes);
        for (const auto& reader : c.readers) {
            Read read = reader(path);
            if (!c.refusedCount) {
                ASSERT_TRUE(read.status.ok()) << c.bytes;
                // The missing keys count too: a script with StrNum=100000 and only al_1 still
                // gives 100000 lines.
                EXPECT_EQ(read.entries, static_cast<std::size_t>(kMaxCountFromFile)) << c.bytes;
                continue;
            }
            ASSERT_FALSE(read.status.ok()) << c.bytes;
            // The whole message is compared, path included, so a change of its wording or of the
            // limit has to be made here and in the next test as well.
            EXPECT_EQ(read.status.message(),
                      path + " would give " + c.refusedCount + " " + c.kind +
                          ", more than the 100000 that a file of this program can be read back "
                          "with: nothing was changed")
                << c.bytes;
        }
    }
}

// One script read from a file is held to the limit alone; the library as a whole, by every one.
TEST_F(Libraries, AScriptReadAloneIsRefusedForItsOwnCountOnly) {
    std::string path = dir.write("s.vtrc", "[Short]\r\nStrNum=2\r\nal_1=x\r\nal_2=y\r\n"
                                           "[Long]\r\nStrNum=100001\r\nal_1=z\r\n");
    const std::string refusal = path + " would give 100001 script lines, more than the 100000 "
                                       "that a file of this program can be read back with: "
                                       "nothing was changed";
    auto shortOne = scripts::readScript(path, "Short");
    ASSERT_TRUE(shortOne.ok()) << shortOne.status().message();
    EXPECT_EQ(shortOne->lines, (std::vector<std::string>{"x", "y"}));
    // The section is [Long]: the title is matched without regard to case before its count is
    // checked.
    EXPECT_EQ(scripts::readScript(path, "long").status().message(), refusal);
    EXPECT_EQ(scripts::openScriptsLibrary(path).status().message(), refusal);
}

TEST_F(Libraries, TheListingReadsWhatTheLibraryReads) {
    // UTF-8 and Windows-1251 files, a missing key, quoted and blank-padded values, a tiny file.
    const std::string files[] = {
        "[Version]\r\nNumOfCom=2\r\n[Descriptions]\r\nDesc0= \"a b\" \r\nDesc2=\xd0\x96\r\n"
        "[Commands]\r\nCommand1=y\r\nCommand0=x\r\nCommand2=z\r\n",
        "[Version]\r\nNumOfCom=1\r\n[Descriptions]\r\nDesc0=\xc6\xe8\r\nDesc1=b\r\n"
        "[Commands]\r\nCommand0=+jump\r\n",
        "[Commands]\r\nCommand0=x",
    };
    // In the first file Command1 stands before Command0, so entries must be matched by number, not
    // by position. The second file's Desc0 bytes are not valid UTF-8. The third has no NumOfCom
    // and gives one entry, with an empty description and the command "x".
    for (const auto& bytes : files) {
        std::string path = dir.write("l.hlc", bytes);
        auto library = *scripts::readCommandsLibrary(path);
        auto listing = *scripts::readCommandsListing(path);
        // The loop below indexes both lists by the library's size, so a shorter listing has to
        // stop the test here.
        ASSERT_EQ(listing.descriptions.size(), library.entries.size()) << bytes;
        ASSERT_EQ(listing.commands.size(), library.entries.size());
        for (std::size_t i = 0; i < library.entries.size(); ++i) {
            EXPECT_EQ(listing.descriptions[i], library.entries[i].description) << bytes;
            EXPECT_EQ(listing.commands[i], library.entries[i].command) << bytes;
        }
    }
}

TEST_F(Libraries, CommandsWriting) {
    scripts::CommandsLibrary lib{"1.1", "now", "me", {}};
    // Eleven entries are numbered 0 to 10, so NumOfCom is written as 10 and the keys reach two
    // digits.
    for (int i = 0; i < 11; ++i)
        lib.entries.push_back({"d" + std::to_string(i), "c" + std::to_string(i)});
    std::string path = dir.file("w.hlc");
    ASSERT_TRUE(scripts::writeCommandsLibrary(path, lib).ok());
    std::string bytes = test::TempDir::read(path);
    // Found at position 0, this text must open the file, which fixes the order of the header's
    // keys.
    EXPECT_EQ(
        bytes.find("[Version]\r\nFileVersion=1.1\r\nFileDate=now\r\nAuthor=me\r\nNumOfCom=10\r\n"
                   "[Descriptions]\r\nDesc0=d0\r\n"),
        0u);
    // The last description is followed directly by the commands, so the two lists are written one
    // after the other, not interleaved.
    EXPECT_NE(bytes.find("Desc10=d10\r\n[Commands]\r\nCommand0=c0\r\n"), std::string::npos);
    EXPECT_EQ(scripts::readCommandsLibrary(path)->entries, lib.entries);

    // Saved over with fewer entries: the old keys stay, unseen.
    lib.entries.resize(2);
    ASSERT_TRUE(scripts::writeCommandsLibrary(path, lib).ok());
    EXPECT_EQ(scripts::readCommandsLibrary(path)->entries.size(), 2u);
    // Read through the plain INI reader, because the library reader now stops at entry 1.
    EXPECT_EQ(ini::IniFile(path).readString("Commands", "Command10", ""), "c10");

    // An empty library: NumOfCom -1 and no entry keys.
    std::string empty = dir.file("e.hlc");
    ASSERT_TRUE(scripts::writeCommandsLibrary(empty, {"", "", "", {}}).ok());
    // The whole file is compared, so neither [Descriptions] nor [Commands] may appear. The -1 has
    // to be written: without NumOfCom the file would read back as one empty entry.
    EXPECT_EQ(test::TempDir::read(empty),
              "[Version]\r\nFileVersion=\r\nFileDate=\r\nAuthor=\r\nNumOfCom=-1\r\n");
    EXPECT_TRUE(scripts::readCommandsLibrary(empty)->entries.empty());
}

TEST_F(Libraries, ScriptsReadingRules) {
    std::string path = dir.write(
        "s.vtrc", "[Gap]\r\nAuthor=me\r\nDesc=d\r\nStrNum=3\r\nal_1=a\r\nal_3=c\r\n"
                  "[NoCount]\r\nal_1=only\r\nal_2=never\r\n[Zero]\r\nStrNum=0\r\nal_1=x\r\n"
                  "[Negative]\r\nStrNum=-4\r\n[Word]\r\nStrNum=many\r\n[EmptyDesc]\r\nDesc=\r\n");
    EXPECT_EQ(
        scripts::readTitles(path),
        (std::vector<std::string>{"Gap", "NoCount", "Zero", "Negative", "Word", "EmptyDesc"}));
    auto gap = *scripts::readScript(path, "gap");
    EXPECT_EQ(gap.author, "me");
    EXPECT_EQ(gap.description, "d");
    // StrNum=3 keeps a place for the absent al_2, so "c" remains the third line.
    EXPECT_EQ(gap.lines, (std::vector<std::string>{"a", "", "c"}));
    // Without StrNum one line is read, so al_2 is ignored.
    EXPECT_EQ(scripts::readScript(path, "NoCount")->lines, std::vector<std::string>{"only"});
    // An absent Desc gives no value, while the empty Desc= of [EmptyDesc] gives an empty string;
    // the two stay distinct.
    EXPECT_FALSE(scripts::readScript(path, "NoCount")->description.has_value());
    EXPECT_TRUE(scripts::readScript(path, "Zero")->lines.empty());
    EXPECT_TRUE(scripts::readScript(path, "Negative")->lines.empty());
    // A count that is not a number is treated like a missing one: one line is read, empty here
    // because al_1 is absent.
    EXPECT_EQ(scripts::readScript(path, "Word")->lines, std::vector<std::string>{""});
    EXPECT_EQ(scripts::readScript(path, "EmptyDesc")->description, "");
    EXPECT_TRUE(scripts::readTitles(dir.file("none.vtrc")).empty());
}

TEST_F(Libraries, ScriptsEditing) {
    std::string path = dir.write("s.vtrc", "[Old]\r\nAuthor=a\r\nStrNum=5\r\nal_1=1\r\nal_2=2\r\n"
                                           "al_3=3\r\nal_4=4\r\nal_5=5\r\n[Other]\r\nStrNum=0\r\n");
    // "OLD" matches [Old], so that section is rewritten in place and keeps its spelling and its
    // position.
    ASSERT_TRUE(scripts::writeScript(path, "OLD", {"b", "new", {"x", "y"}}).ok());
    EXPECT_EQ(scripts::readTitles(path), (std::vector<std::string>{"Old", "Other"}));
    auto old = *scripts::readScript(path, "Old");
    EXPECT_EQ(old.lines, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(old.author, "b");
    // StrNum went from 5 to 2, so al_5 stays in the file but is no longer read as a line.
    EXPECT_EQ(ini::IniFile(path).readString("Old", "al_5", ""), "5");

    // A title not yet in the file gets a new section at the end.
    ASSERT_TRUE(scripts::writeScript(path, "Fresh", {"", "", {}}).ok());
    EXPECT_EQ(scripts::readTitles(path).back(), "Fresh");
    EXPECT_NE(test::TempDir::read(path).find("[Fresh]\r\nAuthor=\r\nDesc=\r\nStrNum=0\r\n"),
              std::string::npos);
    ASSERT_TRUE(scripts::removeScript(path, "old").ok());
    EXPECT_EQ(scripts::readTitles(path), (std::vector<std::string>{"Other", "Fresh"}));
}

TEST_F(Libraries, TitlesThatASectionNameCannotCarry) {
    // A closing bracket would end the section name early and a line break would split its header;
    // blanks, tabs included, are refused at either end but allowed inside.
    for (const char* bad : {"a]b", " lead", "trail ", "two\nlines", "\tx"})
        EXPECT_FALSE(scripts::checkTitle(bad).ok()) << bad;
    for (const char* good : {"Duck jump", "[x", "a;b", "Скрипт", "\"q\""})
        EXPECT_TRUE(scripts::checkTitle(good).ok()) << good;
    // What is accepted reads back as written.
    std::string path = dir.file("t.vtrc");
    for (const char* good : {"[x", "a;b", "Скрипт"})
        ASSERT_TRUE(scripts::writeScript(path, good, {"me", {}, {"l"}}).ok());
    // The first write creates the file, and the titles come back in the order written.
    EXPECT_EQ(scripts::readTitles(path), (std::vector<std::string>{"[x", "a;b", "Скрипт"}));
}

} // namespace
