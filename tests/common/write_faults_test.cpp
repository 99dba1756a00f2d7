// SPDX-License-Identifier: GPL-3.0-or-later
// The one write path under failing system calls: mkstemp, write, fsync and rename fail at the N-th
// call with ENOSPC, EIO or EXDEV (linked with --wrap, so only this program's calls are touched).
// Every failure leaves the target byte for byte as it was, no temporary file, and an error that
// names the file.
#include "common/files.h"
#include "common/write_journal.h"
#include "ini/ini_file.h"
#include "options/options.h"
#include "prefs/preferences.h"

#include "support/other_user.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Plan {
    std::string_view call; // which call fails; empty: none
    int nth = 0;           // the how-many-th call of it fails
    int error = 0;
    int seen = 0;
    bool kill = false; // the process dies there, as a killed save does
};
Plan g_plan;
// What another program does at the how-many-th write of this one (0: never).
std::function<void()> g_meanwhile;
int g_meanwhileAt = 0;

bool fails(std::string_view call) {
    if (g_plan.call != call)
        return false;
    if (++g_plan.seen != g_plan.nth)
        return false;
    if (g_plan.kill)
        ::_exit(9);
    errno = g_plan.error;
    return true;
}

} // namespace

extern "C" {
int __real_mkstemp(char* pattern);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);
ssize_t __real_read(int fd, void* data, size_t size);

int __wrap_mkstemp(char* pattern) { return fails("mkstemp") ? -1 : __real_mkstemp(pattern); }
ssize_t __wrap_write(int fd, const void* data, size_t size) {
    if (g_meanwhileAt > 0 && --g_meanwhileAt == 0)
        g_meanwhile();
    if (fails("write"))
        return -1;
    // Short writes, so that the N-th call lies inside one save.
    return __real_write(fd, data, g_plan.call == "write" && size > 7 ? 7 : size);
}
int __wrap_fsync(int fd) { return fails("fsync") ? -1 : __real_fsync(fd); }
int __wrap_rename(const char* from, const char* to) {
    return fails("rename") ? -1 : __real_rename(from, to);
}
ssize_t __wrap_read(int fd, void* data, size_t size) {
    return fails("read") ? -1 : __real_read(fd, data, size);
}
}

