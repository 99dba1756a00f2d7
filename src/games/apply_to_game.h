// SPDX-License-Identifier: GPL-3.0-or-later
// "Read game settings" and "Apply to game" on a mod folder, for the window and the command line.
#pragma once

#include "common/status.h"
#include "config/game_diff.h"
#include "config/importer.h"
#include "options/options.h"

#include <string>
#include <vector>

namespace vetrano::games {

// What a read of the game's settings did, and the files it read.
struct SettingsRead {
    config::ImportResult result;
    std::vector<std::string> read;
};

// The game as it starts, this program's vetrano.cfg included, over the options (which should hold
// the start values).
Result<SettingsRead> readGameSettings(const std::string& modFolder, options::Options& options);

// The base "Apply to game" compares with: the game's settings without this program's own file.
Status readGameBase(const std::string& modFolder, options::Options& base);

// What `current` changes in the game against `base`, or against the game's settings read now when
// `base` is null; both against the game without this program's own file. The notes on the files
// skipped go into `skipped` when it is given.
Result<std::vector<config::GameChange>> changesForGame(const std::string& modFolder,
                                                       options::Options* base,
                                                       options::Options& current, bool withScript,
                                                       std::vector<std::string>* skipped = nullptr);

// Writes <mod>/vetrano.cfg with the changes and makes userconfig.cfg run it last, taking out the
// lines that run the configs named in `without`; neither file may be a link out of the game folder.
Status applyToGame(const std::string& gameFolder, const std::string& modFolder,
                   const std::vector<config::GameChange>& changes,
                   const std::vector<std::string>& without);

// What a read read: "Read autoexec.cfg, config.cfg: 12 lines were set on the pages, ...".
std::string readNote(const std::vector<std::string>& read, const config::ImportResult& result);
std::string nothingToApply();
// That userconfig.cfg also runs a whole config this program saved.
std::string savedConfigNote(const std::string& name);

} // namespace vetrano::games
