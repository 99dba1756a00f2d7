// SPDX-License-Identifier: GPL-3.0-or-later
// The command line read with CLI11, each command by the options and the file its row of the command
// table gives: the language of the messages, then what the rest asks for, or its mistake.
#pragma once

#include "cli/command_table.h"
#include "common/status.h"

#include <optional>
#include <string>
#include <vector>

namespace vetrano::cli {

// Sets the language of the messages from the system's locale, or from "--lang ru" or
// "--lang en" anywhere among the arguments, which it takes out of them. Fails when --lang has no
// such value.
Status takeLanguage(std::vector<std::string>& args);

// What the arguments (after takeLanguage) ask for.
struct CommandLine {
    enum class Kind { Window, Help, Version, Command, Mistake };
    Kind kind = Kind::Window;
    Request request = {};     // a command's
    std::string mistake = {}; // what is wrong, in the chosen language
};
CommandLine readCommandLine(const std::vector<std::string>& args);

} // namespace vetrano::cli
