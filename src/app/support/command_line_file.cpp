// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's file and the kinds of file by their endings.
#include "app/support/command_line_file.h"

#include <QFileInfo>

namespace vetrano::app {

QString fileNamedOnCommandLine(const QStringList& arguments) {
    return arguments.mid(0, 30).join(QLatin1Char(' '));
}

FileKind kindOfFile(const QString& path) {
    QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("hlc"))
        return FileKind::CommandsLibrary;
    if (suffix == QStringLiteral("vtrc"))
        return FileKind::ScriptsLibrary;
    if (suffix == QStringLiteral("cfg"))
        return FileKind::GameConfig;
    return FileKind::Preferences;
}

} // namespace vetrano::app
