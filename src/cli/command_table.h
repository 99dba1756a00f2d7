// SPDX-License-Identifier: GPL-3.0-or-later
// Every command word and option of the command line, one row each. The usage lines and --help are
// made from this table; the bash completion file and the parser are checked against it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vetrano::cli {

struct CommandWord {
    std::string_view word;      // "--make-config"; empty for the start of the window
    std::string_view alias;     // another spelling ("-h"), or empty
    std::string_view arguments; // what the usage line shows after the word
    std::string_view options;   // a command's options, blank-separated; --lang goes with any
    std::string_view endings;   // the endings of the files its argument names, blank-separated
    std::string_view help;      // one line for --help, marked for translation
};

// The commands in the order of the usage lines: the window first.
std::span<const CommandWord> commands();
// The options, each with the value it takes as its arguments.
std::span<const CommandWord> options();

// The command row of a first argument (its word or alias), or nothing.
const CommandWord* findCommand(std::string_view word);

// "usage: vetrano ..." with one line per command, in the chosen language.
std::string usageLines();
// The usage lines, then a line on each command and option in the chosen language.
std::string helpText();

} // namespace vetrano::cli
