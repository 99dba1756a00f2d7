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

QByteArray FileTypeRegistry::mimePackage() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "  <mime-type type=\"application/x-vetrano\">\n"
        "    <comment>Vetrano_File</comment>\n"
        "    <icon name=\"vetrano\"/>\n"
        "    <glob pattern=\"*.vtr\"/>\n"
        "    <glob pattern=\"*.vtrc\"/>\n"
        "    <glob pattern=\"*.hlc\"/>\n"
        "  </mime-type>\n"
        "</mime-info>\n");
}

namespace {

// A desktop entry's Exec key: the path quoted as the specification asks, the file its argument.
QString execQuoted(const QString& program) {
    QString escaped = program;
    for (const char* c : {"\\", "\"", "`", "$"})
        escaped.replace(QLatin1String(c), QLatin1Char('\\') + QLatin1String(c));
    escaped.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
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
    if (!found.isEmpty())
        QProcess::startDetached(found, {folder});
}

} // namespace

QByteArray FileTypeRegistry::desktopEntry(const QString& program, const QString& icon) {
    QString entry = QStringLiteral("[Desktop Entry]\n"
                                   "Type=Application\n"
                                   "Name=Vetrano\n"
                                   "GenericName=Half-Life configuration tool\n"
                                   "Comment=Open with Vetrano\n"
                                   "Exec=%1 %f\n"
                                   "Icon=%2\n"
                                   "MimeType=application/x-vetrano;\n"
                                   "Categories=Game;Settings;\n"
                                   "Terminal=false\n")
                        .arg(execQuoted(program), icon);
    return entry.toUtf8();
}

Status FileTypeRegistry::registerFor(const QString& program) const {
    bool mimeChanged = false, entryChanged = false, unused = false;
    QFile icon(QStringLiteral(":/vetrano/vetrano.png"));
    QByteArray iconBytes = icon.open(QIODevice::ReadOnly) ? icon.readAll() : QByteArray();
    if (Status s = writeIfChanged(iconPath(), iconBytes, unused); !s)
        return s;
    if (Status s = writeIfChanged(mimePackagePath(), mimePackage(), mimeChanged); !s)
        return s;
    if (Status s = writeIfChanged(desktopEntryPath(), desktopEntry(program, iconPath()),
                                  entryChanged);
        !s)
        return s;
    // The default for the type, kept among the user's other defaults.
    ini::IniFile defaults(QFile::encodeName(defaultsPath()).toStdString());
    if (defaults.readString("Default Applications", kMimeType.toStdString(), "") != "vetrano.desktop") {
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
