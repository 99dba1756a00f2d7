// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the game natively on Linux: through the Steam client of the library that holds the game
// folder, else through the game's hl.sh, else by handing runME.bat to the desktop. The one place
// that turns the launch line's switches into the command that starts the game.
#pragma once

#include "common/status.h"
#include "games/installations.h"

#include <optional>
#include <string>
#include <vector>

namespace vetrano::games {

// Where the game is started from.
struct StartPlace {
    std::string gameFolder;
    std::string modFolder;           // the stored mod folder; may be empty
    std::vector<Installation> found; // tells which Steam client owns the game folder
    std::string searchPath;          // PATH: where steam, flatpak, snap and bash are looked for
};

// $PATH, or the system's folders when it is not set.
std::string searchPathFromEnvironment();

struct GameCommand {
    enum class Way { Steam, Script, Document };
    Way way = Way::Document;
    std::string program;                // "steam", "flatpak", "snap" or "bash"; empty for Document
    std::vector<std::string> arguments; // after the program
    std::string workingFolder;          // the game folder
    // hl.sh of a game in a Steam library whose client is not on PATH: Steam must be running.
    bool steamMissing = false;
    // What the player should know of the start: a mod given by -game that the game folder lacks.
    std::string note = {};
};

// The command for the launch line's switches (one argument each, as the line gives them), or a
// refusal when the mod folder's name cannot be given to the game, or when the stored mod folder
// that would name the mod no longer exists.
Result<GameCommand> gameCommand(const std::vector<std::string>& switches,
                                                       const StartPlace& place);

// The mod the game starts: the value of the switches' -game when not empty, else the name of the
// mod folder when it lies in the game folder and is not valve; empty for Half-Life itself.
std::string modToStart(const std::vector<std::string>& switches, const std::string& gameFolder,
                       const std::string& modFolder);

// The switches as today's Linux engine knows them: -win becomes -window, -nointro -novid, and the
// switches it ignores (with their values) are left out.
std::vector<std::string> nativeSwitches(const std::vector<std::string>& switches);

// Steam's app id for a mod folder name; 70 (Half-Life) for one it does not know.
int appIdOf(std::string_view mod);

// The command as one line, as the error box and the log show it.
std::string describe(const GameCommand& command);

// The program's full path found in a PATH list, or nothing. Relative entries of the list (an
// empty one is the current folder) are never used.
std::optional<std::string> findOnPath(const std::string& program, std::string_view pathList);

// The PATH list less its relative entries, which the window's process and the programs it starts
// then never look in: the desktop's opener is found by Qt, not by findOnPath.
std::string withoutRelativeEntries(std::string_view pathList);

} // namespace vetrano::games
