// SPDX-License-Identifier: GPL-3.0-or-later
// File-type registration under the user's data and config folders.
#include "platform/file_types.h"

#include "common/files.h"
#include "common/translate.h"
#include "games/native_start.h"
#include "ini/ini_file.h"
#include "platform/background_tool.h"
#include "platform/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>

namespace vetrano::platform {

FileTypeRegistry FileTypeRegistry::standard() {
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
            systemDataFolders(std::getenv("XDG_DATA_DIRS")), games::searchPathFromEnvironment()};
}

QString FileTypeRegistry::mimePackagePath() const {
    return m_dataHome + QStringLiteral("/mime/packages/vetrano.xml");
}
QString FileTypeRegistry::desktopEntryPath() const {
    return m_dataHome + QStringLiteral("/applications/") + kDesktopId;
}
QString FileTypeRegistry::iconPath() const {
    return m_dataHome + QStringLiteral("/icons/hicolor/256x256/apps/vetrano.png");
}
QString FileTypeRegistry::defaultsPath() const {
    return m_configHome + QStringLiteral("/mimeapps.list");
}

namespace {
// The files installed system-wide serve as the templates of the user's registration.
QByteArray resource(const QString& name) {
    QFile file(QStringLiteral(":/vetrano/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

QByteArray FileTypeRegistry::mimePackage() { return resource(QStringLiteral("vetrano-mime.xml")); }

namespace {

// Writes a file whose content differs, through the one atomic write path; whether it wrote. The
// file there is read only when it is a regular one, without blocking: a pipe or a device in its
// place holds nothing up, and the write path refuses it.
Result<bool> writeIfChanged(const QString& path, const QByteArray& bytes) {
    auto existing = files::readAll(QFile::encodeName(path).toStdString());
    if (existing && *existing == std::string_view(bytes.constData(), bytes.size()))
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (Status s = files::writeAtomically(QFile::encodeName(path).toStdString(),
                                          std::string_view(bytes.constData(), bytes.size()));
        !s)
        return s;
    return true;
}

Status unableToWrite(const QString& path) {
    return Status::failure(i18n::localFill("Messages",
                                           QT_TRANSLATE_NOOP("Messages", "Unable to write to %1"),
                                           {QFile::encodeName(path).toStdString()}));
}

// Runs the desktop's tools over the folders of the user's data folder whose files changed, each
// when the PATH list holds it.
void refreshCaches(const QString& dataHome, const std::string& pathList, bool mime, bool entries) {
    struct Cache {
        bool changed;
        const char* tool;
        const char* folder;
    };
    for (const Cache& c : {Cache{mime, "update-mime-database", "/mime"},
                           Cache{entries, "update-desktop-database", "/applications"}}) {
        auto found = c.changed ? games::findOnPath(c.tool, pathList) : std::nullopt;
        if (!found)
            continue;
        startInBackground(*found,
                          QFile::encodeName(dataHome + QLatin1String(c.folder)).toStdString());
    }
}

} // namespace

QByteArray FileTypeRegistry::desktopEntry(const QString& program, const QString& icon) {
    // The installed entry, with this program's full path and icon.
    QStringList lines =
        QString::fromUtf8(resource(QStringLiteral("vetrano.desktop"))).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.startsWith(QLatin1String("Exec=")))
            line = QStringLiteral("Exec=") +
                   QString::fromStdString(execValue(QFile::encodeName(program).toStdString()));
        else if (line.startsWith(QLatin1String("Icon=")))
            line = QStringLiteral("Icon=") + icon;
    }
    return lines.join(QLatin1Char('\n')).toUtf8();
}

std::optional<std::string> FileTypeRegistry::systemEntry(const QString& program) const {
    return systemEntryFor(QFile::encodeName(program).toStdString(), kDesktopId.toStdString(),
                          m_systemFolders, m_pathList);
}

Status FileTypeRegistry::removeUserRegistration() const {
    bool mimeRemoved = false, entryRemoved = false, unused = false;
    for (auto [path, removed] :
         {std::pair{iconPath(), &unused}, std::pair{mimePackagePath(), &mimeRemoved},
          std::pair{desktopEntryPath(), &entryRemoved}}) {
        if (!QFileInfo::exists(path))
            continue;
        if (!QFile::remove(path))
            return unableToWrite(path);
        *removed = true;
    }
    // The type's default, and the defaults' file with it when nothing else is left there.
    const std::string group = "Default Applications";
    ini::IniFile defaults(QFile::encodeName(defaultsPath()).toStdString());
    if (defaults.readString(group, kMimeType.toStdString(), "") == kDesktopId.toStdString()) {
        defaults.eraseKey(group, kMimeType.toStdString());
        bool others = false;
        defaults.forEachKey(group, [&](std::string_view, std::string_view) { others = true; });
        if (!others)
            defaults.eraseSection(group);
        Status s = defaults.serialize().find_first_not_of(" \t\r\n") == std::string::npos
                       ? (QFile::remove(defaultsPath()) ? Status() : unableToWrite(defaultsPath()))
                       : defaults.commit();
        if (!s)
            return s;
    }
    refreshCaches(m_dataHome, m_pathList, mimeRemoved, entryRemoved);
    return {};
}

Status FileTypeRegistry::registerFor(const QString& program) const {
    // The package's own entry already opens the files with this program: the home needs none,
    // and one written there earlier would only shadow it.
    if (systemEntry(program))
        return removeUserRegistration();
    if (auto icon = writeIfChanged(iconPath(), resource(QStringLiteral("vetrano.png"))); !icon)
        return icon.status();
    auto mimeChanged = writeIfChanged(mimePackagePath(), mimePackage());
    if (!mimeChanged)
        return mimeChanged.status();
    auto entryChanged = writeIfChanged(desktopEntryPath(), desktopEntry(program, iconPath()));
    if (!entryChanged)
        return entryChanged.status();
    // The default for the type, kept among the user's other defaults.
    ini::IniFile defaults(QFile::encodeName(defaultsPath()).toStdString());
    if (defaults.readString("Default Applications", kMimeType.toStdString(), "") !=
        "vetrano.desktop") {
        QDir().mkpath(m_configHome);
        defaults.writeString("Default Applications", kMimeType.toStdString(), "vetrano.desktop");
        if (Status s = defaults.commit(); !s)
            return s;
    }
    refreshCaches(m_dataHome, m_pathList, *mimeChanged, *entryChanged);
    return {};
}

} // namespace vetrano::platform
