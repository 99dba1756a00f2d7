// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the commands and scripts libraries.
#include "app/libraries/libraries.h"

#include "app/support/command_line_file.h"
#include "app/support/qt_text.h"
#include "app/support/text_list_view.h"
#include "common/files.h"
#include "common/translate.h"
#include "scripts/default_libraries.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QWidget>

#include <atomic>

namespace vetrano::app {

namespace {} // namespace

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

void Libraries::scriptsPageBuilt(const ScriptsPage& page) {
    m_scriptsPage = page;
    const ScriptsPage& c = m_scriptsPage;
    connectAll(
        {
            {c.Button10, &Libraries::Button10Click},   // "Load defaults" (actions)
            {c.Button9, &Libraries::Button9Click},     // "Load from file" (actions)
            {c.bt_action, &Libraries::bt_actionClick}, // "Add to 'script line'"
            {c.Button8, &Libraries::Button8Click},     // "Load defaults" (scripts)
            {c.Button11, &Libraries::Button11Click},   // "Load from file" (scripts)
            {c.Button12, &Libraries::Button12Click},   // "Add to list +"
        },
        {});
    // The long lists: a selection by mouse or keys, and a click on the row already chosen.
    const std::pair<TextListView*, void (Libraries::*)()> views[] = {
        {c.lb_desc, &Libraries::lb_descClick},
        {c.lb_command, &Libraries::lb_commandClick},
        {c.lb_scName, &Libraries::lb_scNameClick}};
    for (const auto& [view, handler] : views) {
        connect(view, &TextListView::currentRowChanged, this, handler);
        connect(view, &TextListView::rowClicked, this, handler);
    }
    c.lb_scName->viewport()->installEventFilter(this);
    c.lb_scCode->viewport()->installEventFilter(this);
}

void Libraries::editorPageBuilt(const EditorPage& page) {
    m_editorPage = page;
    const EditorPage& c = m_editorPage;
    connectAll(
        {
            {c.bt_loadcommand, &Libraries::bt_loadcommandClick}, // "Load from file" (actions)
            {c.bt_savecommand, &Libraries::bt_savecommandClick}, // "Save to file" (actions)
            {c.bt_addaction, &Libraries::bt_addactionClick},     // "Add action"
            {c.bt_editAction, &Libraries::bt_editActionClick},   // "Change action"
            {c.bt_remAction, &Libraries::bt_remActionClick},     // "Remove action"
            {c.bt_loadqsc, &Libraries::bt_loadqscClick},         // "Load from file" (scripts)
            {c.bt_addqsc, &Libraries::bt_addqscClick},           // "Add script"
            {c.bt_remqsc, &Libraries::bt_remqscClick},           // "Remove script"
            {c.bt_saveqsc, &Libraries::bt_saveqscClick},         // "Save to file" (scripts)
        },
        {
            {c.lb_EditActions, &Libraries::lb_EditActionsClick},
            {c.lb_editAcDesc, &Libraries::lb_editAcDescClick},
            {c.lb_qsc, &Libraries::lb_qscClick},
        });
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

void Libraries::TabSheet5Show() {
    if (!m_commandsChosen && m_scriptsPage.lb_desc->count() == 0)
        Button10Click();
    if (!m_scriptsChosen && m_scriptsPage.lb_scName->count() == 0)
        Button8Click();
    m_scriptsPage.l_alAuthor->clear();
    m_scriptsPage.lb_scCode->clear();
}

bool Libraries::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && m_scriptsPage.lb_scName) {
        if (watched == m_scriptsPage.lb_scName->viewport())
            lb_scNameMouseMove();
        else if (watched == m_scriptsPage.lb_scCode->viewport())
            lb_scCodeMouseMove();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vetrano::app
