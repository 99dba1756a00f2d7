// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the "Config" and "Program preferences" groups.
#include "app/main_window.h"
#include "app/support/ui_text.h"

#include "app/libraries/libraries.h"
#include "app/support/command_line_file.h"
#include "app/support/game_search.h"
#include "app/support/qt_text.h"
#include "app/windows/config_viewer.h"
#include "app/windows/folder_picker.h"
#include "common/files.h"
#include "common/text.h"
#include "config/config_backup.h"
#include "config/generator.h"
#include "config/importer.h"
#include "games/native_start.h"
#include "launch/launch_line.h"
#include "prefs/preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace vetrano::app {

namespace {

// A command as the window shows it: its arguments are never broken over two lines.
QString commandHtml(const games::GameCommand& command) {
    QStringList words{toQ(command.program)};
    for (const auto& a : command.arguments)
        words << toQ(a);
    for (auto& w : words)
        w = QStringLiteral("<span style=\"white-space:nowrap\">") + w.toHtmlEscaped() +
            QStringLiteral("</span>");
    return words.join(QLatin1Char(' '));
}

} // namespace

void TForm1::showStartNote(const QString& html) {
    if (auto* note = m_commandLinePage.StartNote)
        note->setText(html);
}

void TForm1::Button3Click() {
    m_commandLinePage.Button2->setEnabled(true);
    auto config = config::makeConfig(m_options, false);
    if (m_services.dialogs.askYesNo(Ui::tr("Question"),
                                    Ui::tr("Do you want to add scripts to config?")))
        config::appendUserScript(config, m_options);
    configViewer()->setBuffer(
        config.lines.strings(),
        config::checkContextFor(toPath(m_services.folders.folder(platform::kModPath))));
    m_commandLinePage.Button4->setEnabled(true);
    if (!config.shortened.empty()) {
        QStringList names;
        for (const auto& who : config.shortened)
            names << QLatin1Char('"') + toQ(who) + QLatin1Char('"');
        m_services.dialogs.showNote(
            Ui::tr("Vetrano"),
            (config.cut ? Ui::tr("Characters that the game's console would take as the end of a "
                                 "command were left out of the config, and over-long texts were "
                                 "cut to what the console takes, for: %1.")
                        : Ui::tr("Characters that the game's console would take as the end of a "
                                 "command were left out of the config, for: %1."))
                .arg(names.join(QStringLiteral(", "))));
    }
}

void TForm1::Button2Click() { configViewer()->showModal(); }

