// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user store of the two game folders, HalfLifePath and MODPath. Every read goes to the
// store afresh, so a value written is in force for the next operation at once.
#pragma once

#include "games/stored_folders.h"

#include <QString>

#include <optional>
#include <string>

namespace vetrano::platform {

// The store's key names, as the core spells them.
inline const QString kHalfLifePath = QString::fromLatin1(games::kHalfLifePath);
inline const QString kModPath = QString::fromLatin1(games::kModPath);

class FolderStore {
public:
    virtual ~FolderStore() = default;
    // The stored value; nothing when absent.
    virtual std::optional<QString> value(const QString& name) const = 0;
    // Writes a value; false when the store refused it.
    virtual bool setValue(const QString& name, const QString& value) = 0;
    // The folder, or an empty string when not set.
    QString folder(const QString& name) const { return value(name).value_or(QString()); }
};

// The store in the user's config folder ($XDG_CONFIG_HOME/Corvane/Vetrano.conf).
class SettingsFolderStore : public FolderStore {
public:
    SettingsFolderStore();
    std::optional<QString> value(const QString& name) const override;
    bool setValue(const QString& name, const QString& value) override;

private:
    std::string m_path;
};

} // namespace vetrano::platform
