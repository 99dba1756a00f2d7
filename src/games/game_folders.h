// SPDX-License-Identifier: GPL-3.0-or-later
// What makes a folder a game folder or a mod folder, and which mod folder an installation chosen
// whole is set up with.
#pragma once

#include "games/installations.h"

#include <optional>
#include <string>

namespace vetrano::games {

// Whether the folder holds the game: hl_linux, hl.sh, hl.exe or a valve folder.
bool looksLikeGameFolder(const std::string& folder);

// The name of a mod folder that lies in the game folder itself (links resolved), or nothing.
std::optional<std::string> modNameIn(const std::string& modFolder, const std::string& gameFolder);

// Whether two paths name the same folder (links resolved).
bool sameFolder(const std::string& a, const std::string& b);

enum class FolderKind { Game, Mod };

enum class FolderVerdict {
    Fine,
    NotAFolder,  // no such folder
    SameAsOther, // the mod folder and the game folder would be one folder
    NotAGame,    // no hl_linux, hl.sh, hl.exe or valve folder in it
    NoLibList,   // a mod folder without liblist.gam
    OutsideGame, // a mod folder that does not lie in the game folder
};

// What storing `folder` as the game or mod folder would give, the other folder being `other`
// (empty when not set). NotAFolder and SameAsOther refuse it; the rest only ask.
FolderVerdict checkFolder(FolderKind kind, const std::string& folder, const std::string& other);

// The mod folder an installation chosen whole is set up with: valve, or cstrike where it is the
// only other mod; empty when it has neither.
std::string defaultModFolder(const Installation& install);

} // namespace vetrano::games
