// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own state folder: where the program keeps what cannot go beside a file whose folder
// takes no new file (the journal of an in-place write, the backup of another program's config).
#pragma once

#include <string>
#include <string_view>

namespace vetrano::files {

// $XDG_STATE_HOME/vetrano/WHAT, else ~/.local/state/vetrano/WHAT; empty when neither names an
// absolute path. Nothing is made.
std::string stateFolder(std::string_view what);
// The same appended to `out`; false, and nothing appended, when there is none.
bool appendStateFolder(std::string& out, std::string_view what);

// Makes the folder and each one above it that is missing, for this user alone. False when one
// could not be made.
bool makeStateFolders(const std::string& folder);

} // namespace vetrano::files
