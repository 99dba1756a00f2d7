// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user store of the game folder and the mod folder (HalfLifePath and MODPath): INI text in
// $XDG_CONFIG_HOME/Corvane/Vetrano.conf, read by the window and the command line alike.
#pragma once

#include "common/status.h"

#include <optional>
#include <string>
#include <string_view>

namespace vetrano::games {

inline constexpr std::string_view kHalfLifePath = "HalfLifePath";
inline constexpr std::string_view kModPath = "MODPath";

// The store's path from $XDG_CONFIG_HOME (or ~/.config).
std::string folderStorePath();

// The stored value; nothing when absent.
std::optional<std::string> readStoredFolder(const std::string& store, std::string_view name);

// Whether a folder can be stored: the store's lines cannot hold a line break, so a folder whose
// name has one is refused, naming it, rather than kept as another folder's name.
Status checkStorableFolder(std::string_view folder);

// Writes one value, creating the store's folder when needed; a value checkStorableFolder refuses
// is not written.
Status writeStoredFolder(const std::string& store, std::string_view name, std::string_view value);

// The stored game or mod folder that holds `path`'s folder, or empty: the folder a file the
// command line writes there must stay inside (the `inside` of files::writeAtomically).
std::string storedFolderHolding(const std::string& path);

// Whether the command line may write `path`: a file it writes into the stored game or mod folder
// follows no link out of that folder, nor one to nothing (the refusal names where it points).
Status checkStoredGameTarget(const std::string& path);

} // namespace vetrano::games
