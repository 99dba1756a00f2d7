// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded, non-blocking reads of regular files.
#include "common/plain_file.h"

#include "common/large_pages.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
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

Unread fromErrno(int error) { return error == ENOENT ? Unread::Missing : Unread::Failed; }

} // namespace

bool inKernelFolder(std::string_view real) {
    if (under(real, "/dev/shm") && real.size() > 8)
        return false;
    return under(real, "/proc") || under(real, "/sys") || under(real, "/dev");
}

PlainRead readPlain(const std::string& path, const ReadRule& rule) {
    std::string target = path;
    if (rule.outsideKernel && !rule.resolved) {
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved)
            return unread(fromErrno(errno));
        target = resolved;
        std::free(resolved);
    }
    if (rule.outsideKernel && inKernelFolder(target))
        return unread(Unread::KernelFile, target);
    // A look before the open: opening a device may itself do something.
    bool follow = !rule.outsideKernel && !rule.resolved;
    struct stat st {};
    if ((follow ? ::stat(target.c_str(), &st) : ::lstat(target.c_str(), &st)) != 0)
        return unread(fromErrno(errno));
    if (!S_ISREG(st.st_mode))
        return unread(Unread::NotRegular);
    if (static_cast<unsigned long long>(st.st_size) > rule.maxBytes)
        return unread(Unread::TooLarge);
    int fd = ::open(target.c_str(),
                    O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (fd < 0)
        return unread(fromErrno(errno));
    // The file may have been swapped since the look.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return unread(Unread::NotRegular);
    }
    // One read of the size the file has, then on to the end in case it grew meanwhile; the spare
    // byte lets the read that finds the end need no larger buffer.
    std::string bytes;
    std::size_t size = static_cast<std::size_t>(st.st_size) + 1;
    memory::reserveLarge(bytes, size);
    bytes.resize(size);
    std::size_t have = 0;
    while (true) {
        if (have == bytes.size())
            bytes.resize(bytes.size() + 65536);
        ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return unread(Unread::Failed);
        }
        if (n == 0)
            break;
        have += static_cast<std::size_t>(n);
        if (have > rule.maxBytes) {
            ::close(fd);
            return unread(Unread::TooLarge);
        }
    }
    ::close(fd);
    bytes.resize(have);
    PlainRead r;
    r.bytes = std::move(bytes);
    return r;
}

} // namespace vetrano::files
