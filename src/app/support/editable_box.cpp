// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/editable_box.h"

#include <QComboBox>
#include <QLineEdit>

namespace vetrano::app {

// Setting a line edit is what makes the box editable; a box that already is keeps its line.
void makeEditable(QComboBox* box) {
    if (box->isEditable())
        return;
    auto* line = new QLineEdit(box);
    line->setPalette(box->palette());
    box->setLineEdit(line);
}

} // namespace vetrano::app
