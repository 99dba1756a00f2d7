// Starting the window: the toolkit, the application title, the main window and its event loop.
#pragma once

class QApplication;

namespace vetrano::app {

// The look every window of the program shares.
void applyAppearance(QApplication& app);

int runWindow(int argc, char** argv);

} // namespace vetrano::app
