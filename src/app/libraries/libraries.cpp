// SPDX-License-Identifier: GPL-3.0-or-later
// What the two pages of the libraries share: the file dialogs, the default libraries, the size
// check before a library is read, and a library named on the command line.
#include "app/libraries/libraries.h"

#include "app/support/command_line_file.h"
#include "app/support/qt_text.h"
#include "common/files.h"
#include "common/translate.h"
#include "scripts/default_libraries.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QListWidget>
#include <QWidget>

namespace vetrano::app {

Libraries::Libraries(QWidget* window, Dialogs& dialogs, const platform::DataFiles& dataFiles,
                     std::shared_ptr<LibraryReadAhead> readAhead, options::Options& options)
    : QObject(window), m_dialogs(dialogs), m_dataFiles(dataFiles), m_options(options),
      m_openCommand(FileRequest::ownFiles(
          QT_TRANSLATE_NOOP("Window", "Vetrano command files|*.hlc"), "hlc", false)),
      m_saveCommand(FileRequest::ownFiles(
          QT_TRANSLATE_NOOP("Window", "Vetrano command files|*.hlc"), "hlc", true)),
      m_openScript(FileRequest::ownFiles(QT_TRANSLATE_NOOP("Window", "Vetrano script files|*.vtrc"),
                                         "vtrc", false)),
      m_saveScript(FileRequest::ownFiles(QT_TRANSLATE_NOOP("Window", "Vetrano script files|*.vtrc"),
                                         "vtrc", true)),
      m_readAhead(readAhead ? std::move(readAhead) : std::make_shared<LibraryReadAhead>()) {}

void Libraries::connectAll(std::initializer_list<Button> buttons,
                           std::initializer_list<List> lists) {
    for (const auto& b : buttons)
        connect(b.control, &QAbstractButton::clicked, this, b.handler);
    // A list reacts to a selection by mouse or keys, and to a click on the entry already chosen.
    for (const auto& l : lists) {
        connect(l.control, &QListWidget::currentRowChanged, this, l.handler);
        connect(l.control, &QListWidget::itemClicked, this, l.handler);
    }
}

Libraries::~Libraries() = default;

void Libraries::enable(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        control->setEnabled(true);
}

QString Libraries::defaultLibrary(std::string_view englishName) const {
    platform::DataFiles::Found found;
    for (const auto& name : scripts::defaultLibraryNames(englishName, i18n::language())) {
        found = m_dataFiles.find(toQ(name));
        if (found.exists)
            break;
    }
    return found.path;
}

bool Libraries::readable(const QString& file, const char* kind) {
    if (Status size = files::checkSize(toPath(file), kind); !size) {
        m_dialogs.showError(toQ(size.message()));
        return false;
    }
    return true;
}

void Libraries::openFromCommandLine(const QString& path) {
    bool commands = kindOfFile(path) == FileKind::CommandsLibrary;
    (commands ? m_saveCommand : m_saveScript).setFileName(path);
    bool loaded = commands ? loadCommandsFile(path) : loadScriptsFile(path);
    if (!loaded) { // refused: the page shows its default library after all
        (commands ? m_commandsChosen : m_scriptsChosen) = false;
        TabSheet5Show();
    }
}

bool Libraries::readAhead(const QString& path) {
    if (!QFileInfo(path).isFile() || (!m_readAhead->startedFor(path) && !m_readAhead->start(path)))
        return false;
    // Showing the page loads no default library of that kind.
    (kindOfFile(path) == FileKind::CommandsLibrary ? m_commandsChosen : m_scriptsChosen) = true;
    return true;
}

} // namespace vetrano::app
