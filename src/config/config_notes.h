// SPDX-License-Identifier: GPL-3.0-or-later
// What today's game does with each console variable and command the config can hold: one row
// per name, read by the check, the viewer and the command line.
#pragma once

#include <optional>
#include <string>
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
    ConsoleSplit, // a line the console would split, cut or join, or a command it runs unasked
    SetAgain,     // a variable set again by a later line of the script: this value never holds
    Loop,         // an exec that runs this config again from within itself
};
// How many verdicts there are: Loop is the last.
inline constexpr std::size_t kVerdicts = static_cast<std::size_t>(Verdict::Loop) + 1;

// The verdict's name as the check prints it: "unknown today", "saved by the game", ...
std::string_view verdictName(Verdict verdict);

struct Note {
    Verdict verdict;
    std::string text; // in the player's words, not repeating the verdict's name
};

// What the check knows of the game and of the rest of the config.
struct NoteContext {
    bool counterStrike = false; // the config is for Counter-Strike (or Condition Zero)
    bool fpsOverride = false;   // the config also sets fps_override 1, which lifts the frame cap
};

// The note of a variable or command (letter case aside), or nothing. Every variable the game
// saves in config.cfg gets "saved by the game", unless the game forces it.
std::optional<Note> noteOf(std::string_view name, const NoteContext& context = {});

// The note of a value the game clamps, caps or reads otherwise, beside the variable's own.
std::optional<Note> valueNoteOf(std::string_view name, std::string_view value,
                                const NoteContext& context = {});

// Whether some value of the variable gets a note of its own from valueNoteOf.
bool hasValueRule(std::string_view name);

// The note of a key bound to `command`: for the key itself (ESCAPE, the console keys) or for
// the command, its first word or the whole ("quit confirm"); the Counter-Strike key-set commands
// among them. Nothing when neither has one.
std::optional<Note> bindNote(std::string_view key, std::string_view command);

// Whether the command is one of Counter-Strike's own (buy, radio1, ...), which a config binds only
// for Counter-Strike.
bool isCounterStrikeCommand(std::string_view command);

// Whether the game knows the name as a variable: one it saves, or one of the rows.
bool isKnownVariable(std::string_view name);

} // namespace vetrano::config