QString TForm1::dialogFolder() const {
    // The game looks for a config in the mod folder first.
    for (const QString& name : {platform::kModPath, platform::kHalfLifePath}) {
        QString folder = m_services.folders.folder(name);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

void TForm1::Button4Click() {
    configViewer()->append(config::footerBlock());
    QString gameFolder = m_services.folders.folder(platform::kHalfLifePath);
    QString modFolder = m_services.folders.folder(platform::kModPath);
    QString chosen = m_saveDial.save(m_services.dialogs, dialogFolder());
    if (chosen.isEmpty())
        return;
    auto backup = config::saveConfig(toPath(chosen), text::joinCrLf(configViewer()->buffer()),
                                     toPath(gameFolder), toPath(modFolder));
    if (!backup) {
        m_services.dialogs.showError(toQ(backup.status().message()));
        return;
    }
    if (*backup)
        m_services.dialogs.showNote(Ui::tr("Vetrano"),
                                    toQ(config::backupNote(toPath(chosen), **backup)));
}

void TForm1::Button6Click() {
    QString chosen = m_saveSet.save(m_services.dialogs, dialogFolder());
    if (chosen.isEmpty())
        return;
    // Saved into the game's folders, the file follows no link out of them.
    std::string path = toPath(chosen);
    std::string inside = files::folderHolding(
        path, {toPath(m_services.folders.folder(platform::kHalfLifePath)),
               toPath(m_services.folders.folder(platform::kModPath))});
    if (Status s = prefs::savePreferences(m_options, path, inside); !s)
        m_services.dialogs.showError(toQ(s.message()));
}

void TForm1::Button7Click() {
    QString chosen = m_openSet.open(m_services.dialogs, dialogFolder());
    if (chosen.isEmpty())
        return;
    if (kindOfFile(chosen) == FileKind::GameConfig) {
        importGameConfig(chosen);
        return;
    }
    if (Status s = prefs::loadPreferences(m_options, toPath(chosen)); !s)
        m_services.dialogs.showError(toQ(s.message()));
}

void TForm1::importGameConfig(const QString& file) {
    auto imported = config::importConfigFile(toPath(file), m_options);
    if (!imported) {
        m_services.dialogs.showError(toQ(imported.status().message()));
        return;
    }
    const config::ImportResult& result = *imported;
    QString note =
        (result.setOnPages == 1 ? Ui::tr("Imported %1: %2 line was set on the pages and %3 went "
                                         "into the user script.")
                                : Ui::tr("Imported %1: %2 lines were set on the pages and %3 "
                                         "went into the user script."))
            .arg(QFileInfo(file).fileName(), QString::number(result.setOnPages),
                 QString::number(result.toScript));
    for (const auto& line : result.notes)
        note += QLatin1Char('\n') + toQ(line);
    m_services.dialogs.showNote(Ui::tr("Vetrano"), note);
}

void TForm1::Button5Click() {
    QString gameFolder = m_services.folders.folder(platform::kHalfLifePath);
    if (!gameFolder.isEmpty() && QFileInfo(gameFolder).isDir())
        folderPicker()->openFolder(gameFolder);
    folderPicker()->showPicker();
}

void TForm1::Button1Click() {
    auto built = launch::buildLaunchLine(m_options);
    if (!built) {
        m_services.dialogs.showError(toQ(built.status().message()));
        return;
    }
    if (m_services.folders.folder(platform::kHalfLifePath).isEmpty()) {
        m_services.dialogs.showError(
            Ui::tr("The game folder is not set: set it with \"Show directories\" first"));
        return;
    }
    if (m_search->done() && !m_search->searching()) {
        startGame(*built);
        return;
    }
    // Which Steam client owns the game folder is known once the look for the game has ended.
    showStartNote(Ui::tr("Looking for the game…").toHtmlEscaped());
    m_search->start();
    if (m_startWaiting)
        return;
    m_startWaiting = true;
    connect(
        m_search, &GameSearch::finished, this,
        [this] {
            m_startWaiting = false;
            Button1Click();
        },
        Qt::SingleShotConnection);
}

void TForm1::startGame(const launch::LaunchLine& launch) {
    QString gameFolder = m_services.folders.folder(platform::kHalfLifePath);
    games::StartPlace place{toPath(gameFolder),
                            toPath(m_services.folders.folder(platform::kModPath)),
                            m_search->found(), m_services.searchPath};
    auto started = games::gameCommand(launch.arguments, place);
    if (!started) {
        m_services.dialogs.showError(toQ(started.status().message()));
        return;
    }
    QString file = gameFolder + QStringLiteral("/runME.bat");
    if (Status s = files::writeAtomically(toPath(file), launch::batchFileBytes(launch.line),
                                          toPath(gameFolder));
        !s) {
        m_services.dialogs.showError(toQ(s.message()));
        return;
    }
    const auto& command = *started;
    if (command.way == games::GameCommand::Way::Document) {
        m_services.shell.openDocument(file, gameFolder);
        showStartNote(Ui::tr("%1 was handed to the desktop to open.").arg(file.toHtmlEscaped()));
        return;
    }
    QStringList arguments;
    for (const auto& a : command.arguments)
        arguments << toQ(a);
    if (!m_services.shell.startProgram(toQ(command.program), arguments,
                                       toQ(command.workingFolder))) {
        showStartNote({});
        m_services.dialogs.showError(
            Ui::tr("The game could not be started: %1 was not found or may not be run")
                .arg(toQ(games::describe(command))));
        return;
    }
    QString shown = commandHtml(command);
    QString said = command.steamMissing
                       ? Ui::tr("Steam was not found, so the game was started with its own hl.sh "
                                "in %1: %2. Steam should be running, or the game stops at once.")
                             .arg(gameFolder.toHtmlEscaped(), shown)
                       : Ui::tr("Started: %1").arg(shown);
    if (!command.note.empty())
        said += QStringLiteral("<br>") + toQ(command.note).toHtmlEscaped();
    showStartNote(said);
}

bool TForm1::loadFromCommandLine() {
    if (m_services.arguments.isEmpty())
        return false;
    QString name = fileNamedOnCommandLine(m_services.arguments);
    if (!QFileInfo(name).isFile()) {
        // A folder, a device or a pipe is there but is not read.
        m_services.dialogs.showError(
            QFileInfo::exists(name)
                ? toQ(files::whyUnread(toPath(name), {}, {}).message())
                : Ui::tr("The file %1 does not exist, so nothing was loaded").arg(name));
        return false;
    }
    // A library opened from the file manager becomes the Scripts page's current one; loading it as
    // preferences would empty every key box. Its name goes to the dialogs of its own kind only:
    // the preferences "Save" must never offer a library.
    FileKind kind = kindOfFile(name);
    if (kind == FileKind::CommandsLibrary || kind == FileKind::ScriptsLibrary) {
        // The window was built on its page, with the library being read meanwhile; the lists
        // fill right after the window painted.
        QTimer::singleShot(0, this, [this, name] {
            m_libraries->openFromCommandLine(name);
            Q_EMIT started();
        });
        return true;
    }
    // A game config is imported; its name is never offered for saving preferences.
    if (kind == FileKind::GameConfig) {
        importGameConfig(name);
        return false;
    }
    m_saveSet.setFileName(name);
    if (Status s = prefs::loadPreferences(m_options, toPath(name)); !s)
        m_services.dialogs.showError(toQ(s.message()));
    return false;
}

} // namespace vetrano::app
