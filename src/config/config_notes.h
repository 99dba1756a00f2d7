// SPDX-License-Identifier: GPL-3.0-or-later
// What today's game does with each console variable and command the config can hold: one row
// per name, read by the check, the viewer and the command line.
#pragma once

#include <optional>
#include <string_view>

namespace vetrano::config {

// What a line does in today's game, and the findings of the check beyond single lines.
enum class Verdict {
    Works,        // works as written; the note tells something worth knowing
    Saved,        // the game saves it in config.cfg and sets it again at start
    Forced,       // the engine or the game overrides it
    ServerOnly,   // matters only for a server the player hosts
    ServerCode,   // a setting of the game's server code, unknown until a map runs
    NoEffect,     // a known name that does nothing
    Unknown,      // no such name in today's game
    Range,        // the value is clamped or means something else
    BoundTwice,   // a key bound again later: the earlier bind never fires
    NeverFires,   // a key name the game's bind does not take, or one it never sends
    ConsoleSplit, // a line the console would split or cut
};

// The verdict's name as the check prints it: "unknown today", "saved by the game", ...
std::string_view verdictName(Verdict verdict);

struct Note {
    Verdict verdict;
    std::string_view text; // in the player's words; what works today where something does
};

// The note of a variable or command (letter case aside) set to `value`, or nothing. A value the
// game clamps or reads otherwise has a note of its own; `fpsOverride` tells whether the config
// also sets fps_override 1, which lifts the frame-rate cap.
std::optional<Note> noteOf(std::string_view name, std::string_view value = {},
                           bool fpsOverride = false);

// The note of a key bound to `command`: for the key itself (ESCAPE, the console keys) or for
// the command, its first word or the whole ("quit confirm"); the Counter-Strike key-set commands
// among them. Nothing when neither has one.
std::optional<Note> bindNote(std::string_view key, std::string_view command);

} // namespace vetrano::config
