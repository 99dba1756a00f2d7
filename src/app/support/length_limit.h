// SPDX-License-Identifier: GPL-3.0-or-later
// The typing limit of an edit box. It restricts typing only: a longer text that the program puts
// into the box is shown whole, and the user may shorten it but not lengthen it.
#pragma once

#include <QLineEdit>

namespace vetrano::app {

// Sets the limit and keeps it through the user's edits.
void limitTyping(QLineEdit* box, int limit);

// Puts a text into a box, whole, whatever its limit.
void showWhole(QLineEdit* box, const QString& text);

} // namespace vetrano::app
