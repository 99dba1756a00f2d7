// The folder store on Qt's settings classes.
#include "platform/folder_store.h"

#include <QSettings>

namespace vetrano::platform {

namespace {
// A fresh view of the store each time, so that every read sees the latest value.
QSettings openStore() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Corvane"),
                     QStringLiteral("Vetrano"));
}
} // namespace

std::optional<QString> SettingsFolderStore::value(const QString& name) const {
    QSettings settings = openStore();
    QVariant v = settings.value(name);
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

bool SettingsFolderStore::setValue(const QString& name, const QString& value) {
    QSettings settings = openStore();
    settings.setValue(name, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString SettingsFolderStore::storePath() {
    QSettings settings = openStore();
    return settings.fileName();
}

} // namespace vetrano::platform
