// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's game commands: --read-game, --game-diff and --apply-to-game, on the stored
// mod folder.
#pragma once

#include "cli/command_table.h"

#include <optional>
#include <ostream>

namespace vetrano::cli {

// Runs a game command. Returns the exit code, or nothing when the request is for another command.
std::optional<int> runGameCommand(const Request& r, std::ostream& out, std::ostream& err);

} // namespace vetrano::cli
