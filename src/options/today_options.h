// SPDX-License-Identifier: GPL-3.0-or-later
// The options of the "Today's game" page: the settings today's game has that the older pages
// lack. Every one starts "As the game has it" (empty), which writes nothing anywhere.
#pragma once

#include "options/catalogue.h"

#include <vector>

namespace vetrano::options {

// The page's entries, in the catalogue's order: its groups column by column.
std::vector<OptionSpec> todayOptions();

} // namespace vetrano::options
