// SPDX-License-Identifier: GPL-3.0-or-later
// The lines the script composer adds to the user script.
#pragma once

#include <string>
#include <string_view>

namespace vetrano::scripts {

// bind "key" "action", the texts as typed.
std::string bindLine(std::string_view key, std::string_view action);
// alias "name" "script line", the texts as typed.
std::string aliasLine(std::string_view name, std::string_view body);

} // namespace vetrano::scripts
