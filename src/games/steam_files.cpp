// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded reads of a Steam home's files.
#include "games/steam_files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace vetrano::games {

namespace {

bool under(std::string_view real, std::string_view folder) {
    return real.substr(0, folder.size()) == folder &&
           (real.size() == folder.size() || real[folder.size()] == '/');
}

// The kernel's own file systems, whose "files" may block a read for ever or never end; /dev/shm
// is memory that holds plain files.
bool inKernelFolder(std::string_view real) {
    if (under(real, "/dev/shm") && real.size() > 8)
        return false;
    return under(real, "/proc") || under(real, "/sys") || under(real, "/dev");
}

// The file at a path whose links are all resolved: one that has become a link since is not
// followed.
std::optional<std::string> readReal(const std::string& real) {
    if (inKernelFolder(real))
        return std::nullopt;
    int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_size <= static_cast<off_t>(kMaxSteamFileBytes)) {
        bytes.emplace();
        std::array<char, 16384> buffer;
        while (true) {
            ssize_t n = ::read(fd, buffer.data(), buffer.size());
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 || bytes->size() + static_cast<std::size_t>(n) > kMaxSteamFileBytes) {
                bytes.reset();
                break;
            }
            if (n == 0)
                break;
            bytes->append(buffer.data(), static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace

std::optional<std::string> readSteamFile(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return std::nullopt;
    std::string real(resolved);
    std::free(resolved);
    return readReal(real);
}

std::optional<std::string> readSteamFileIn(const std::string& realFolder, std::string_view name) {
    std::string path = realFolder + "/" + std::string(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return std::nullopt;
    if (S_ISLNK(st.st_mode))
        return readSteamFile(path);
    return S_ISREG(st.st_mode) ? readReal(path) : std::nullopt;
}

} // namespace vetrano::games
