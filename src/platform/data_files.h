// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program's data files are found: the user's data folder, beside the program, then the
// installed data folder.
#pragma once

#include <QString>
#include <QStringList>

namespace vetrano::platform {

class DataFiles {
public:
    // The standard folders: $XDG_DATA_HOME/vetrano, the program's folder, the installed folder.
    static DataFiles standard();
    explicit DataFiles(QStringList folders) : m_folders(std::move(folders)) {}

    struct Found {
        QString path; // the file found, or the path tried last
        bool exists = false;
        QStringList tried; // every path looked at, in order
    };
    Found find(const QString& name) const;

private:
    QStringList m_folders;
};

} // namespace vetrano::platform
