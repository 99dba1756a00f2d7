// SPDX-License-Identifier: GPL-3.0-or-later
// Valve's KeyValues text, as Steam writes libraryfolders.vdf and appmanifest_*.acf: quoted or bare
// strings, nested blocks in braces, // comments. Garbled text is skipped, never fatal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vetrano::games {

struct KeyValue {
    std::string key;
    std::string value;              // empty for a block
    std::vector<KeyValue> children; // a block's entries
    bool block = false;
};

std::vector<KeyValue> parseKeyValues(std::string_view text);

// The first entry of that key, compared without regard to ASCII letter case; null when none.
const KeyValue* findKey(const std::vector<KeyValue>& entries, std::string_view key);

} // namespace vetrano::games
