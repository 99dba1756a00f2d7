// SPDX-License-Identifier: GPL-3.0-or-later
// Registers the program's three file types with the desktop, the freedesktop way: one MIME type
// for *.vtr, *.vtrc and *.hlc, a desktop entry that opens such a file with the program, the icon,
// and the program as the type's default. Rewritten at every start, unless the system has an entry
// for the same program (the package installed it): then what the home holds of it is removed.
#pragma once

#include "common/status.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace vetrano::platform {

inline const QString kMimeType = QStringLiteral("application/x-vetrano");
inline const QString kDesktopId = QStringLiteral("vetrano.desktop");

class FileTypeRegistry {
public:
    // The user's folders ($XDG_DATA_HOME and $XDG_CONFIG_HOME), the system's ($XDG_DATA_DIRS)
    // and $PATH.
    static FileTypeRegistry standard();
    FileTypeRegistry(QString dataHome, QString configHome,
                     std::vector<std::string> systemFolders = {}, std::string pathList = {})
        : m_dataHome(std::move(dataHome)), m_configHome(std::move(configHome)),
          m_systemFolders(std::move(systemFolders)), m_pathList(std::move(pathList)) {}

    // Writes what differs from the registration of `program`, or removes it where a system-wide
    // entry starts the same program; refreshes the desktop's caches when anything changed and
    // its tools are installed.
    Status registerFor(const QString& program) const;
    // The system-wide entry that starts `program`, if any.
    std::optional<std::string> systemEntry(const QString& program) const;

    QString mimePackagePath() const;
    QString desktopEntryPath() const;
    QString iconPath() const;
    QString defaultsPath() const;

    static QByteArray mimePackage();
    static QByteArray desktopEntry(const QString& program, const QString& icon);

private:
    Status removeUserRegistration() const;

    QString m_dataHome;
    QString m_configHome;
    std::vector<std::string> m_systemFolders;
    std::string m_pathList;
};

} // namespace vetrano::platform
