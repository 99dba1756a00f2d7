// SPDX-License-Identifier: GPL-3.0-or-later
// The variables that today's game saves in config.cfg when it quits and sets again at start, after
// autoexec.cfg: a value for one of them in autoexec.cfg loses, one in userconfig.cfg wins.
#pragma once

#include <span>
#include <string_view>

namespace vetrano::config {

// Which games save the variable.
enum class SavedGame {
    Every,         // Half-Life and every mod
    CounterStrike, // Counter-Strike and Condition Zero only
    TeamFortress,  // Team Fortress Classic only
};

struct SavedVariable {
    std::string_view name; // as config.cfg writes it, in lower case
    SavedGame game;
};

// All of them, sorted by name.
std::span<const SavedVariable> savedVariables();

// The variable of that name (letter case aside), or nothing.
const SavedVariable* findSavedVariable(std::string_view name);

} // namespace vetrano::config
