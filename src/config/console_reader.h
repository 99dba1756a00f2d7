// SPDX-License-Identifier: GPL-3.0-or-later
// Console text read the way the game reads a config: commands end at a line end (LF; a lone CR is
// a blank) or at a `;` outside quotes; arguments split at blanks; a quoted argument runs to the
// next `"` or the end of the command; `//` at the start of an argument ends the command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vetrano::config {

struct ConsoleCommand {
    std::size_t line = 0;           // 1-based line of the text
    std::string text;               // the command as it stood, without its `;` or line end
    std::vector<std::string> words; // its arguments; empty for a blank line or a comment
};

std::vector<ConsoleCommand> readConsoleText(std::string_view text);

// The text's lines as the game reads them: LF ends a line, and the CR before it goes with it; a
// lone CR ends none and is a blank to the game, so it becomes one. `loneCarriageReturns`, when
// given, receives how many there were.
std::vector<std::string> consoleLines(std::string_view text,
                                      std::size_t* loneCarriageReturns = nullptr);

// The arguments of one command's text.
std::vector<std::string> consoleWords(std::string_view command);

// Whether two command or file names are the same for the game (ASCII letter case ignored).
bool sameConsoleName(std::string_view a, std::string_view b);

} // namespace vetrano::config
