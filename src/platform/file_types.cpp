// SPDX-License-Identifier: GPL-3.0-or-later
// File-type registration under the user's data and config folders.
#include "platform/file_types.h"

#include "common/files.h"
#include "ini/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace vetrano::platform {

FileTypeRegistry FileTypeRegistry::standard() {
    return {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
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

// A desktop entry's Exec key: the path quoted as desktop entries require, the file its argument.
QString execQuoted(const QString& program) {
    QString escaped = program;
    for (const char* c : {"\\", "\"", "`", "$"})
        escaped.replace(QLatin1String(c), QLatin1Char('\\') + QLatin1String(c));
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    QString quoted = QLatin1Char('"') + escaped + QLatin1Char('"');
    // The desktop looks the program up before it expands "%%", so a path holding "%" is never
    // found as written: env, which is always found, starts it instead.
    if (program.contains(QLatin1Char('%')))
        return QStringLiteral("env ") + quoted;
    return quoted;
}

// Writes a file whose content differs, through the one atomic write path.
Status writeIfChanged(const QString& path, const QByteArray& bytes, bool& changed) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return {};
    QDir().mkpath(QFileInfo(path).absolutePath());
    changed = true;
    return files::writeAtomically(QFile::encodeName(path).toStdString(),
                                  std::string_view(bytes.constData(), bytes.size()));
}

void refreshCache(const QString& tool, const QString& folder) {
    QString found = QStandardPaths::findExecutable(tool);
    if (found.isEmpty())
        return;
    QProcess process;
    process.setProgram(found);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

} // namespace

QByteArray FileTypeRegistry::desktopEntry(const QString& program, const QString& icon) {
    // The installed entry, with this program's full path and icon.
    QStringList lines =
        QString::fromUtf8(resource(QStringLiteral("vetrano.desktop"))).split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.startsWith(QLatin1String("Exec=")))
            line = QStringLiteral("Exec=") + execQuoted(program) + QStringLiteral(" %f");
        else if (line.startsWith(QLatin1String("Icon=")))
            line = QStringLiteral("Icon=") + icon;
    }
    return lines.join(QLatin1Char('\n')).toUtf8();
}

Status FileTypeRegistry::registerFor(const QString& program) const {
    bool mimeChanged = false, entryChanged = false, unused = false;
    if (Status s = writeIfChanged(iconPath(), resource(QStringLiteral("vetrano.png")), unused); !s)
        return s;
    if (Status s = writeIfChanged(mimePackagePath(), mimePackage(), mimeChanged); !s)
        return s;
    if (Status s =
            writeIfChanged(desktopEntryPath(), desktopEntry(program, iconPath()), entryChanged);
        !s)
        return s;
    // The default for the type, kept among the user's other defaults.
    ini::IniFile defaults(QFile::encodeName(defaultsPath()).toStdString());
    if (defaults.readString("Default Applications", kMimeType.toStdString(), "") !=
        "vetrano.desktop") {
        QDir().mkpath(m_configHome);
        defaults.writeString("Default Applications", kMimeType.toStdString(), "vetrano.desktop");
        if (Status s = defaults.commit(); !s)
            return s;
    }
    if (mimeChanged)
        refreshCache(QStringLiteral("update-mime-database"), m_dataHome + QStringLiteral("/mime"));
    if (entryChanged)
        refreshCache(QStringLiteral("update-desktop-database"),
                     m_dataHome + QStringLiteral("/applications"));
    return {};
}

} // namespace vetrano::platform
