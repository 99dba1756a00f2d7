// SPDX-License-Identifier: GPL-3.0-or-later
// File reading and atomic replacement on POSIX systems.
#include "common/files.h"
#include "common/translate.h"

#include "common/large_pages.h"
#include "common/limits.h"
#include "common/write_journal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vetrano::files {

namespace {
std::string resolvedTarget(const std::string& path);
}

PlainRead readFile(const std::string& path, bool outsideKernel) {
    journal::recover(resolvedTarget(path));
    return readPlain(path, {static_cast<std::size_t>(kMaxFileBytes), outsideKernel});
}

MappedRead mapFile(const std::string& path) {
    journal::recover(resolvedTarget(path));
    return mapPlain(path, {static_cast<std::size_t>(kMaxFileBytes)});
}

std::optional<std::string> readAll(const std::string& path) { return readFile(path).bytes; }

std::optional<bool> holdsText(const std::string& path, std::string_view text) {
    journal::recover(resolvedTarget(path));
    const ReadRule rule{static_cast<std::size_t>(kMaxFileBytes)};
    if (text.empty()) { // in every file that reads
        auto read = readPlainBlocks(path, rule, [](std::string_view) {});
        return read.bytes ? std::optional<bool>(true) : std::nullopt;
    }
    // The text may lie across two blocks: the last bytes of the one before are looked at with
    // the first of the next.
    const std::size_t seam = text.size() - 1;
    std::string last;
    bool found = false;
    auto read = readPlainBlocks(path, rule, [&](std::string_view block) {
        if (found)
            return;
        last.append(block.substr(0, seam));
        found = last.find(text) != std::string::npos || block.find(text) != std::string_view::npos;
        if (block.size() >= seam)
            last.assign(block.substr(block.size() - seam));
        else if (last.size() > seam)
            last.erase(0, last.size() - seam);
    });
    if (!read.bytes)
        return std::nullopt;
    return found;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

Status checkFound(const std::string& path) {
    if (exists(path))
        return {};
    return Status::failure(
        i18n::localFill("Messages", QT_TRANSLATE_NOOP("Messages", "File not found: %1"), {path}));
}

bool isReadableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), R_OK) == 0;
}

Status checkSize(const std::string& path, std::string_view kind) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= kMaxFileBytes)
        return {};
    return tooLarge(path, kind);
}

Status tooLarge(const std::string& path, std::string_view kind) {
    return Status::failure(i18n::localFill(
        "Messages", QT_TRANSLATE_NOOP("Messages", "The file %1 is too large to be %2"),
        {path, i18n::local("Messages", kind)}));
}

Status whyUnread(const std::string& path, const PlainRead& read, std::string_view kind) {
    if (read.why == Unread::TooLarge)
        return tooLarge(path, kind);
    return Status::failure(
        i18n::localFill("Messages", QT_TRANSLATE_NOOP("Messages", "Unable to read %1"), {path}));
}

Result<std::string> readWhole(const std::string& path, std::string_view kind) {
    auto read = readFile(path);
    if (!read.bytes)
        return whyUnread(path, read, kind);
    return std::move(*read.bytes);
}

bool fitsToReadBack(std::size_t lines, std::size_t bytes) {
    return lines <= static_cast<std::size_t>(kMaxCountFromFile) &&
           bytes <= static_cast<std::size_t>(kMaxFileBytes);
}

Status checkReadBack(const std::string& source, std::size_t lines, std::size_t bytes,
                     std::string_view kind) {
    if (lines > static_cast<std::size_t>(kMaxCountFromFile))
        return Status::failure(i18n::localFill(
            "Messages",
            QT_TRANSLATE_NOOP("Messages", "%1 would give %2 %3, more than the %4 that a file of "
                                          "this program can be read back with: nothing was "
                                          "changed"),
            {source, std::to_string(lines), i18n::local("Messages", kind),
             std::to_string(kMaxCountFromFile)}));
    if (bytes > static_cast<std::size_t>(kMaxFileBytes))
        return Status::failure(i18n::localFill(
            "Messages",
            QT_TRANSLATE_NOOP("Messages", "%1 would give a file of %2 bytes, more than the %3 "
                                          "that this program reads: nothing was changed"),
            {source, std::to_string(bytes), std::to_string(kMaxFileBytes)}));
    return {};
}

