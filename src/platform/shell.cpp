// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's opener: Qt's desktop services for addresses, xdg-open for documents.
#include "platform/shell.h"

#include "games/native_start.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace vetrano::platform {

// Hands addresses and documents to the desktop and launches programs detached; a document goes
// through startProgram first and reaches Qt's desktop services only when that returns false.
void DesktopShell::openUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

void DesktopShell::openDocument(const QString& path, const QString& workingFolder) {
    // The fallback covers a failed launch only: once xdg-open has started, an error it meets later
    // is not seen here.
    if (!DesktopShell::startProgram(QStringLiteral("xdg-open"), {path}, workingFolder))
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace vetrano::platform

namespace vetrano::platform {

bool DesktopShell::startProgram(const QString& program, const QStringList& arguments,
                                const QString& workingFolder) {
    auto found = games::findOnPath(program.toStdString(), games::searchPathFromEnvironment());
    if (!found)
        return false;
    return QProcess::startDetached(QString::fromStdString(*found), arguments, workingFolder);
}

} // namespace vetrano::platform
