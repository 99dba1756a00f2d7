// The desktop's opener: Qt's desktop services for addresses, xdg-open for documents.
#include "platform/shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace vetrano::platform {

void DesktopShell::openUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

void DesktopShell::openDocument(const QString& path, const QString& workingFolder) {
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), {path}, workingFolder))
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace vetrano::platform
