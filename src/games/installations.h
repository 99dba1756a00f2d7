// SPDX-License-Identifier: GPL-3.0-or-later
// The Half-Life installations of this user: the Steam roots, every library they name, the game
// folder in each library, and the mods of each game folder.
#pragma once

#include <string>
#include <vector>

namespace vetrano::games {

enum class SteamKind { Native, Flatpak, Snap };

struct Mod {
    std::string folder; // full path
    std::string name;   // the folder's own name: valve, cstrike, ...
    std::string title;  // what liblist.gam calls it, or the name
};

struct Installation {
    std::string gameFolder; // full path, links resolved
    std::string steamRoot;  // the root whose libraries hold it
    SteamKind kind = SteamKind::Native;
    std::vector<Mod> mods; // valve first, then by name
};

// Where to look: the user's home and data folder.
struct SteamHome {
    std::string home;
    std::string dataHome; // $XDG_DATA_HOME, or empty for ~/.local/share
    static SteamHome fromEnvironment();
};

// Missing, unreadable or garbled files are skipped; no Steam gives an empty list. A file passed
// over for its size (a list of libraries, a manifest, a liblist.gam), and a list of more
// libraries than are looked at, is told in `notes`, one sentence each.
std::vector<Installation> findInstallations(const SteamHome& where,
                                            std::vector<std::string>* notes = nullptr);

// The Steam roots that findInstallations looks in, as paths under the home.
std::vector<std::string> steamRootsLookedAt(const SteamHome& where);

// The mods of one game folder: the sub-folders holding a liblist.gam. A liblist.gam passed over
// for its size is told in `notes`.
std::vector<Mod> findMods(const std::string& gameFolder, std::vector<std::string>* notes = nullptr);

// The title that a liblist.gam text gives in its `game "..."` line; empty when none.
std::string libListTitle(std::string_view text);

} // namespace vetrano::games
