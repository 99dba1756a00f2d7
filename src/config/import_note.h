// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of the note an import gives besides its counts, in the program's language.
#pragma once

#include "common/code_page.h"

#include <string>
#include <string_view>
#include <vector>

namespace vetrano::config {

// "Read as Windows-1252."
std::string readAsNote(codepage::CodePage codePage);

// Files read together, each in its own code page. When the pages differ, the note names each:
// "Read config.cfg as Windows-1252, userconfig.cfg as Windows-1251."; when they agree (or there
// is one file, or none), it is empty and readAsNote says it.
struct FileCodePage {
    std::string file;
    codepage::CodePage codePage;
};
std::string readEachAsNote(const std::vector<FileCodePage>& files);

// Lines an import leaves out, each for its reason.
enum class LeftOut {
    FirstUnbindall, // the config made begins with its own
    ExecUserconfig, // the game runs userconfig.cfg itself
    GameHeader,     // the two comments the game writes at the top of config.cfg
    OwnHeadings,    // the section headings and the footer of a config this program made
    AfterNul,       // the game reads a config no further than a NUL byte
};
std::string leftOutNote(LeftOut what);

// A key action whose box took one key while binds of other keys to it stayed in the script:
// "Fire: ENTER; MOUSE1 kept in the script". `boxKey` is empty when the box took none; `kept` is
// the keys joined by ", ".
std::string keptKeysNote(std::string_view action, std::string_view boxKey, std::string_view kept);

} // namespace vetrano::config
