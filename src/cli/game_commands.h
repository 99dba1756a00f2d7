// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's game commands: --read-game, --game-diff and --apply-to-game, on the stored
// mod folder.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vetrano::cli {

// Runs a game command. Returns the exit code, or nothing when the arguments name none.
std::optional<int> runGameCommand(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err);

} // namespace vetrano::cli
