// SPDX-License-Identifier: GPL-3.0-or-later
// Every handler of the "Scripts / Aliases" page, beside the table that connects them to the
// page's controls: the script composer, the ready-made scripts and actions, and the user script's
// menu.
#include "app/libraries/libraries.h"
#include "app/support/ui_text.h"

#include "app/libraries/library_helpers.h"
#include "app/support/qt_text.h"
#include "app/support/script_memo.h"
#include "app/support/text_list_view.h"
#include "common/files.h"
#include "prefs/preferences.h"
#include "scripts/commands_library.h"
#include "scripts/default_libraries.h"
#include "scripts/script_lines.h"
#include "scripts/scripts_library.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vetrano::app {

using library::fillList;
using library::follow;

void Libraries::scriptsPageBuilt(const ScriptsPage& page) {
    m_scriptsPage = page;
    const ScriptsPage& c = m_scriptsPage;
    connectAll(
        {
            {c.bt_addbind, &Libraries::bt_addbindClick}, // "Add to list +" beside "Bind"
            {c.bt_addal, &Libraries::bt_addalClick},     // "Add to list +" beside "Alias"
            {c.Button8, &Libraries::Button8Click},       // "Load defaults" (scripts)
            {c.Button11, &Libraries::Button11Click},     // "Load from file" (scripts)
            {c.Button12, &Libraries::Button12Click},     // "Add to list +" (scripts)
            {c.bt_action, &Libraries::bt_actionClick},   // "Add to 'script line'" (actions)
            {c.Button9, &Libraries::Button9Click},       // "Load from file" (actions)
            {c.Button10, &Libraries::Button10Click},     // "Load defaults" (actions)
        },
        {});
    // The long lists: a selection by mouse or keys, and a click on the row already chosen.
    const std::pair<TextListView*, Handler> views[] = {{c.lb_desc, &Libraries::lb_descClick},
                                                       {c.lb_command, &Libraries::lb_commandClick},
                                                       {c.lb_scName, &Libraries::lb_scNameClick}};
    for (const auto& [view, handler] : views) {
        connect(view, &TextListView::currentRowChanged, this, handler);
        connect(view, &TextListView::rowClicked, this, handler);
    }
    // The hints of the scripts' titles and lines follow the mouse: see eventFilter.
    c.lb_scName->viewport()->installEventFilter(this);
    c.lb_scCode->viewport()->installEventFilter(this);
    // The user script's menu.
    const std::pair<QAction*, Handler> items[] = {
        {c.N1, &Libraries::N1Click}, // "Clear"
        {c.N2, &Libraries::N2Click}, // "Copy"
        {c.N3, &Libraries::N3Click}, // "Paste"
    };
    for (const auto& [item, handler] : items)
        connect(item, &QAction::triggered, this, handler);
    c.m_aliases->setInsertCheck(
        [this](const QString& text, int linesAfter) { return scriptEditFits(text, linesAfter); });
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

// "Bind / Alias".

void Libraries::bt_addbindClick() {
    appendScriptLine(scripts::bindLine(fromQ(m_scriptsPage.ComboBox59->currentText()),
                                       fromQ(m_scriptsPage.e_addbind->text())));
}

void Libraries::bt_addalClick() {
    appendScriptLine(scripts::aliasLine(fromQ(m_scriptsPage.e_alias->text()),
                                        fromQ(m_scriptsPage.e_addal->text())));
}

void Libraries::appendScriptLine(std::string line) {
    // One line more, held to the rule of an edit in the box.
    if (scriptEditFits(toQ(line), static_cast<int>(m_options.script().size()) + 1))
        m_options.appendScriptLine(std::move(line));
}

// "Ready-made scripts".

bool Libraries::loadScriptsFile(const QString& file) {
    if (!readable(file, QT_TRANSLATE_NOOP("Messages", "a scripts library")))
        return false;
    // Read once and kept: a selection or a hover looks its script up in memory.
    auto ahead = m_readAhead->takeScripts(file);
    auto read = ahead ? std::move(*ahead) : readScriptsLibrary(toPath(file));
    if (!read) {
        m_dialogs.showError(toQ(read.status().message()));
        return false;
    }
    m_scriptsChosen = true;
    m_scriptsPage.lb_scCode->clear();
    m_hintRow = -1;
    m_scripts = std::make_unique<ini::IniFile>(std::move(read->file));
    m_scriptsPage.lb_scName->setTexts(std::move(read->titles));
    return true;
}

void Libraries::Button8Click() { loadScriptsFile(defaultLibrary(scripts::kDefaultScripts)); }

void Libraries::Button11Click() {
    QString chosen = m_openScript.openAfresh(m_dialogs);
    if (!chosen.isEmpty())
        loadScriptsFile(chosen);
}

void Libraries::lb_scNameClick() {
    auto* titles = m_scriptsPage.lb_scName;
    if (titles->currentRow() < 0 || !m_scripts)
        return;
    auto script = scripts::readScript(*m_scripts, fromQ(titles->currentText()));
    m_scriptsPage.l_alAuthor->setText(toQ(script.author));
    fillList(m_scriptsPage.lb_scCode, script.lines);
}

void Libraries::lb_scNameMouseMove() {
    auto* titles = m_scriptsPage.lb_scName;
    // The hint follows the chosen row: looked up again only when that row changes.
    if (titles->currentRow() < 0 || !m_scripts || titles->currentRow() == m_hintRow)
        return;
    m_hintRow = titles->currentRow();
    auto script = scripts::readScript(*m_scripts, fromQ(titles->currentText()));
    titles->setToolTip(script.description ? plainHint(toQ(*script.description))
                                          : Ui::tr("No description"));
}

void Libraries::lb_scCodeMouseMove() {
    auto* code = m_scriptsPage.lb_scCode;
    if (QListWidgetItem* selected = code->currentItem())
        code->setToolTip(plainHint(selected->text()));
}

void Libraries::Button12Click() {
    std::vector<std::string> lines;
    auto* code = m_scriptsPage.lb_scCode;
    std::size_t bytes = 0;
    for (int i = 0; i < code->count(); ++i) {
        lines.push_back(fromQ(code->item(i)->text()));
        bytes += files::storedLineBytes(lines.back());
    }
    // The user script must stay one that a preferences file holds and reads back whole.
    if (Status fits = prefs::checkScriptFits(fromQ(m_scriptsPage.lb_scName->currentText()),
                                             m_options.script(), lines.size(), bytes);
        !fits) {
        m_dialogs.showError(toQ(fits.message()));
        return;
    }
    m_options.appendScriptLines(std::move(lines));
}

// "Ready-made actions".

bool Libraries::loadCommandsFile(const QString& file) {
    if (!readable(file, QT_TRANSLATE_NOOP("Messages", "a commands library")))
        return false;
    auto ahead = m_readAhead->takeCommands(file);
    auto read = ahead ? std::move(*ahead) : scripts::readCommandsListing(toPath(file));
    if (!read) {
        m_dialogs.showError(toQ(read.status().message()));
        return false;
    }
    m_commandsChosen = true;
    auto& listing = *read;
    m_scriptsPage.l_vers->setText(toQ(listing.version));
    m_scriptsPage.l_author->setText(toQ(listing.author));
    m_scriptsPage.l_date->setText(toQ(listing.date));
    auto* desc = m_scriptsPage.lb_desc;
    desc->setTexts(std::move(listing.descriptions));
    m_scriptsPage.lb_command->setTexts(std::move(listing.commands));
    m_scriptsPage.l_nofcom->setText(QString::number(desc->count()));
    return true;
}

void Libraries::lb_descClick() { follow(m_scriptsPage.lb_desc, m_scriptsPage.lb_command); }

void Libraries::lb_commandClick() { follow(m_scriptsPage.lb_command, m_scriptsPage.lb_desc); }

void Libraries::bt_actionClick() {
    auto* commands = m_scriptsPage.lb_command;
    if (commands->currentRow() < 0)
        return;
    auto* line = m_scriptsPage.e_addal;
    line->setText(line->text() + QLatin1Char(' ') + commands->currentText() + QLatin1Char(';'));
}

void Libraries::Button9Click() {
    QString chosen = m_openCommand.openAfresh(m_dialogs);
    if (!chosen.isEmpty())
        loadCommandsFile(chosen);
}

void Libraries::Button10Click() { loadCommandsFile(defaultLibrary(scripts::kDefaultCommands)); }

// The user script's menu.

void Libraries::N1Click() { m_scriptsPage.m_aliases->clear(); }

void Libraries::N2Click() {
    QString selected = m_scriptsPage.m_aliases->textCursor().selectedText();
    if (!selected.isEmpty())
        QApplication::clipboard()->setText(
            selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void Libraries::N3Click() {
    QString text = QApplication::clipboard()->text();
    if (!text.isEmpty())
        m_scriptsPage.m_aliases->insertChecked(text);
}

bool Libraries::scriptEditFits(const QString& text, int linesAfter) {
    // The box holds no more than a preferences file reads back.
    const auto& script = m_options.script();
    auto lines = static_cast<std::size_t>(linesAfter);
    std::size_t added = lines > script.size() ? lines - script.size() : 0;
    std::size_t bytes = fromQ(text).size() + added * files::storedLineBytes({});
    Status fits = prefs::checkScriptFits(fromQ(Ui::tr("This edit of the user script")), script,
                                         added, bytes);
    if (!fits)
        m_dialogs.showError(toQ(fits.message()));
    return fits.ok();
}

} // namespace vetrano::app
