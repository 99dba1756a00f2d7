// SPDX-License-Identifier: GPL-3.0-or-later
// Enter on a focused push button presses it, as Space does: players who come from Windows expect
// it, and Qt does it only for the default buttons of a dialog.
#pragma once

namespace vetrano::app {

// Makes it so for every window of the program; once per run, however often it is called.
void pressButtonsWithEnter();

} // namespace vetrano::app
