// SPDX-License-Identifier: GPL-3.0-or-later
// The state folder's place and its making.
#include "common/state_folder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace vetrano::files {

// Works out a folder path from the XDG_STATE_HOME and HOME environment variables, touching no
// disk, and makes such a folder chain with mkdir as a separate step.
std::string stateFolder(std::string_view what) {
    std::string folder;
    appendStateFolder(folder, what);
    return folder;
}

bool appendStateFolder(std::string& out, std::string_view what) {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // A value that is empty or relative counts as unset, so HOME is tried next.
    if (state && *state == '/') {
        out += state;
        out += "/vetrano/";
    } else if (home && *home == '/') {
        out += home;
        out += "/.local/state/vetrano/";
    } else {
        return false;
    }
    out += what;
    return true;
}

bool makeStateFolders(const std::string& folder) {
    // Parents come first: /a/b makes /a, then /a/b. Starting at 1 skips the leading slash.
    for (std::size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/')
            continue;
        std::string part = folder.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

} // namespace vetrano::files
