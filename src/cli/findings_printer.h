// SPDX-License-Identifier: GPL-3.0-or-later
// The findings of the config check as the command line prints them.
#pragma once

#include "config/config_check.h"

#include <ostream>
#include <string_view>
#include <vector>

namespace vetrano::cli {

// Each finding as "line N: TEXT" with its verdict and note under it, `lines` being the config's
// lines; written a block at a time, as a long config has a finding on nearly every line.
void printFindings(const std::vector<config::Finding>& findings,
                   const std::vector<std::string_view>& lines, std::ostream& out);

} // namespace vetrano::cli
