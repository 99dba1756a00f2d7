// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the window: the toolkit, the application title, the main window and its event loop.
#pragma once

#include "common/translate.h"

class QApplication;
class QCoreApplication;

namespace vetrano::app {

// The look every window of the program shares.
void applyAppearance(QApplication& app);

// The window's language: its translators and Qt's own, and the language of the core's messages.
void applyLanguage(QCoreApplication& app, i18n::Language language);

int runWindow(int argc, char** argv);

} // namespace vetrano::app
