// SPDX-License-Identifier: GPL-3.0-or-later
// The values today's engine and game give the variables of the pages before any config runs, so
// that a variable the game's files leave alone shows what the game has.
#pragma once

#include <span>
#include <string_view>

namespace vetrano::config {

struct EngineDefault {
    std::string_view variable;
    std::string_view value;
};

std::span<const EngineDefault> engineDefaults();

} // namespace vetrano::config
