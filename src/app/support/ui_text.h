// SPDX-License-Identifier: GPL-3.0-or-later
// The window's texts in the player's language. The window's own texts are translated in the
// "Window" scope (Ui::tr, or QT_TRANSLATE_NOOP("Window", ...) where a table or a helper takes
// the text); the texts of the option tables in the "Options" scope.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace vetrano::app {

struct Ui {
    Q_DECLARE_TR_FUNCTIONS(Window)
};

// A text marked with QT_TRANSLATE_NOOP("Window", ...), translated where it is shown.
QString windowText(const char* text);
// A text of the option tables: a caption, a group title, a hint.
QString optionText(std::string_view text);

} // namespace vetrano::app
