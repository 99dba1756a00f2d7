// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the page builders.
#include "app/pages/pages.h"

#include <QPalette>
#include <QPushButton>

namespace vetrano::app {

namespace {

// The text in that colour in every state, as a style sheet's "color" gives it, by the palette:
// a style sheet would style the whole widget through a style of its own, at its every polish and
// paint.
void setTextColour(QWidget* w, QColor colour) {
    QPalette palette = w->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    w->setPalette(palette);
}

} // namespace

void setNavy(QWidget* w) { setTextColour(w, QColor(0x00, 0x00, 0x80)); }
void setMaroon(QWidget* w) { setTextColour(w, QColor(0x80, 0x00, 0x00)); }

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
