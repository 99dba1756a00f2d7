// SPDX-License-Identifier: GPL-3.0-or-later
// The two default key sets: the sixteen key boxes that "Half-Life keys" and "Counter-Strike keys"
// fill, enable and disable. The other key boxes are never touched by a key set.
#pragma once

#include <span>
#include <string_view>

namespace vetrano::keys {

struct KeySetRow {
    std::string_view key; // key action identifier
    std::string_view counterStrike;
    bool counterStrikeEnabled;
    std::string_view halfLife;
    bool halfLifeEnabled;
};

std::span<const KeySetRow> keySetRows();

} // namespace vetrano::keys
