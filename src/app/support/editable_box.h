// SPDX-License-Identifier: GPL-3.0-or-later
// An editable combo box made without its drop-down list.
#pragma once

class QComboBox;

namespace vetrano::app {

// Makes `box` editable as QComboBox::setEditable(true) does, with a line of the box's palette,
// but leaves its drop-down list (a list view in a frame of its own, with its scrollers) to be
// made when the box first needs it, as a box made editable that way makes it. setEditable, asked
// while the box is not editable yet, makes that list at once for a box that may never drop down.
void makeEditable(QComboBox* box);

} // namespace vetrano::app
