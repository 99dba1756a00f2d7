// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of a preferences file (*.vtr): every section and key in writing order, with the
// option each key holds and how it is read back.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vetrano::prefs {

enum class EntryKind {
    Pair,       // two-state option: "1" when the radio checked at start is checked
    Text,       // the box's text
    RenderMode, // the name of the checked rendering method
    KeySet,     // "true" under "Counter-Strike keys"; no key under "Half-Life keys"
    KeyBox,     // a key action's text
    Level,      // the track bar position
    Flag,       // a check box
    Forward,    // "Forward sensitivity": its text as an integer
    Strafe,     // "Mouse strafe": written under m_strafe, then replaced by the sensitivity text
    LookStrafe, // "Mouse strafe" under a key of its own
    Script,     // the user script: StrNum and str1...
    WhenSet,    // the value; no key while it is as the game has it
};

struct Entry {
    std::string_view section;
    std::string_view key;
    EntryKind kind;
    std::string_view option = {}; // option or key action identifier; key when empty
    std::optional<std::string_view> fallback = {}; // reader default other than the start value
    bool writeOnly = false;
    bool keepsText = false; // reading defaults to the box's current text
};

std::span<const Entry> layout();

} // namespace vetrano::prefs
