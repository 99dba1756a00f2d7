// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the game natively on Linux: through the Steam client of the library that holds the game
// folder, else through the game's hl.sh, else by handing runME.bat to the desktop.
#pragma once

#include "games/installations.h"

#include <optional>
#include <string>
#include <vector>

namespace vetrano::games {

struct GameCommand {
    enum class Way { Steam, Script, Document };
    Way way = Way::Document;
    std::string program;                // "steam", "flatpak", "snap" or "bash"; empty for Document
    std::vector<std::string> arguments; // after the program
    std::string workingFolder;          // the game folder
};

// The command for the launch line's switches (one argument each, as the line gives them).
// `found` is the list of installations, used to tell which Steam client owns the game folder.
GameCommand gameCommand(const std::vector<std::string>& switches, const std::string& gameFolder,
                        const std::vector<Installation>& found);

// The switches as today's Linux engine knows them: -win becomes -window, -nointro -novid.
std::vector<std::string> nativeSwitches(const std::vector<std::string>& switches);

// Steam's app id for a mod folder name; 70 (Half-Life) for one it does not know.
int appIdOf(std::string_view mod);

// The command as one line, as the error box and the log show it.
std::string describe(const GameCommand& command);

// The program's full path found in a PATH list, or nothing.
std::optional<std::string> findOnPath(const std::string& program, std::string_view pathList);

} // namespace vetrano::games
