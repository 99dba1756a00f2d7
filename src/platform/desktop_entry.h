// SPDX-License-Identifier: GPL-3.0-or-later
// The freedesktop side of the file types, without Qt: how a desktop entry's Exec key names this
// program, which program an entry starts, and whether the system already has an entry for this
// program, so that the user's home needs none.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::platform {

// The Exec value that opens a file with the program: the path as it stands, quoted only where it
// holds a blank or a character the desktop entry format reserves, then " %f".
std::string execValue(std::string_view program);

// The program that an entry's Exec key starts (its first word, unquoted and unescaped; the word
// after "env"), or nothing.
std::optional<std::string> execProgram(std::string_view entry);

// The system's data folders as the desktop reads them: $XDG_DATA_DIRS, or its default.
std::vector<std::string> systemDataFolders(const char* xdgDataDirs);

// The first system-wide entry named `desktopId` (in a data folder's applications/) whose Exec
// starts the same file as `program`, its name looked up in `pathList` as the desktop looks it up.
std::optional<std::string> systemEntryFor(const std::string& program, std::string_view desktopId,
                                          const std::vector<std::string>& dataFolders,
                                          std::string_view pathList);

} // namespace vetrano::platform
