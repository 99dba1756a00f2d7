// SPDX-License-Identifier: GPL-3.0-or-later
// A key box: an editable drop-down of key names. A name longer than the box has room for is shown
// cut in the middle (KP_…ARROW) while the box is not being typed in, and whole in its hint.
#pragma once

class QComboBox;
class QString;
class QWidget;

namespace vetrano::app {

QComboBox* makeKeyBox(QWidget* parent);

// What the key box shows while it is not being typed in.
QString shownKeyName(const QComboBox* box);

} // namespace vetrano::app
