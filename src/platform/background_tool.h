// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop tool started in the background and left to itself.
#pragma once

#include <string>

namespace vetrano::platform {

// Starts `program` with the one argument and returns at once: nothing waits for it, its input
// and output are /dev/null, and it is no child of this program. False when the start itself
// could not be made.
bool startInBackground(const std::string& program, const std::string& argument);

} // namespace vetrano::platform
