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

} // namespace vetrano::cli
