// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers shared by the page builders.
#include "app/pages.h"

#include "app/ui_text.h"

#include <QPushButton>

namespace vetrano::app {

// Turns source text into translated text under two contexts, Window and Options, and gives the
// page builders their buttons and text colours.
QString windowText(const char* text) { return QCoreApplication::translate("Window", text); }

QString optionText(std::string_view text) {
    if (text.empty())
        return {};
    // A view need not end in a null, which translate needs, so a terminated copy is made for the
    // call.
    return QCoreApplication::translate("Options", std::string(text).c_str());
}

void setNavy(QWidget* w) { w->setStyleSheet(QStringLiteral("color: navy")); }
void setMaroon(QWidget* w) { w->setStyleSheet(QStringLiteral("color: maroon")); }

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    return named(new QPushButton(windowText(caption), parent), name);
}

} // namespace vetrano::app
