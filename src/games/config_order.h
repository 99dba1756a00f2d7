// SPDX-License-Identifier: GPL-3.0-or-later
// Making the player's changes run last: the game runs config.cfg (the settings it saved at its
// last quit) after autoexec.cfg, and userconfig.cfg last, also each time its key menu closes, so
// the line `exec vetrano.cfg` at the end of the mod's userconfig.cfg gives "Apply to game" the last
// word.
#pragma once

#include "common/status.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vetrano::games {

// The names NAME.cfg that lines `exec NAME.cfg` of userconfig.cfg run where the file the game
// finds (in the mod folder, the game folder or its valve folder) is a whole config this program
// saved.
std::vector<std::string> savedConfigRuns(const std::string& gameFolder,
                                         const std::string& modFolder);

// The text with `exec vetrano.cfg` as its last line and no other line that runs it or one of
// `without`; every other byte kept. The line follows an LF and ends with the text's line end (CR LF
// for a new file).
std::string withOwnConfigLast(std::string_view text, const std::vector<std::string>& without = {});

// Makes <mod>/userconfig.cfg so, creating it when missing, under a lock on the mod folder. A file
// holding a NUL byte is refused: the game reads no further. A userconfig.cfg that is a link out of
// the game folder (out of the mod folder when that is not in the game folder) or to nothing is
// refused.
Status runOwnConfigLast(const std::string& modFolder, const std::vector<std::string>& without = {},
                        const std::string& gameFolder = {});

// What runOwnConfigLast writes, or why it refuses, before anything is written: the new bytes of
// userconfig.cfg, or nothing when it needs no change. The caller holds the mod folder's lock.
Result<std::optional<std::string>> ownConfigLastText(const std::string& modFolder,
                                                     const std::vector<std::string>& without,
                                                     const std::string& gameFolder);

// The folder a file written into the mod folder must stay inside.
std::string gameBoundary(const std::string& path, const std::string& gameFolder,
                         const std::string& modFolder);

std::string userConfigPath(const std::string& modFolder);

} // namespace vetrano::games
