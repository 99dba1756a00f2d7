// SPDX-License-Identifier: GPL-3.0-or-later
// Placing the program's small windows over the main window.
#pragma once

class QWidget;

namespace vetrano::app {

// Centres the window's frame over the other window's frame, title bars included, and again once
// the window manager has framed it.
void centreOver(QWidget* window, const QWidget* over);

} // namespace vetrano::app