namespace {

Status refused(const std::string& path) {
    return Status::failure(i18n::localFill(
        "Messages", QT_TRANSLATE_NOOP("Messages", "Unable to write to %1"), {path}));
}

mode_t newFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

using detail::baseOf;
using detail::folderOf;

// A link is followed, so that the file it points to is replaced and the link stays a link; a
// dangling link names the file to create.
std::string resolvedTarget(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size())
            return current;
        target.resize(static_cast<std::size_t>(n));
        current = target.front() == '/' ? target : folderOf(current) + "/" + target;
    }
    return current;
}

// The temporary file's name: hidden, after its target and the writing process, so that a save
// that was killed can be recognised and tidied away by the next save.
std::string temporaryPrefix(const std::string& path) {
    std::string base = baseOf(path).substr(0, 180);
    return "." + base + ".vetrano-";
}

void removeLeftovers(const std::string& path) {
    std::string folder = folderOf(path), prefix = temporaryPrefix(path);
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    // The names are read into room on the stack: a save costs no listing's allocation.
    alignas(dirent64) unsigned char names[8192];
    ssize_t got = 0;
    for (ssize_t at = 0;;) {
        if (at >= got) {
            got = ::getdents64(dir, names, sizeof names);
            if (got <= 0)
                break;
            at = 0;
        }
        const auto* e = reinterpret_cast<const dirent64*>(names + at);
        at += e->d_reclen;
        std::string_view name(e->d_name);
        if (name.substr(0, prefix.size()) != prefix)
            continue;
        std::string_view rest = name.substr(prefix.size());
        auto dash = rest.find('-');
        long pid = 0;
        if (dash == std::string_view::npos || dash == 0 ||
            !std::all_of(rest.begin(), rest.begin() + static_cast<long>(dash),
                         [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        pid = std::strtol(std::string(rest.substr(0, dash)).c_str(), nullptr, 10);
        if (pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
            errno == ESRCH)
            ::unlinkat(dir, e->d_name, 0);
    }
    ::close(dir);
}

// Writes over the file itself: for a file whose folder may not be written, for a file with other
// hard links, which a rename would split from them, and for a file whose owner a new file could
// not keep.
Status writeInPlace(const std::string& path, const std::string& requested,
                    const std::function<void(ByteSink&)>& produce) {
    std::string bytes;
    StringSink sink(bytes);
    produce(sink);
    return journal::writeInPlace(path, bytes) ? Status() : refused(requested);
}

// The temporary file of a write: small pieces are gathered into blocks, large ones written as
// they are. The block takes room as the pieces come: a small file costs no block's room.
class FileSink final : public ByteSink {
public:
    explicit FileSink(int fd) : m_fd(fd) {}
    void append(std::string_view bytes) override {
        if (m_block.size() + bytes.size() <= kBlock) {
            if (m_block.capacity() < kFirstRoom)
                m_block.reserve(std::min(kBlock, std::max(kFirstRoom, bytes.size())));
            m_block += bytes;
            return;
        }
        flush();
        if (bytes.size() < kBlock)
            m_block += bytes;
        else
            m_ok = m_ok && detail::writeAllTo(m_fd, bytes);
    }
    void restart() override {
        m_block.clear();
        m_ok = m_ok && ::lseek(m_fd, 0, SEEK_SET) == 0 && ::ftruncate(m_fd, 0) == 0;
    }
    // Whether every byte was written.
    bool finish() {
        flush();
        return m_ok;
    }

private:
    static constexpr std::size_t kBlock = 1 << 16;
    static constexpr std::size_t kFirstRoom = 1 << 12;
    void flush() {
        m_ok = m_ok && detail::writeAllTo(m_fd, m_block);
        m_block.clear();
    }
    int m_fd;
    bool m_ok = true;
    std::string m_block;
};

std::string realPath(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return {};
    std::string out(real);
    std::free(real);
    return out;
}

bool within(const std::string& real, const std::string& folder) {
    return !real.empty() && !folder.empty() &&
           (real == folder || folder == "/" ||
            (real.size() > folder.size() && real.compare(0, folder.size(), folder) == 0 &&
             real[folder.size()] == '/'));
}

// A link in the game's folder that points out of it, or to nothing: the refusal naming both.
std::optional<Status> leavingLink(const std::string& requested, const std::string& target,
                                  const std::string& inside) {
    struct stat st {};
    if (inside.empty() || ::lstat(requested.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return std::nullopt;
    std::string real = realPath(requested);
    if (real.empty())
        return Status::failure(i18n::localFill(
            "Messages",
            QT_TRANSLATE_NOOP("Messages", "%1 is a link to %2, which does not exist: nothing was "
                                          "written"),
            {requested, std::filesystem::path(target).lexically_normal().string()}));
    if (within(real, realPath(inside)))
        return std::nullopt;
    return Status::failure(i18n::localFill(
        "Messages",
        QT_TRANSLATE_NOOP("Messages",
                          "%1 is a link to %2, outside the game folder: nothing was written"),
        {requested, real}));
}

} // namespace

std::string folderHolding(const std::string& path, std::initializer_list<std::string> folders) {
    std::string folder = realPath(folderOf(path));
    for (const auto& f : folders) {
        if (!f.empty() && within(folder, realPath(f)))
            return f;
    }
    return {};
}

Status checkTarget(const std::string& path, const std::string& inside) {
    if (inside.empty())
        return {}; // no folder to stay in: nothing to resolve
    if (auto refusal = leavingLink(path, resolvedTarget(path), inside))
        return *refusal;
    return {};
}

Status writeAtomically(const std::string& requested, std::string_view bytes,
                       const std::string& inside) {
    return writeAtomically(
        requested, [bytes](ByteSink& out) { out.append(bytes); }, inside);
}

Status writeAtomically(const std::string& requested,
                       const std::function<void(ByteSink&)>& produce, const std::string& inside) {
    if (requested.empty())
        return refused(requested);
    const std::string path = resolvedTarget(requested);
    if (auto refusal = leavingLink(requested, path, inside))
        return *refusal;
    journal::recover(path);
    struct stat st {};
    bool existed = ::stat(path.c_str(), &st) == 0;
    mode_t mode = existed ? 0 : newFileMode();
    if (existed) {
        // Refuse a read-only file even where the file system would let us replace it (root).
        if (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0 ||
            ::access(path.c_str(), W_OK) != 0)
            return refused(requested);
        mode = st.st_mode & 07777;
        if (st.st_nlink > 1)
            return writeInPlace(path, requested, produce);
    }
    removeLeftovers(path);
    std::string temp =
        folderOf(path) + "/" + temporaryPrefix(path) + std::to_string(::getpid()) + "-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        // A folder we may not write in: a file we may write is saved in place, as editors do.
        if (existed && (errno == EACCES || errno == EPERM))
            return writeInPlace(path, requested, produce);
        return refused(requested);
    }
    // The owner and group stay; where the writer may not keep them (another user's file in a
    // folder the writer may write), the file is written in place, so that it stays theirs.
    if (existed && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
        ::fchown(fd, st.st_uid, st.st_gid) != 0) {
        ::close(fd);
        ::unlink(temp.c_str());
        return writeInPlace(path, requested, produce);
    }
    FileSink sink(fd);
    try {
        produce(sink);
    } catch (...) { // the bytes could not all be made (no memory): nothing is left behind
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    bool ok = sink.finish() && ::fchmod(fd, mode) == 0;
    ok = ok && detail::sync(fd);
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return refused(requested);
    }
    detail::syncFolderOf(path);
    return {};
}

} // namespace vetrano::files
