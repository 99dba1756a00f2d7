// SPDX-License-Identifier: GPL-3.0-or-later
// The command line that runs without a display: --make-config and --launch-line.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vetrano::cli {

// Runs a headless command. Returns the exit code, or nothing when the arguments name no headless
// command (the window is then started with them).
std::optional<int> runHeadless(const std::vector<std::string>& args, std::ostream& out,
                               std::ostream& err);

std::string usage();

// Sets the language of the messages from the system's locale, or from "--lang ru" or
// "--lang en", which it takes out of the arguments. A message when --lang has no such value.
std::optional<std::string> takeLanguage(std::vector<std::string>& args);

} // namespace vetrano::cli
