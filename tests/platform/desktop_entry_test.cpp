// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop entry's Exec key, written and read back, and the system-wide entry looked up.
#include "platform/desktop_entry.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using vetrano::test::TempDir;
namespace platform = vetrano::platform;

namespace {

// Checks how a program's path is turned into a desktop entry's Exec value, how that value is read
// back, and how the entry already installed for a program is found. The first test runs each path
// through execValue and then execProgram, so the two must stay exact inverses. The last one builds
// a small tree of programs and entries in a temporary folder and passes the data folders and the
// search path as arguments.
TEST(DesktopEntry, ExecQuotedOnlyWhereThePathNeedsIt) {
    struct Case {
        const char* program;
        const char* exec;
    };
    // Two layers of escaping add up. Inside quotes a dollar, a quote or a backslash takes a
    // backslash, and then every backslash is doubled for the file, so a$b gets two backslashes
    // before the dollar and a\b ends with four. A tab needs only the file's own \t. A percent sign
    // is doubled, and the program then goes behind env.
    for (const Case& c : std::initializer_list<Case>{
             {"/usr/bin/vetrano", "/usr/bin/vetrano %f"},
             {"/opt/vetrano-2.1_x/vetrano", "/opt/vetrano-2.1_x/vetrano %f"},
             {"/home/u/my games/vetrano", "\"/home/u/my games/vetrano\" %f"},
             {"/home/u/it's/vetrano", "\"/home/u/it's/vetrano\" %f"},
             {"/home/u/a$b/vetrano", "\"/home/u/a\\\\$b/vetrano\" %f"},
             {"/home/u/a\"b/vetrano", "\"/home/u/a\\\\\"b/vetrano\" %f"},
             {"/home/u/a\\b/vetrano", "\"/home/u/a\\\\\\\\b/vetrano\" %f"},
             {"/home/u/100%/vetrano", "env /home/u/100%%/vetrano %f"},
             {"/home/u/my 100%/vetrano", "env \"/home/u/my 100%%/vetrano\" %f"},
             {"/home/u/a\tb/vetrano", "\"/home/u/a\\tb/vetrano\" %f"},
         }) {
        EXPECT_EQ(platform::execValue(c.program), c.exec) << c.program;
        // What is written is read back as the same program.
        EXPECT_EQ(platform::execProgram(std::string("[Desktop Entry]\nExec=") + c.exec + "\n"),
                  c.program)
            << c.exec;
    }
}

TEST(DesktopEntry, ExecProgramOfTheMainGroupOnly) {
    EXPECT_EQ(platform::execProgram("[Desktop Entry]\r\nName=V\r\nExec=vetrano %f\r\n"), "vetrano");
    // The action group comes first here, so taking the first Exec line of the file would give
    // "other".
    EXPECT_EQ(platform::execProgram("[Desktop Action x]\nExec=other\n[Desktop Entry]\nExec=v\n"),
              "v");
    EXPECT_EQ(platform::execProgram("[Desktop Entry]\nName=V\n"), std::nullopt);
    // An empty Exec counts as no program, just as a missing one does.
    EXPECT_EQ(platform::execProgram("[Desktop Entry]\nExec=\n"), std::nullopt);
}

TEST(DesktopEntry, DataFoldersAsTheDesktopReadsThem) {
    EXPECT_EQ(platform::systemDataFolders(nullptr),
              (std::vector<std::string>{"/usr/local/share", "/usr/share"}));
    EXPECT_EQ(platform::systemDataFolders(""), platform::systemDataFolders(nullptr));
    // The empty item between the two colons is dropped, while the blank and the closing slash of
    // "/b c/" stay as given.
    EXPECT_EQ(platform::systemDataFolders("/a::/b c/"), (std::vector<std::string>{"/a", "/b c/"}));
}

TEST(DesktopEntry, SystemEntryOfTheSameProgramByNameOrPath) {
    TempDir dir;
    auto program = [&](const std::string& name) {
        std::string p = dir.write(name, "#!/bin/sh\n");
        ::chmod(p.c_str(), 0755);
        return p;
    };
    std::string installed = program("usr/bin/vetrano");
    std::string other = program("opt/v/vetrano");
    std::string blank = program("my games/vetrano");
    // A bare name in Exec has to be looked up along the search path before it can be compared with
    // a program.
    dir.write("usr/share/applications/vetrano.desktop", "[Desktop Entry]\nExec=vetrano %f\n");
    dir.write("local/applications/vetrano.desktop",
              "[Desktop Entry]\nExec=" + platform::execValue(blank) + "\n");
    // The first folder does not exist and the second holds an entry of the same name for another
    // program; the search for the installed program must pass both.
    std::vector<std::string> folders{dir.file("none"), dir.file("local"), dir.file("usr/share")};
    std::string path = dir.file("usr/bin");

    EXPECT_EQ(platform::systemEntryFor(installed, "vetrano.desktop", folders, path),
              dir.file("usr/share/applications/vetrano.desktop"));
    EXPECT_EQ(platform::systemEntryFor(blank, "vetrano.desktop", folders, path),
              dir.file("local/applications/vetrano.desktop"));
    // Another copy of the program, or the same name found elsewhere, is not this program.
    EXPECT_EQ(platform::systemEntryFor(other, "vetrano.desktop", folders, path), std::nullopt);
    // With this search path the bare name leads to the copy in opt/v, so the entry no longer
    // stands for the installed program.
    EXPECT_EQ(platform::systemEntryFor(installed, "vetrano.desktop", folders, dir.file("opt/v")),
              std::nullopt);
    EXPECT_EQ(platform::systemEntryFor(installed, "vetrano.desktop", {}, path), std::nullopt);
}

} // namespace
