// SPDX-License-Identifier: GPL-3.0-or-later
// Reading whole files and the program's one atomic write path.
#pragma once

#include "common/status.h"

#include <optional>
#include <string>
#include <string_view>

namespace vetrano::files {

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readAll(const std::string& path);

bool exists(const std::string& path);

// A regular file this user may read.
bool isReadableFile(const std::string& path);

// A file larger than the program reads: "The file <path> is too large to be <kind>"; nothing for
// any other file, missing ones included.
std::optional<std::string> tooLarge(const std::string& path, std::string_view kind);

// Writes the bytes to a temporary file beside the target and renames it over the target, so the
// target is either wholly replaced or left as it was. An existing file keeps its permissions; an
// existing read-only file is refused. Failure: "Unable to write to <path>".
Status writeAtomically(const std::string& path, std::string_view bytes);

} // namespace vetrano::files
