// SPDX-License-Identifier: GPL-3.0-or-later
// The folder store on the core's store file, which the command line reads too.
#include "platform/folder_store.h"

#include "games/stored_folders.h"

namespace vetrano::platform {

SettingsFolderStore::SettingsFolderStore() : m_path(games::folderStorePath()) {}

std::optional<QString> SettingsFolderStore::value(const QString& name) const {
    auto v = games::readStoredFolder(m_path, name.toStdString());
    if (!v)
        return std::nullopt;
    return QString::fromStdString(*v);
}

bool SettingsFolderStore::setValue(const QString& name, const QString& value) {
    return games::writeStoredFolder(m_path, name.toStdString(), value.toStdString()).ok();
}

} // namespace vetrano::platform
