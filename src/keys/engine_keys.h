// SPDX-License-Identifier: GPL-3.0-or-later
// The key names the game's bind takes.
#pragma once

#include <string_view>

namespace vetrano::keys {

enum class KeyName {
    Valid,
    UpperCaseLetter, // taken as it stands, but the game only ever sends lower-case letters
    Unknown,         // the game answers "isn't a valid key" and binds nothing
};

// A one-character name is taken as that character; a longer one is looked up in the game's
// table without regard to letter case.
KeyName classifyKeyName(std::string_view name);

// The name the game means: letter case aside for the longer names, so that "mouse1" and
// "MOUSE1" are one key and "w" and "W" are two.
bool sameKey(std::string_view a, std::string_view b);

} // namespace vetrano::keys
