// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the four config sections: which option gives which console line.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vetrano::config {

enum class RowKind {
    State,      // pair or check box: `variable` with onValue or offValue
    Text,       // `variable` with the box's text
    Level,      // `variable` with the track bar position
    RenderMode, // `variable` with the texture mode of the checked method
    BareWhenOn, // the bare line `variable` when on; nothing when off
    OmitEmpty,  // like Text, but no line for an empty box
    Password,   // like Text; an empty box first receives the no-password placeholder
    GameType,   // onValue or offValue as the variable, always with "1"
    WhenSet,    // `variable` with the control's value; no line while it is as the game has it
};

struct SettingRow {
    std::string_view option;
    RowKind kind;
    std::string_view variable;
    std::string_view onValue = {};
    std::string_view offValue = {};
};

struct BindRow {
    std::string_view key;
    std::string_view command;
    std::string_view counterStrikeCommand = {}; // when it differs under "Counter-Strike keys"
};

std::span<const SettingRow> optimizationRows();
std::span<const BindRow> bindRows();
std::span<const SettingRow> mouseRows();
std::span<const SettingRow> multiplayerRows();
std::span<const SettingRow> todayRows();

// The rows of every section that writes settings, in the order the config writes them.
std::vector<const SettingRow*> settingRows();

// The option a setting row writes, by index into optionSpecs().
int optionOf(const SettingRow& row);
// The key box of the bind row.
int keyOf(const BindRow& row);

// The texture mode each rendering method sets.
std::string_view textureMode(std::string_view method);

} // namespace vetrano::config
