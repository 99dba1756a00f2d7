// SPDX-License-Identifier: GPL-3.0-or-later
// The key-name list offered in every key box: the lines of my_binds.txt.
#pragma once

#include "common/status.h"

#include <string>
#include <string_view>
#include <vector>

namespace vetrano::keys {

// Lines end at CR, LF or CR LF; text after the last break is one more line; a NUL byte ends the
// text; nothing is trimmed.
std::vector<std::string> parseKeyNames(std::string_view bytes);

// Reads the list; a file that cannot be read is a failure naming its full path.
Result<std::vector<std::string>> readKeyNames(const std::string& path);

} // namespace vetrano::keys
