// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window is given to reach outside itself; tests give it their own.
#pragma once

#include "app/libraries/read_ahead.h"
#include "app/support/dialogs.h"
#include "games/installations.h"
#include "games/native_start.h"
#include "platform/data_files.h"
#include "platform/file_types.h"
#include "platform/folder_store.h"
#include "platform/shell.h"

#include <QStringList>

#include <memory>

namespace vetrano::app {

struct Services {
    Dialogs& dialogs;
    platform::Shell& shell;
    platform::FolderStore& folders;
    platform::DataFiles dataFiles;
    platform::FileTypeRegistry fileTypes;
    QString program;       // the program's full path, which the file types open
    QStringList arguments; // the command-line arguments after the program's name
    games::SteamHome steamHome = games::SteamHome::fromEnvironment(); // where Steam is looked for
    // A library named on the command line, read from the program's first moment; may be null.
    std::shared_ptr<LibraryReadAhead> readAhead = nullptr;
    std::string searchPath = games::searchPathFromEnvironment(); // where the game's starters are
};

} // namespace vetrano::app
