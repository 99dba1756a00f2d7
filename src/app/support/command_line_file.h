// SPDX-License-Identifier: GPL-3.0-or-later
// The file named on the command line, or chosen to be loaded, and what kind of file it is.
#pragma once

#include <QString>
#include <QStringList>

namespace vetrano::app {

// The file named by the command-line arguments. The shell hands a path with blanks over in
// pieces: the first thirty are joined again.
QString fileNamedOnCommandLine(const QStringList& arguments);

// What a file is, by its name's ending (any letter case).
enum class FileKind { CommandsLibrary, ScriptsLibrary, GameConfig, Preferences };
FileKind kindOfFile(const QString& path);

} // namespace vetrano::app
