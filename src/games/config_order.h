// SPDX-License-Identifier: GPL-3.0-or-later
// Making a saved config win over the game's own config.cfg: the game runs config.cfg (the settings
// it saved at its last quit) after autoexec.cfg, and userconfig.cfg last, so a line
// `exec NAME.cfg` at the end of the mod's userconfig.cfg lets the saved config have the last word.
#pragma once

#include "common/status.h"

#include <optional>
#include <string>
#include <string_view>

namespace vetrano::games {

// The file name NAME.cfg that userconfig.cfg should run after a config was saved at `saved`, or
// nothing when there is nothing to offer: no mod folder, a name the game's exec refuses, a file
// the game would not find, the game's own config.cfg or userconfig.cfg, or a userconfig.cfg that
// already runs it.
std::optional<std::string> execOffer(const std::string& saved, const std::string& gameFolder,
                                     const std::string& modFolder);

// Whether the console text holds `exec NAME` (letter case ignored).
bool runsConfig(std::string_view consoleText, std::string_view name);

// The text with `exec NAME` added as its last line, in the text's own line ends (CR LF when it
// has none); every other byte kept.
std::string withExecLine(std::string_view text, std::string_view name);

// Adds the line to <mod>/userconfig.cfg, creating it when missing, atomically; a userconfig.cfg
// that is a link out of the game folder (out of the mod folder when that is not in the game
// folder) or to nothing is refused.
Status addExecLine(const std::string& modFolder, std::string_view name,
                   const std::string& gameFolder = {});

std::string userConfigPath(const std::string& modFolder);

} // namespace vetrano::games
