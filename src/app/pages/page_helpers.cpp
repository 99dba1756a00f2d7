// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the page builders.
#include "app/pages/pages.h"

#include <QPushButton>

namespace vetrano::app {

void setNavy(QWidget* w) { w->setStyleSheet(QStringLiteral("color: navy")); }
void setMaroon(QWidget* w) { w->setStyleSheet(QStringLiteral("color: maroon")); }

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    return named(new QPushButton(windowText(caption), parent), name);
}

std::pair<QGridLayout*, int> placeOf(QWidget* box) {
    auto* grid = static_cast<QGridLayout*>(box->parentWidget()->layout());
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(box), &row, &column, &rows, &columns);
    return {grid, row};
}

} // namespace vetrano::app
