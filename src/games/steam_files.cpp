// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded reads of a Steam home's files.
#include "games/steam_files.h"

#include "common/plain_file.h"

#include <sys/stat.h>

namespace vetrano::games {

namespace {

// The file at a path whose links are all resolved: one that has become a link since is not
// followed.
files::PlainRead readReal(const std::string& real) {
    return files::readPlain(real, {kMaxSteamFileBytes, true, true});
}

} // namespace

std::optional<std::string> readSteamFile(const std::string& path) {
    return readSteamFileAt(path).bytes;
}

files::PlainRead readSteamFileAt(const std::string& path) {
    return files::readPlain(path, {kMaxSteamFileBytes, true});
}

files::PlainRead readSteamFileIn(const std::string& realFolder, std::string_view name) {
    std::string path = realFolder + "/" + std::string(name);
    struct stat st {};
    files::PlainRead none;
    if (::lstat(path.c_str(), &st) != 0) {
        none.why = files::Unread::Missing;
        return none;
    }
    if (S_ISLNK(st.st_mode))
        return readSteamFileAt(path);
    if (!S_ISREG(st.st_mode)) {
        none.why = files::Unread::NotRegular;
        return none;
    }
    return readReal(path);
}

} // namespace vetrano::games
