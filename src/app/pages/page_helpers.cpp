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

} // namespace vetrano::app
