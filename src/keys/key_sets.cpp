// SPDX-License-Identifier: GPL-3.0-or-later
// The key set table, in the order the rows are applied.
#include "keys/key_sets.h"

#include <array>

namespace vetrano::keys {

namespace {
// Holds one fixed table and hands it out as a read-only view, valid for the whole run. Each row
// pairs a text and an enabled state per set: the first fifteen are filled only for Counter-Strike,
// while "quit" is filled only for Half-Life, with F9.
constexpr std::array<KeySetRow, 16> kRows = {{
    {"slot6", "6", true, "", false},
    {"slot7", "7", true, "", false},
    {"slot8", "8", true, "", false},
    {"slot9", "9", true, "", false},
    {"slot0", "0", true, "", false},
    {"ammo1", "n", true, "", false},
    {"ammo2", "m", true, "", false},
    {"buygun", "b", true, "", false},
    {"buyequip", "o", true, "", false},
    {"briefing", ";", true, "", false},
    {"nvision", "i", true, "", false},
    {"radio1", "h", true, "", false},
    {"radio2", "j", true, "", false},
    {"radio3", "k", true, "", false},
    {"selteam", "l", true, "", false},
    {"quit", "", false, "F9", true},
}};
} // namespace

std::span<const KeySetRow> keySetRows() { return kRows; }

} // namespace vetrano::keys
