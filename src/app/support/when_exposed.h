// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for a window to be on the screen: its first exposure, and the paint that comes with it.
// The program's start-up benchmark ends the window there, and its bare yardstick the same way.
#pragma once

#include <functional>

class QWidget;

namespace vetrano::app {

// Runs `then` once the window has been exposed (and so painted), at once if it has been.
void whenExposed(QWidget& window, std::function<void()> then);

} // namespace vetrano::app
