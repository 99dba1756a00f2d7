// SPDX-License-Identifier: GPL-3.0-or-later
// What the console does to the text of the config as a file, beyond what each command means:
// where it stops reading, lines it joins, commands it cuts, values it splits into words, and
// commands that run from a comment or from inside a value.
#pragma once

#include "config/config_check.h"

#include <string_view>
#include <vector>

namespace vetrano::config {

// The findings of one line's text (its number is 1-based).
void checkLineText(std::size_t number, std::string_view line, std::vector<Finding>& out);

// The finding of an unquoted argument the console splits into words of its own (2,5 or
// John:Doe) in a variable's value or a bind, for the command's text; nothing when none.
void checkSplitWords(std::size_t number, std::string_view command, std::vector<Finding>& out);

// The line holding the first NUL character, which ends what the game reads of the file, with its
// finding; lines.size() when there is none.
std::size_t checkEndOfText(const std::vector<std::string_view>& lines, std::vector<Finding>& out);

// A note on the line where the file, as saved, passes the game's command buffer.
void checkFileSize(const std::vector<std::string_view>& lines, std::vector<Finding>& out);

} // namespace vetrano::config
