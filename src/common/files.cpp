// File reading and atomic replacement on POSIX systems.
#include "common/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vetrano::files {

std::optional<std::string> readAll(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(out).str();
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

namespace {

Status refused(const std::string& path) {
    return Status::failure(formatMessage("Unable to write to %s", path));
}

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

mode_t newFileMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A link is followed, so that the file it points to is replaced and the link stays a link.
std::string resolvedTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string target(real);
    ::free(real);
    return target;
}

} // namespace

Status writeAtomically(const std::string& requested, std::string_view bytes) {
    if (requested.empty())
        return refused(requested);
    const std::string path = resolvedTarget(requested);
    mode_t mode = newFileMode();
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        // Refuse a read-only file even where the file system would let us replace it (root).
        if (!S_ISREG(st.st_mode) || (st.st_mode & S_IWUSR) == 0 ||
            ::access(path.c_str(), W_OK) != 0)
            return refused(requested);
        mode = st.st_mode & 07777;
    }
    auto slash = path.find_last_of('/');
    std::string temp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
                       ".vetrano-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return refused(requested);
    bool ok = writeAllTo(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return refused(requested);
    }
    return {};
}

} // namespace vetrano::files
