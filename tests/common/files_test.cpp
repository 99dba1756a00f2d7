// SPDX-License-Identifier: GPL-3.0-or-later
// The one write path: what a save keeps of its target, and what it leaves behind.
#include "common/files.h"

#include "support/other_user.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vetrano;
using vetrano::test::TempDir;

namespace {

std::vector<std::string> entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Files, AFileInAFolderThatMayNotBeWrittenIsSavedInPlace) {
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    std::string shared = dir.write("shared/lib.hlc", "old");
    std::string locked = dir.write("shared/locked.hlc", "keep");
    ::chmod(shared.c_str(), 0666);
    ::chmod(dir.file("shared").c_str(), 0755);
    EXPECT_TRUE(test::asUnprivilegedUser([&] {
        bool saved = files::writeAtomically(shared, "new bytes").ok();
        Status refused = files::writeAtomically(locked, "x");
        Status created = files::writeAtomically(dir.file("shared/new.hlc"), "x");
        return saved && !refused.ok() && refused.message() == "Unable to write to " + locked &&
               !created.ok();
    }));
    EXPECT_EQ(TempDir::read(shared), "new bytes");
    EXPECT_EQ(TempDir::read(locked), "keep");
    EXPECT_EQ(entries(dir.file("shared")), (std::vector<std::string>{"lib.hlc", "locked.hlc"}));
}

TEST(Files, ASaveKeepsLinksHardLinksAndTheOwner) {
    TempDir dir;
    // A dangling link stays a link, and the file it names is made.
    std::filesystem::create_directories(dir.file("real"));
    std::filesystem::create_symlink("real/config.cfg", dir.file("link.cfg"));
    ASSERT_TRUE(files::writeAtomically(dir.file("link.cfg"), "one"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.cfg")));
    EXPECT_EQ(TempDir::read(dir.file("real/config.cfg")), "one");

    // A file with another hard link is written in place: both names see the new bytes.
    std::string a = dir.write("a.vtr", "old");
    std::filesystem::create_hard_link(a, dir.file("b.vtr"));
    ASSERT_TRUE(files::writeAtomically(a, "new"));
    EXPECT_EQ(TempDir::read(dir.file("b.vtr")), "new");
    EXPECT_EQ(std::filesystem::hard_link_count(a), 2u);

    // The owner and group stay where the writer may keep them.
    if (::geteuid() == 0) {
        std::string owned = dir.write("owned.vtr", "x");
        ASSERT_EQ(::chown(owned.c_str(), test::kNobody, test::kNobody), 0);
        ASSERT_TRUE(files::writeAtomically(owned, "y"));
        struct stat st {};
        ::stat(owned.c_str(), &st);
        EXPECT_EQ(st.st_uid, test::kNobody);
        EXPECT_EQ(st.st_gid, test::kNobody);
    }
}

TEST(Files, LeftoversOfKilledSavesAreRemovedByTheNextSave) {
    TempDir dir;
    std::string target = dir.write("prefs.vtr", "old");
    // A save of a process that no longer runs, one of a running process, another target's.
    dir.write(".prefs.vtr.vetrano-2147483000-AbCdEf", "half");
    std::string running = ".prefs.vtr.vetrano-" + std::to_string(::getppid()) + "-XyZ123";
    dir.write(running, "busy");
    dir.write(".other.vtr.vetrano-2147483000-AbCdEf", "other");
    ASSERT_TRUE(files::writeAtomically(target, "new"));
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{".other.vtr.vetrano-2147483000-AbCdEf",
                                                             running, "prefs.vtr"}));
}

} // namespace
