// SPDX-License-Identifier: GPL-3.0-or-later
// Console-safe line forms. The game's console has no escape inside quotes, counts quotes to find
// where a command ends and runs what follows a ';' even on a comment line, and reads the file as
// C text, so values lose what would change the command (quotes, control characters), and lines
// are kept within what the console takes.
#pragma once

#include <string>
#include <string_view>

namespace vetrano::config {

inline constexpr std::size_t kMaxConsoleLine = 1023;

struct SafeLine {
    std::string line;
    bool shortened = false; // a value lost characters
    bool cut = false;       // some of them because the line was too long for the console
};

// What a line made in place lost, as SafeLine tells it.
struct LineLoss {
    bool shortened = false;
    bool cut = false;
};

// variable "value"
SafeLine settingLine(std::string_view variable, std::string_view value);
// bind "key" "command"
SafeLine bindLine(std::string_view key, std::string_view command);
// The same lines appended to `out`.
LineLoss appendSettingLine(std::string& out, std::string_view variable, std::string_view value);
LineLoss appendBindLine(std::string& out, std::string_view key, std::string_view command);
// Whether those lines would lose characters, told without making them.
bool settingLineShortens(std::string_view variable, std::string_view value);
bool bindLineShortens(std::string_view key, std::string_view command);
// "// +> " and the author
SafeLine authorLine(std::string_view author);
// A line of the user script as it stands, but for the control characters the game cannot read
// (a NUL ends the file for it); its length is the user's business.
SafeLine scriptLine(std::string_view line);
// Whether scriptLine() gives the line as it stands, told without making it.
bool scriptLineKeptWhole(std::string_view line);
// Appends the line as scriptLine() makes it, and its CR LF; whether it lost characters.
bool appendScriptLine(std::string& out, std::string_view line);

} // namespace vetrano::config
