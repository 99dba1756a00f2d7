// SPDX-License-Identifier: GPL-3.0-or-later
// What the "Today's game" page does besides holding values: the network values today's servers
// expect, and the crosshair colour as the colour chooser takes it.
#pragma once

#include "options/options.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vetrano::options {

// "Today's usual values": rate 100000, 102 updates, interpolation 0.01, and 105 commands a second
// in "Update rate" of the "Server / Network" page.
void setUsualNetworkValues(Options& options);

using Colour = std::array<int, 3>;

// "R G B", three whole numbers from 0 to 255 between blanks, as the game reads the crosshair
// colour; nothing for any other text.
std::optional<Colour> colourOf(std::string_view text);
std::string colourText(const Colour& colour);

} // namespace vetrano::options
