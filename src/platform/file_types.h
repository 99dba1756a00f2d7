// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the program's three file types with the desktop, the freedesktop way: one MIME type
// for *.vtr, *.vtrc and *.hlc, a desktop entry that opens such a file with the program, the icon,
// and the program as the type's default. Rewritten at every start.
#pragma once

#include "common/status.h"

#include <QString>

namespace vetrano::platform {

inline const QString kMimeType = QStringLiteral("application/x-vetrano");
inline const QString kDesktopId = QStringLiteral("vetrano.desktop");

class FileTypeRegistry {
public:
    // The user's folders: $XDG_DATA_HOME and $XDG_CONFIG_HOME.
    static FileTypeRegistry standard();
    FileTypeRegistry(QString dataHome, QString configHome)
        : m_dataHome(std::move(dataHome)), m_configHome(std::move(configHome)) {}

    // Writes what differs from the registration of `program`; refreshes the desktop's caches
    // when anything changed and its tools are installed.
    Status registerFor(const QString& program) const;

    QString mimePackagePath() const;
    QString desktopEntryPath() const;
    QString iconPath() const;
    QString defaultsPath() const;

    static QByteArray mimePackage();
    static QByteArray desktopEntry(const QString& program, const QString& icon);

private:
    QString m_dataHome;
    QString m_configHome;
};

} // namespace vetrano::platform
