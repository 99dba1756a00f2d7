// SPDX-License-Identifier: GPL-3.0-or-later
// The one write path: what a save keeps of its target, and what it leaves behind.
#include "common/files.h"
#include "common/write_journal.h"

#include "support/other_user.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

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

// A write lease on a file, as a file server holds one: an open of the file by anyone else waits
// until the holder lets go (or for the lease-break time, 45 seconds by default), unless it is an
// open that does not block.
class Lease {
public:
    explicit Lease(const std::string& path)
        : m_signal(::signal(SIGIO, SIG_IGN)), m_fd(::open(path.c_str(), O_RDONLY)) {
        held = m_fd >= 0 && ::fcntl(m_fd, F_SETLEASE, F_WRLCK) == 0;
    }
    ~Lease() {
        if (m_fd >= 0) {
            ::fcntl(m_fd, F_SETLEASE, F_UNLCK);
            ::close(m_fd);
        }
        ::signal(SIGIO, m_signal);
    }
    bool held = false;

private:
    sighandler_t m_signal;
    int m_fd;
};

TEST(Files, OnlyARegularFileIsReadAndNothingWaitsForIt) {
    TempDir dir;
    std::string fifo = dir.file("fifo.cfg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::string leased = dir.write("leased.cfg", "echo hi\n");
    Lease lease(leased);
    ASSERT_TRUE(lease.held);
    for (const std::string& path : {fifo, leased, std::string("/dev/zero"), dir.path()}) {
        EXPECT_FALSE(files::readAll(path)) << path;
        EXPECT_FALSE(files::mapFile(path).bytes) << path;
        auto read = files::readWhole(path, "a game config");
        ASSERT_FALSE(read) << path;
        EXPECT_EQ(read.status().message(), "Unable to read " + path);
    }
    // The same file with no lease on it reads.
    std::string plain = dir.write("plain.cfg", "echo hi\n");
    EXPECT_EQ(files::readAll(plain), "echo hi\n");
    // Nor is one looked through a block at a time.
    for (const std::string& path : {fifo, leased, std::string("/dev/zero"), dir.path()})
        EXPECT_FALSE(files::holdsText(path, "echo")) << path;
    EXPECT_EQ(files::holdsText(plain, "echo"), true);
}

// A file of more than a stretch is mapped, and reads the same after its pages are let go; a
// smaller one, or one of no bytes, is read. What cannot be read is refused as a read refuses it.
TEST(Files, AMappedFileHoldsWhatAReadOneHolds) {
    TempDir dir;
    std::string large;
    for (int i = 0; large.size() <= 3 * files::PassedBytes::kStretch; ++i)
        large += "line " + std::to_string(i) + "\r\n";
    const struct {
        std::string bytes;
        bool mapped;
    } cases[] = {{"", false}, {"echo hi\n", false}, {large, true}};
    for (const auto& c : cases) {
        std::string path = dir.write("file.cfg", c.bytes);
        auto mapped = files::mapFile(path);
        ASSERT_TRUE(mapped.bytes);
        EXPECT_EQ(mapped.bytes->mapped(), c.mapped);
        EXPECT_EQ(mapped.bytes->view(), c.bytes);
        files::PassedBytes passed(*mapped.bytes);
        for (std::size_t at = 0; at <= c.bytes.size(); at += 4096)
            passed.at(at);
        mapped.bytes->letGo(0, c.bytes.size());
        EXPECT_EQ(mapped.bytes->view(), c.bytes);
        EXPECT_TRUE(mapped.bytes->intact());
        EXPECT_EQ(std::move(*mapped.bytes).take(), c.bytes);
    }
    std::string tooLarge = dir.write("large.cfg", "x");
    std::filesystem::resize_file(tooLarge, (64 << 20) + 1);
    auto refused = files::mapFile(tooLarge);
    EXPECT_FALSE(refused.bytes);
    EXPECT_EQ(refused.why, files::Unread::TooLarge);
    EXPECT_TRUE(refused.found);
    auto missing = files::mapFile(dir.file("missing.cfg"));
    EXPECT_EQ(missing.why, files::Unread::Missing);
    EXPECT_FALSE(missing.found);
}

// A mapped file another program cuts short is walked to its end all the same: what it no longer
// holds reads as zeros (the whole mapping from then on), and the bytes are no longer intact. A
// fault outside such a mapping still ends the process.
TEST(Files, AMappedFileCutShortReadsAsZerosAndIsNotIntact) {
    TempDir dir;
    const std::string large(3 * files::PassedBytes::kStretch, 'x');
    const std::string path = dir.write("file.cfg", large);
    auto mapped = files::mapFile(path);
    ASSERT_TRUE(mapped.bytes && mapped.bytes->mapped());
    ASSERT_EQ(::truncate(path.c_str(), files::PassedBytes::kStretch + 5), 0);
    std::string_view view = mapped.bytes->view();
    std::size_t xs = 0;
    for (char c : view)
        xs += c == 'x';
    EXPECT_LE(xs, files::PassedBytes::kStretch + 5);
    EXPECT_EQ(view.find('x'), std::string_view::npos);
    EXPECT_FALSE(mapped.bytes->intact());

    const std::string other = dir.write("other.cfg", large);
    auto kept = files::mapFile(other);
    ASSERT_TRUE(kept.bytes && kept.bytes->mapped());
    auto faultElsewhere = [&] {
        int fd = ::open(other.c_str(), O_RDONLY);
        auto* at = static_cast<volatile char*>(
            ::mmap(nullptr, large.size(), PROT_READ, MAP_PRIVATE, fd, 0));
        if (::truncate(other.c_str(), 0) == 0 && at[large.size() - 1] != 1)
            std::exit(7); // not reached: the read ends the process (or a sanitizer does)
        std::exit(7);
    };
    auto ended = [](int status) { return !WIFEXITED(status) || WEXITSTATUS(status) != 7; };
    EXPECT_EXIT(faultElsewhere(), ended, "");
}

// A text is found in a file read a block at a time wherever it lies, across two blocks too, as
// a search of the whole file finds it; the blocks are the whole file.
TEST(Files, ATextIsFoundInAFileReadABlockAtATime) {
    TempDir dir;
    const std::string text = "// +> Config generated by Vetrano";
    const std::size_t block = 1 << 16;
    std::vector<std::size_t> places = {0, 1, 100, 2 * block - 3, 2 * block + 200 - text.size()};
    for (std::size_t at = block - text.size() - 1; at <= block + 1; ++at)
        places.push_back(at);
    for (std::size_t at : places) {
        std::string bytes(2 * block + 200, 'x');
        bytes.replace(at, text.size(), text);
        std::string path = dir.write("c.cfg", bytes);
        EXPECT_EQ(files::holdsText(path, text), true) << at;
        EXPECT_EQ(files::holdsText(path, text + "!"), false) << at;
        EXPECT_EQ(files::holdsText(path, "x" + text), at > 0) << at;
    }
    for (std::string bytes : {std::string(), std::string("// +> Config"), std::string(block, 'x')})
        EXPECT_EQ(files::holdsText(dir.write("c.cfg", bytes), text), false) << bytes.size();
    std::string whole(3 * block + 17, 'a');
    for (std::size_t i = 0; i < whole.size(); ++i)
        whole[i] = static_cast<char>('a' + i * 7 % 26);
    std::string path = dir.write("w.cfg", whole);
    for (std::size_t size : {1, 7, 4096, 1 << 16}) {
        std::string read;
        std::size_t largest = 0;
        auto done = files::readPlainBlocks(
            path, {whole.size()},
            [&](std::string_view b) {
                read += b;
                largest = std::max(largest, b.size());
            },
            size);
        EXPECT_TRUE(done.bytes) << size;
        EXPECT_EQ(read, whole) << size;
        EXPECT_LE(largest, size);
    }
    EXPECT_EQ(files::readPlainBlocks(path, {whole.size() - 1}, [](std::string_view) {}).why,
              files::Unread::TooLarge);
    EXPECT_EQ(files::readPlainBlocks(dir.file("none"), {10}, [](std::string_view) {}).why,
              files::Unread::Missing);
}

TEST(Files, AFileInAFolderThatMayNotBeWrittenIsSavedInPlace) {
    TempDir dir;
    test::ScopedEnv state("XDG_STATE_HOME", dir.file("state"));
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

TEST(Files, ALinkOutOfTheGameFolderOrToNothingIsRefusedNamingWhereItPoints) {
    TempDir dir;
    std::string game = dir.file("Half-Life");
    std::string outside = dir.write("outside", "# the player's shell start-up\n");
    dir.write("Half-Life/cstrike/liblist.gam", "game \"Counter-Strike\"\n");
    dir.write("Half-Life/cstrike/real.cfg", "old");
    std::filesystem::create_symlink("../../outside", dir.file("Half-Life/cstrike/userconfig.cfg"));
    std::filesystem::create_symlink("../elsewhere/none.cfg",
                                    dir.file("Half-Life/cstrike/autoexec.cfg"));
    std::filesystem::create_symlink("real.cfg", dir.file("Half-Life/cstrike/inside.cfg"));
    struct Case {
        std::string link, message;
    } cases[] = {
        {"userconfig.cfg", "userconfig.cfg is a link to " + outside +
                               ", outside the game folder: nothing was written"},
        {"autoexec.cfg", "autoexec.cfg is a link to " + game + "/elsewhere/none.cfg" +
                             ", which does not exist: nothing was written"},
        {"inside.cfg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        std::string link = game + "/cstrike/" + c.link;
        Status s = files::writeAtomically(link, "exec x.cfg\r\n", game);
        EXPECT_EQ(s.message(), c.message.empty() ? "" : game + "/cstrike/" + c.message);
        EXPECT_TRUE(std::filesystem::is_symlink(link));
    }
    EXPECT_EQ(TempDir::read(outside), "# the player's shell start-up\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("Half-Life/elsewhere")));
    EXPECT_EQ(TempDir::read(dir.file("Half-Life/cstrike/real.cfg")), "exec x.cfg\r\n");
    // Without a folder to stay in, a link the player chose is followed as it always was.
    ASSERT_TRUE(files::writeAtomically(game + "/cstrike/userconfig.cfg", "mine"));
    EXPECT_EQ(TempDir::read(outside), "mine");
}

TEST(Files, AnotherUsersFileInAWritableFolderStaysTheirs) {
    TempDir dir;
    ::chmod(dir.path().c_str(), 0777);
    std::string theirs = dir.write("theirs.cfg", "old");
    ::chmod(theirs.c_str(), 0666);
    struct stat before {};
    ::stat(theirs.c_str(), &before);
    EXPECT_TRUE(test::asUnprivilegedUser([&] {
        if (::geteuid() == before.st_uid)
            return true; // no other user to be
        return files::writeAtomically(theirs, "new").ok();
    }));
    struct stat after {};
    ::stat(theirs.c_str(), &after);
    EXPECT_EQ(TempDir::read(theirs), "new");
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"theirs.cfg"}));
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

// Whatever already has the name of the journal beside the file (from a downloaded folder) is
// neither opened nor written: the journal goes to the state folder.
TEST(Files, AnInPlaceSaveLeavesWhatHasTheJournalsNameAlone) {
    TempDir dir;
    test::ScopedEnv state("XDG_STATE_HOME", dir.file("state"));
    std::string target = dir.write("mod/userconfig.cfg", "old");
    std::filesystem::create_hard_link(target, dir.file("mod/other.cfg"));
    std::string journal = files::journal::journalBeside(target);

    std::string precious = dir.write("mod/precious.cfg", "keep");
    std::filesystem::create_hard_link(precious, journal);
    ASSERT_TRUE(files::writeAtomically(target, "new"));
    EXPECT_EQ(TempDir::read(target), "new");
    EXPECT_EQ(TempDir::read(precious), "keep");
    std::filesystem::remove(journal);

    // A pipe would hold the open until someone reads it; here a reader is there, so that a save
    // that opened it would not wait.
    ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0);
    int reader = ::open(journal.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_TRUE(files::writeAtomically(target, "newer"));
    char buffer[64];
    EXPECT_LE(::read(reader, buffer, sizeof buffer), 0);
    ::close(reader);
    EXPECT_EQ(TempDir::read(target), "newer");
    EXPECT_TRUE(std::filesystem::is_fifo(journal));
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
    // Among many names, far more than one read of the folder gives: each leftover is found.
    std::vector<std::string> expected = entries(dir.path());
    for (int i = 0; i < 600; ++i) {
        std::string name = "other-" + std::to_string(i) + std::string(40, 'x');
        dir.write(name, "");
        expected.push_back(name);
        if (i % 200 == 0)
            dir.write(".prefs.vtr.vetrano-2147483000-" + std::to_string(i), "half");
    }
    std::sort(expected.begin(), expected.end());
    ASSERT_TRUE(files::writeAtomically(target, "newer"));
    EXPECT_EQ(entries(dir.path()), expected);
}

// A save whose bytes cannot all be made (the memory runs out half way) passes the failure on and
// leaves nothing behind: the old file whole, no temporary file beside it.
TEST(Files, ASaveWhoseProducerThrowsLeavesTheOldFileAndNoTemporaryOne) {
    TempDir dir;
    std::string target = dir.write("prefs.vtr", "old");
    auto halfThenOutOfMemory = [](ByteSink& out) {
        out.append(std::string(1 << 17, 'n')); // written to the temporary file already
        out.append("more");
        throw std::bad_alloc();
    };
    EXPECT_THROW(files::writeAtomically(target, halfThenOutOfMemory), std::bad_alloc);
    EXPECT_EQ(TempDir::read(target), "old");
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"prefs.vtr"}));
    // A new file is not made either.
    EXPECT_THROW(files::writeAtomically(dir.file("new.vtr"), halfThenOutOfMemory),
                 std::bad_alloc);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"prefs.vtr"}));
}

} // namespace
