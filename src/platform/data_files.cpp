// Data file lookup.
#include "platform/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vetrano::platform {

DataFiles DataFiles::standard() {
    QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return DataFiles({userData + QStringLiteral("/vetrano"), QCoreApplication::applicationDirPath(),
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
