// SPDX-License-Identifier: GPL-3.0-or-later
// The launch line: hl.exe with the engine switches of the command-line page, as runME.bat holds it.
#pragma once

#include "common/status.h"

#include "options/options.h"

#include <optional>
#include <string>
#include <vector>

namespace vetrano::launch {

struct LaunchLine {
    std::string line;
    // The switches after "hl.exe", one argument each, the values of -game and -gldrv unquoted.
    std::vector<std::string> arguments;
};

// The line, or a refusal when a value box that goes into it holds a character that a batch line
// takes as syntax (& | < > ^ % " or a line break).
Result<LaunchLine> buildLaunchLine(const options::Options& options);

// Why a text cannot be one folder or driver name for the game: a "-" or "+" first (`atStart`),
// or a blank, a tab, another control character or a double quote in it. Nothing when it can.
struct NameFault {
    char what;
    bool atStart;
};
std::optional<NameFault> nameFault(std::string_view name);

// A character as messages name it: "a blank", "a tab", "the character '&'"; the second takes
// a character of more than one byte too.
std::string describeCharacter(char c);
std::string describeCharacter(std::string_view character);

// The switch a check box adds, without its value; for the video mode pair, the one its `on` or
// other button adds. Empty for an option that adds none.
std::string_view switchOf(std::string_view flag, bool on = true);

// Whether the switch is followed by a value of its own (-game cstrike).
bool takesValue(std::string_view switchText);

// The file's bytes: the line and CR LF.
std::string batchFileBytes(const std::string& line);

} // namespace vetrano::launch
