// SPDX-License-Identifier: GPL-3.0-or-later
// Data file lookup.
#include "platform/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vetrano::platform {

DataFiles DataFiles::standard() {
    QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QString program = QCoreApplication::applicationDirPath();
    // Beside the program in the build tree; the package's data folder seen from the window program
    // (libexec/vetrano/../../share/vetrano), wherever the package was unpacked; the installed one.
    return DataFiles({userData + QStringLiteral("/vetrano"), program,
                      QDir::cleanPath(program + QStringLiteral("/../../share/vetrano")),
                      QStringLiteral(VETRANO_DATADIR)});
}

DataFiles::Found DataFiles::find(const QString& name) const {
    Found found;
    for (const auto& folder : m_folders) {
        found.path = QDir::cleanPath(folder + QLatin1Char('/') + name);
        found.tried << found.path;
        if (QFileInfo(found.path).isFile()) {
            found.exists = true;
            return found;
        }
    }
    return found;
}

} // namespace vetrano::platform
