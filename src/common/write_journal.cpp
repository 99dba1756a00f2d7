// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of an in-place write: a header naming the target, the size and a checksum of the
// new bytes, then the bytes. A journal whose size or checksum does not match was torn.
#include "common/write_journal.h"

#include "common/limits.h"
#include "common/state_folder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace vetrano::files {

namespace {

bool g_syncing = true;

constexpr std::string_view kMagic = "vetrano-journal 1\n";

std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string hex(std::uint64_t v) {
    char buffer[17];
    auto end = std::to_chars(buffer, buffer + 16, v, 16).ptr;
    return std::string(buffer, end);
}

// A file's bytes read without any journal step, at most the largest file the program reads and
// a header.
std::optional<std::string> rawRead(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || bytes.size() > static_cast<std::size_t>(kMaxFileBytes) + 8192) {
            ::close(fd);
            if (n != 0)
                return std::nullopt;
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// The new bytes a complete journal of `target` holds.
std::optional<std::string_view> journalBytes(std::string_view journal, const std::string& target) {
    if (journal.substr(0, kMagic.size()) != kMagic)
        return std::nullopt;
    journal.remove_prefix(kMagic.size());
    auto line = [&journal]() -> std::optional<std::string_view> {
        auto end = journal.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        auto l = journal.substr(0, end);
        journal.remove_prefix(end + 1);
        return l;
    };
    auto name = line();
    auto sums = line();
    if (!name || !sums || *name != target)
        return std::nullopt;
    auto space = sums->find(' ');
    if (space == std::string_view::npos)
        return std::nullopt;
    std::size_t size = 0;
    std::uint64_t sum = 0;
    auto sizeText = sums->substr(0, space), sumText = sums->substr(space + 1);
    if (std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size).ptr !=
            sizeText.data() + sizeText.size() ||
        std::from_chars(sumText.data(), sumText.data() + sumText.size(), sum, 16).ptr !=
            sumText.data() + sumText.size())
        return std::nullopt;
    if (journal.size() != size || checksum(journal) != sum)
        return std::nullopt;
    return journal;
}

// The journals' names, made into `j` (whose room is kept from one call to the next).
void journalBesideInto(const std::string& path, std::string& j) {
    std::string_view all(path);
    auto slash = all.find_last_of('/');
    std::string_view folder = slash == std::string_view::npos ? std::string_view(".")
                              : slash == 0                    ? std::string_view("/")
                                                              : all.substr(0, slash);
    std::string_view base = slash == std::string_view::npos ? all : all.substr(slash + 1);
    j.assign(folder);
    j += "/.";
    j += base.substr(0, 180);
    j += ".vetrano-journal";
}

void journalInStateFolderInto(const std::string& path, std::string& j) {
    j.clear();
    if (!appendStateFolder(j, "journals"))
        return;
    char sum[17];
    auto end = std::to_chars(sum, sum + 16, checksum(path), 16).ptr;
    j += '/';
    j.append(sum, end);
    j += ".journal";
}

// A journal file made for this user alone, or -1. It is always a new file: whatever already has
// its name (a pipe, which would hold the open, a hard link to another file, another user's file)
// is left alone, and the journal goes to the other place.
int createJournal(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// The bytes written over the file, its end cut where they end.
bool overwrite(const std::string& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    bool ok = detail::writeAllTo(fd, bytes) &&
              ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && detail::sync(fd);
    return ::close(fd) == 0 && ok;
}

} // namespace

namespace detail {

bool writeAllTo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool sync(int fd) { return !g_syncing || ::fsync(fd) == 0; }

void syncFolderOf(const std::string& path) {
    if (!g_syncing)
        return;
    if (int dirFd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace detail

void setSyncing(bool on) { g_syncing = on; }

namespace journal {

std::string journalBeside(const std::string& path) {
    std::string j;
    journalBesideInto(path, j);
    return j;
}

std::string journalInStateFolder(const std::string& path) {
    std::string j;
    journalInStateFolderInto(path, j);
    return j;
}

void recover(const std::string& path) {
    // Both are looked for on every read and save: their names are made in room kept for them.
    thread_local std::string beside, inStateFolder;
    journalBesideInto(path, beside);
    journalInStateFolderInto(path, inStateFolder);
    for (const std::string* name : {&beside, &inStateFolder}) {
        const std::string& j = *name;
        struct stat st {};
        // Only a journal of this user's own is trusted with the file's bytes.
        if (j.empty() || ::lstat(j.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        auto content = rawRead(j);
        if (!content)
            continue;
        auto bytes = journalBytes(*content, path);
        if (bytes && !overwrite(path, *bytes))
            continue; // kept for a read that may write the file
        ::unlink(j.c_str());
    }
}

bool writeInPlace(const std::string& path, std::string_view bytes) {
    recover(path);
    std::string j = journalBeside(path);
    int fd = createJournal(j);
    if (fd < 0) {
        // A folder that takes no new file: the journal goes to the user's own state folder.
        j = journalInStateFolder(path);
        fd = j.empty() || !makeStateFolders(detail::folderOf(j)) ? -1 : createJournal(j);
    }
    if (fd >= 0) {
        std::string header = std::string(kMagic) + path + "\n" + std::to_string(bytes.size()) +
                             " " + hex(checksum(bytes)) + "\n";
        bool ok =
            detail::writeAllTo(fd, header) && detail::writeAllTo(fd, bytes) && detail::sync(fd);
        ok = ::close(fd) == 0 && ok;
        if (!ok) {
            ::unlink(j.c_str());
            return false;
        }
        detail::syncFolderOf(j);
    }
    // Without a place for a journal the file is still written, as an editor would.
    std::optional<std::string> old = fd >= 0 ? rawRead(path) : std::nullopt;
    bool ok = overwrite(path, bytes);
    if (!ok && old)
        (void)overwrite(path, *old);
    if (fd >= 0)
        ::unlink(j.c_str());
    return ok;
}

} // namespace journal

} // namespace vetrano::files
