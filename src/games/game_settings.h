// SPDX-License-Identifier: GPL-3.0-or-later
// The player's game as it starts: the mod folder's autoexec.cfg, config.cfg and userconfig.cfg
// read in the order the game runs them, with the files their `exec` lines name taken in where
// they stand. The files are only read.
#pragma once

#include "common/status.h"
#include "config/console_state.h"
#include "config/importer.h"
#include "options/options.h"

#include <string>
#include <string_view>
#include <vector>

namespace vetrano::games {

// The file "Apply to game" writes into the mod folder, run last from userconfig.cfg.
inline constexpr std::string_view kOwnConfig = "vetrano.cfg";

struct GameFiles {
    config::ConfigCommands config;    // the commands in the order the game runs them
    std::vector<std::string> read;    // the files read, by their names in the mod folder
    std::vector<std::string> skipped; // what was not read, and why: one note a file
    // The code page of each file read with bytes other than ASCII, which reads the same in any.
    std::vector<config::FileCodePage> codePages;
};

// Reads the game's files. A file runs once: an `exec` of a file already run is left out, and so is
// `exec vetrano.cfg` unless `withOwnFile`. An `exec` of a file the mod folder lacks stays as it is.
// A file that is no regular file, or one of the kernel's, is skipped with a note; one that cannot
// be read is an error.
Result<GameFiles> readGameFiles(const std::string& modFolder, bool withOwnFile);

// What the game holds once its files ran: the engine's own values of the pages' variables first.
config::ConsoleState gameState(const GameFiles& files);

// The game's settings over the options: the files imported, and each variable of the pages that
// they leave alone given the engine's own value.
config::ImportResult importGame(const GameFiles& files, options::Options& options);

} // namespace vetrano::games
