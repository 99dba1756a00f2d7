// SPDX-License-Identifier: GPL-3.0-or-later
// The window program. The `vetrano` command starts it with "--program PATH" first, naming itself,
// so that the desktop is given the command rather than this program.
#include "app/application.h"

int main(int argc, char** argv) { return vetrano::app::runWindow(argc, argv); }
