// SPDX-License-Identifier: GPL-3.0-or-later
// The default commands and scripts libraries in the player's language.
#pragma once

#include "common/translate.h"

#include <string>
#include <string_view>
#include <vector>

namespace vetrano::scripts {

inline constexpr std::string_view kDefaultCommands = "commands.hlc";
inline constexpr std::string_view kDefaultScripts = "scripts.vtrc";

// The data files to look for, in order: the copy in the player's language first
// ("commands.ru.hlc"), then the English one it translates.
std::vector<std::string> defaultLibraryNames(std::string_view englishName, i18n::Language language);

} // namespace vetrano::scripts
