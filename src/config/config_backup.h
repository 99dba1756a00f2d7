// SPDX-License-Identifier: GPL-3.0-or-later
// "Save config", from the window and the command line: a file this program did not write is kept
// beside it as NAME.bak, and a file in the game's folders never follows a link out of them.
#pragma once

#include "common/status.h"

#include <optional>
#include <string>
#include <string_view>

namespace vetrano::config {

// Copies the file at `path` to NAME.bak beside it (replacing an older backup) when it exists and
// holds no footer block of this program, and names the copy; nothing when none was needed. Where
// no file can be made beside it, the copy goes to the user's state folder. `inside` as the write
// path takes it.
Result<std::optional<std::string>> keepOthersConfig(const std::string& path,
                                                    const std::string& inside);

// Writes the config's bytes at `path`. A file in the game folder or the mod folder that is a link
// out of them, or to nothing, is refused before anything is written, the backup too; another
// program's file is kept first (see keepOthersConfig). The backup made, if any.
Result<std::optional<std::string>> saveConfig(const std::string& path, std::string_view bytes,
                                              const std::string& gameFolder,
                                              const std::string& modFolder);

// "NAME.cfg was not written by Vetrano: the old file is kept as NAME.bak.", the backup's whole
// path when it lies elsewhere.
std::string backupNote(const std::string& path, const std::string& backup);

// NAME.bak for NAME.cfg; NAME.bak for a NAME without an ending too.
std::string backupPath(const std::string& path);

} // namespace vetrano::config
