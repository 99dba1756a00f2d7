// SPDX-License-Identifier: GPL-3.0-or-later
// What "Apply to game" puts into the game: of what the player changed on the pages and in the
// script since their base, the lines whose effect differs from what the game already has.
#pragma once

#include "config/console_state.h"
#include "options/options.h"

#include <string>
#include <vector>

namespace vetrano::config {

struct GameChange {
    enum class Kind { Variable, Bind, Unbind, Alias, Command };
    Kind kind;
    std::string name;      // the variable, the key, the alias; the command as it stands
    std::string gameValue; // the game's value, bound command or alias text; empty for none
    std::string newValue;  // the new one; empty for an unbound key and for a command
    std::string line;      // the console line that makes the change
};

// The changes, in the order the config made from `current` makes them. The configs of both
// option sets are made (with the user script when `withScript`) and run as the console runs them;
// a key is unbound only where the player emptied the box of an action that the key runs in the
// game.
std::vector<GameChange> gameChanges(options::Options& base, options::Options& current,
                                    const ConsoleState& game, bool withScript);

// The change's first field: a variable's name, "bind KEY", "alias NAME", or the command.
std::string changeSubject(const GameChange& change);

// The change in the player's words: "Mouse sensitivity: 5 → 4", "Key MOUSE2: +attack2 → +zoom".
std::string describeChange(const GameChange& change);

// The text of vetrano.cfg: a comment saying who wrote it and when (`when`), then the lines.
std::string ownConfigText(const std::vector<GameChange>& changes, std::string_view when);

} // namespace vetrano::config
