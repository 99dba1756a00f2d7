// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded, non-blocking reads of regular files.
#include "common/plain_file.h"

#include "common/large_pages.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace vetrano::files {

namespace {

bool under(std::string_view real, std::string_view folder) {
    return real.substr(0, folder.size()) == folder &&
           (real.size() == folder.size() || real[folder.size()] == '/');
}

PlainRead unread(Unread why, std::string real = {}) {
    PlainRead r;
    r.why = why;
    r.real = std::move(real);
    return r;
}

// A file that was opened but could not be read to its end: it is there, and must not be taken
// for a missing one (a save would write a new file over it).
PlainRead unreadFound(Unread why) {
    PlainRead r = unread(why);
    r.found = true;
    return r;
}

Unread fromErrno(int error) { return error == ENOENT ? Unread::Missing : Unread::Failed; }

} // namespace

bool inKernelFolder(std::string_view real) {
    if (under(real, "/dev/shm") && real.size() > 8)
        return false;
    return under(real, "/proc") || under(real, "/sys") || under(real, "/dev");
}

namespace {

// The file opened as the rule says, or why not; `size` is what a look at it found.
struct Opened {
    int fd = -1;
    std::size_t size = 0;
    PlainRead refused;
};

Opened openPlain(const std::string& path, const ReadRule& rule) {
    Opened o;
    std::string target = path;
    if (rule.outsideKernel && !rule.resolved) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved) {
            o.refused = unread(fromErrno(errno));
            return o;
        }
        target = resolved;
        std::free(resolved);
    }
    if (rule.outsideKernel && inKernelFolder(target)) {
        o.refused = unread(Unread::KernelFile, target);
        o.refused.found = true;
        return o;
    }
    // A look before the open: opening a device may itself do something.
    bool follow = !rule.outsideKernel && !rule.resolved;
    struct stat st {};
    if ((follow ? ::stat(target.c_str(), &st) : ::lstat(target.c_str(), &st)) != 0) {
        o.refused = unread(fromErrno(errno));
        return o;
    }
    o.refused.found = true;
    if (!S_ISREG(st.st_mode)) {
        o.refused.why = Unread::NotRegular;
        return o;
    }
    if (static_cast<unsigned long long>(st.st_size) > rule.maxBytes) {
        o.refused.why = Unread::TooLarge;
        return o;
    }
    int fd = ::open(target.c_str(),
                    O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        o.refused.why = fromErrno(errno);
        return o;
    }
    // The file may have been swapped since the look.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        o.refused.why = Unread::NotRegular;
        return o;
    }
    o.fd = fd;
    o.size = static_cast<std::size_t>(st.st_size);
    return o;
}

// One read, again while a signal cuts it short: the bytes read, 0 at the end, below 0 on failure.
ssize_t readOn(int fd, char* data, std::size_t room) {
    while (true) {
        ssize_t n = ::read(fd, data, room);
        if (n < 0 && errno == EINTR)
            continue;
        return n;
    }
}

} // namespace

namespace {

// Reads the opened file to its end and closes it: room(have) tells where the next read goes once
// `have` bytes are read, took(bytes) sees each read. A failed read, or more bytes than the rule
// lets in, ends it with that reason. A read that stops short once the file's size is read has
// found the end: no further read is asked for.
template <class Room, class Took>
std::optional<Unread> readToEnd(const Opened& o, const ReadRule& rule, Room room, Took took) {
    std::optional<Unread> why;
    std::size_t have = 0;
    while (true) {
        std::span<char> into = room(have);
        ssize_t n = readOn(o.fd, into.data(), into.size());
        if (n < 0) {
            why = Unread::Failed;
            break;
        }
        if (n == 0)
            break;
        have += static_cast<std::size_t>(n);
        if (have > rule.maxBytes) {
            why = Unread::TooLarge;
            break;
        }
        took(std::string_view(into.data(), static_cast<std::size_t>(n)));
        if (have == o.size && static_cast<std::size_t>(n) < into.size())
            break;
    }
    ::close(o.fd);
    return why;
}

} // namespace

namespace {

// Reads the opened file whole, as readPlain does.
PlainRead readOpened(const Opened& o, const ReadRule& rule) {
    // One read of the size the file has, then on to the end in case it grew meanwhile; the spare
    // byte lets the read that finds the end need no larger buffer.
    std::string bytes;
    memory::reserveLarge(bytes, o.size + 1);
    bytes.resize(o.size + 1);
    std::size_t filled = 0;
    auto room = [&](std::size_t have) {
        if (have == bytes.size())
            bytes.resize(bytes.size() + 65536);
        return std::span<char>(bytes.data() + have, bytes.size() - have);
    };
    if (auto why = readToEnd(o, rule, room, [&](std::string_view read) { filled += read.size(); }))
        return unreadFound(*why);
    bytes.resize(filled);
    PlainRead r;
    r.bytes = std::move(bytes);
    return r;
}

} // namespace

PlainRead readPlain(const std::string& path, const ReadRule& rule) {
    Opened o = openPlain(path, rule);
    if (o.fd < 0)
        return o.refused;
    return readOpened(o, rule);
}

MappedRead mapPlain(const std::string& path, const ReadRule& rule) {
    Opened o = openPlain(path, rule);
    MappedRead m;
    m.found = o.refused.found;
    if (o.fd < 0) {
        m.why = o.refused.why;
        return m;
    }
    // A file of a stretch or less is read: mapped, none of it would be let go.
    if (o.size > PassedBytes::kStretch) {
        if (auto mapped = FileBytes::map(o.fd, o.size)) {
            m.bytes = std::move(mapped);
            return m;
        }
    }
    // Read as readPlain reads it, from the file already opened.
    PlainRead read = readOpened(o, rule);
    if (!read.bytes) {
        m.why = read.why;
        return m;
    }
    m.bytes.emplace(std::move(*read.bytes));
    return m;
}

PlainRead readPlainBlocks(const std::string& path, const ReadRule& rule,
                          const std::function<void(std::string_view)>& take,
                          std::size_t blockBytes) {
    Opened o = openPlain(path, rule);
    if (o.fd < 0)
        return o.refused;
    std::string block(std::max<std::size_t>(blockBytes, 1), '\0');
    auto room = [&](std::size_t) { return std::span<char>(block.data(), block.size()); };
    if (auto why = readToEnd(o, rule, room, take))
        return unreadFound(*why);
    PlainRead r;
    r.bytes = std::string();
    return r;
}

} // namespace vetrano::files
