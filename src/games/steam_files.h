// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the small text files of a Steam home (libraryfolders.vdf, appmanifest_*.acf,
// liblist.gam), which anyone can link to anything: only regular files, never under /proc, /sys or
// /dev (but for the memory files of /dev/shm), opened without blocking, and no larger than such a
// file ever is.
#pragma once

#include "common/plain_file.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vetrano::games {

// A real one holds a few kilobytes.
inline constexpr std::size_t kMaxSteamFileBytes = 1 << 20;

// The file's bytes, or nothing for a missing, special or larger file.
std::optional<std::string> readSteamFile(const std::string& path);
// The same, saying why when there are no bytes.
files::PlainRead readSteamFileAt(const std::string& path);

// The same for the file `name` (one plain name) of a folder whose links are resolved: only a link
// there is resolved again. Without bytes the result says why.
files::PlainRead readSteamFileIn(const std::string& realFolder, std::string_view name);

} // namespace vetrano::games
