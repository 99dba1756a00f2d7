// SPDX-License-Identifier: GPL-3.0-or-later
// "Save config" over a file this program did not write keeps the old one beside it as NAME.bak.
#pragma once

#include "common/status.h"

#include <optional>
#include <string>

namespace vetrano::config {

// Copies the file at `path` to NAME.bak beside it (replacing an older backup) when it exists and
// holds no footer block of this program, and names the copy; nothing when none was needed.
// `inside` as the write path takes it.
Result<std::optional<std::string>> keepOthersConfig(const std::string& path,
                                                    const std::string& inside);

// NAME.bak for NAME.cfg; NAME.bak for a NAME without an ending too.
std::string backupPath(const std::string& path);

} // namespace vetrano::config