namespace {

using vetrano::test::TempDir;
namespace files = vetrano::files;

std::size_t entries(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

TEST(WriteFaults, EveryFailingCallLeavesTheTargetAsItWas) {
    const std::string old = "[S]\r\nk=old\r\n";
    const std::string fresh(200, 'n');
    for (std::string_view call : {"mkstemp", "write", "fsync", "rename"}) {
        for (int error : {ENOSPC, EIO, EXDEV}) {
            for (int nth : {1, 2, 5}) {
                TempDir dir;
                std::string target = dir.write("prefs.vtr", old);
                g_plan = {call, nth, error, 0};
                auto status = files::writeAtomically(target, fresh);
                bool reached = g_plan.seen >= nth;
                g_plan = {};
                SCOPED_TRACE(std::string(call) + " #" + std::to_string(nth) + " errno " +
                             std::to_string(error));
                // Fewer calls than that in one save, or the second fsync, the folder's, which comes
                // after the new file is in place: the save went through.
                if (!reached || (call == "fsync" && nth > 1)) {
                    EXPECT_TRUE(status.ok());
                    EXPECT_EQ(TempDir::read(target), fresh);
                    EXPECT_EQ(entries(dir.path()), 1u);
                    continue;
                }
                EXPECT_FALSE(status.ok());
                EXPECT_EQ(status.message(), "Unable to write to " + target);
                EXPECT_EQ(TempDir::read(target), old);
                EXPECT_EQ(entries(dir.path()), 1u);
            }
        }
    }
}

TEST(WriteFaults, FullDevicesFifosAndLockedFolders) {
    // A device or a FIFO is no file to replace: refused at once, nothing blocks or changes.
    EXPECT_FALSE(files::writeAtomically("/dev/full", "x").ok());
    TempDir dir;
    std::string fifo = dir.file("pipe.cfg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    auto status = files::writeAtomically(fifo, "x");
    EXPECT_EQ(status.message(), "Unable to write to " + fifo);
    struct stat st {};
    ::stat(fifo.c_str(), &st);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));

    // A folder the user may not write, with a file that may not be written either.
    ::chmod(dir.path().c_str(), 0755);
    std::string locked = dir.write("locked/autoexec.cfg", "keep");
    ::chmod(dir.file("locked").c_str(), 0555);
    EXPECT_TRUE(vetrano::test::asUnprivilegedUser([&] {
        auto s = files::writeAtomically(locked, "new");
        return !s.ok() && s.message() == "Unable to write to " + locked;
    }));
    EXPECT_EQ(TempDir::read(locked), "keep");
    EXPECT_EQ(entries(dir.file("locked")), 1u);
}

// A save killed at its N-th write call, in a child process: true when it was stopped there.
bool killedSave(const std::string& target, const std::string& bytes, int nth, bool asNobody) {
    pid_t child = ::fork();
    if (child == 0) {
        if (asNobody && ::geteuid() == 0 &&
            (::setgid(vetrano::test::kNobody) != 0 || ::setuid(vetrano::test::kNobody) != 0))
            ::_exit(2);
        g_plan = {"write", nth, EIO, 0, true};
        (void)files::writeAtomically(target, bytes);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 9;
}

TEST(WriteFaults, AnInPlaceSaveKilledAnywhereLeavesTheOldBytesOrTheNew) {
    const std::string old(150, 'o'), fresh(180, 'n');
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    std::string state = dir.file("state");
    std::filesystem::create_directories(state);
    ::chmod(state.c_str(), 0777);
    vetrano::test::ScopedEnv stateHome("XDG_STATE_HOME", state);
    // A file with a second hard link, and one in a folder that takes no new file.
    std::string linked = dir.write("linked/prefs.vtr", old);
    std::filesystem::create_hard_link(linked, dir.file("linked/copy.vtr"));
    std::string locked = dir.write("locked/autoexec.cfg", old);
    ::chmod(locked.c_str(), 0666);
    ::chmod(dir.file("locked").c_str(), 0555);
    for (const auto& [target, asNobody] : {std::pair{linked, false}, std::pair{locked, true}}) {
        int kills = 0, finished = 0;
        for (int nth = 1; nth < 400; ++nth) {
            std::ofstream(target, std::ios::binary | std::ios::trunc) << old;
            if (!killedSave(target, fresh, nth, asNobody))
                break;
            ++kills;
            SCOPED_TRACE(target + " killed at write #" + std::to_string(nth));
            // The next read finds the file whole: old, or new when the journal was complete;
            // and no journal is left.
            auto whole = [&, target = target] {
                auto bytes = files::readAll(target);
                finished += bytes && *bytes == fresh;
                return bytes && (*bytes == old || *bytes == fresh) &&
                       !std::filesystem::exists(files::journal::journalBeside(target)) &&
                       !std::filesystem::exists(files::journal::journalInStateFolder(target));
            };
            EXPECT_TRUE(asNobody ? vetrano::test::asUnprivilegedUser(whole) : whole());
        }
        EXPECT_GT(kills, 20) << target;
        if (!asNobody || ::geteuid() != 0) { // counted in this process only
            EXPECT_GT(finished, 0) << target;
        }
    }
    EXPECT_EQ(TempDir::read(dir.file("linked/copy.vtr")), fresh);
}

} // namespace

// A file whose read fails is there all the same: it is unreadable, not missing, so that nothing
// takes it for a new file and writes over it.
TEST(WriteFaults, AFileWhoseReadFailsIsNotTakenForAMissingOne) {
    TempDir dir;
    const std::string path = dir.write("settings.vtr", "[Options]\nName=Ardeen\n[Mine]\nkept=1\n");
    for (int error : {EIO, ENOMEM}) {
        g_plan = {"read", 1, error, 0};
        files::PlainRead read = files::readFile(path);
        g_plan = {};
        EXPECT_FALSE(read.bytes) << error;
        EXPECT_TRUE(read.found) << error;
    }
    g_plan = {"read", 1, EIO, 0};
    vetrano::ini::IniFile ini(path);
    g_plan = {};
    EXPECT_TRUE(ini.unreadable());
    // A save would write the updates alone over the sections it could not read: it is refused,
    // and the file stays as it was.
    ini.writeString("Options", "Name", "Corvane");
    vetrano::Status saved = ini.commit();
    EXPECT_FALSE(saved.ok());
    EXPECT_EQ(saved.message(), "Unable to write to " + path);
    EXPECT_FALSE(ini.saveAs(dir.file("copy.vtr")).ok());
    EXPECT_EQ(TempDir::read(path), "[Options]\nName=Ardeen\n[Mine]\nkept=1\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("copy.vtr")));
    // Nor is a save of preferences over it a save of a new file.
    g_plan = {"read", 1, EIO, 0};
    saved = vetrano::prefs::savePreferences(vetrano::options::Options(), path);
    g_plan = {};
    EXPECT_EQ(saved.message(), "Unable to write to " + path);
    EXPECT_EQ(TempDir::read(path), "[Options]\nName=Ardeen\n[Mine]\nkept=1\n");
    EXPECT_EQ(entries(dir.path()), 1u);
}

// A large file is mapped while it is saved over. Another program cutting it short or writing in
// it meanwhile, before the save or while the save walks it, breaks no save: the save is refused
// as one of a file that could not be read, the file stays as the other program left it, and no
// temporary file is left.
TEST(WriteFaults, AMappedFileChangedMeanwhileIsNotSavedOver) {
    std::string file = "[Options]\r\nName=Ardeen\r\n[Script]\r\n";
    for (int i = 1; i <= 40000; ++i)
        file += "str" + std::to_string(i) + "=say line " + std::to_string(i) + "\r\n";
    const struct {
        const char* what;
        std::size_t cutTo; // the size it is cut to; the file's own: written in place instead
    } changes[] = {{"cut to nothing", 0}, {"cut in a line", 300001}, {"rewritten", file.size()}};
    for (const auto& change : changes) {
        for (int atWrite : {0, 2}) { // before the save, or once its first bytes are written
            SCOPED_TRACE(std::string(change.what) + " at write " + std::to_string(atWrite));
            TempDir dir;
            const std::string path = dir.write("settings.vtr", file);
            // Older times than any write gives it: a write in place is seen whatever the clock.
            const timespec past[2] = {{1000000, 0}, {1000000, 0}};
            ::utimensat(AT_FDCWD, path.c_str(), past, 0);
            vetrano::ini::IniFile ini(path, vetrano::ini::kOwnFormats,
                                      vetrano::ini::IniFile::Holding::Mapped);
            std::string left = file.substr(0, change.cutTo);
            auto act = [&] {
                if (change.cutTo < file.size()) {
                    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(change.cutTo)), 0);
                    return;
                }
                std::fill(left.begin() + 200000, left.end(), 'x');
                int fd = ::open(path.c_str(), O_WRONLY);
                ASSERT_EQ(::pwrite(fd, left.data() + 200000, left.size() - 200000, 200000),
                          static_cast<ssize_t>(left.size() - 200000));
                ::close(fd);
            };
            if (atWrite == 0)
                act();
            g_meanwhile = act;
            g_meanwhileAt = atWrite;
            ini.writeString("Options", "Name", "Corvane");
            vetrano::Status saved = ini.commit();
            EXPECT_EQ(g_meanwhileAt, 0);
            g_meanwhileAt = 0;
            EXPECT_FALSE(saved.ok());
            EXPECT_EQ(saved.message(), "Unable to read " + path);
            EXPECT_TRUE(TempDir::read(path) == left);
            EXPECT_EQ(entries(dir.path()), 1u);
        }
    }
}
