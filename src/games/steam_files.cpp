// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded reads of a Steam home's files.
#include "games/steam_files.h"

#include "common/plain_file.h"

#include <sys/stat.h>

namespace vetrano::games {

namespace {

// The file at a path whose links are all resolved: one that has become a link since is not
// followed.
std::optional<std::string> readReal(const std::string& real) {
    return files::readPlain(real, {kMaxSteamFileBytes, true, true}).bytes;
}

} // namespace

std::optional<std::string> readSteamFile(const std::string& path) {
    return files::readPlain(path, {kMaxSteamFileBytes, true}).bytes;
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
