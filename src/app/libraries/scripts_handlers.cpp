// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-made scripts: the scripts library on the Scripts page, and its editor working on the
// scratch file.
#include "app/libraries/libraries.h"
#include "app/support/ui_text.h"

#include "app/libraries/library_helpers.h"
#include "app/support/qt_text.h"
#include "app/support/text_list_view.h"
#include "common/files.h"
#include "prefs/preferences.h"
#include "scripts/default_libraries.h"
#include "scripts/scripts_library.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vetrano::app {

using library::fillList;
using library::follow;

// Works with two separate scripts libraries: m_scripts, which the Scripts page browses, and
// m_editing, which the editor changes. On the page, choosing a title fills the author and the code
// lines, and Button12Click appends those lines to the user script. In the editor, a script goes
// from the library to the boxes on selection and back on "Add script", after which the list is
// rebuilt. A change made in the editor reaches the page only once it is saved and that file is
// loaded there.
bool Libraries::loadScriptsFile(const QString& file) {
    if (!readable(file, QT_TRANSLATE_NOOP("Messages", "a scripts library")))
        return false;
    // From now on TabSheet5Show leaves the scripts list alone, even if the chosen library turns
    // out to be empty.
    m_scriptsChosen = true;
    // These lines belong to a script of the former library, and no title is chosen yet in the new
    // one.
    m_scriptsPage.lb_scCode->clear();
    // Read once and kept: a selection or a hover looks its script up in memory.
    m_hintRow = -1;
    if (auto ahead = m_readAhead->takeScripts(file)) {
        m_scripts = std::make_unique<ini::IniFile>(std::move(ahead->file));
        m_scriptsPage.lb_scName->setTexts(std::move(ahead->titles));
        return true;
    }
    m_scripts = std::make_unique<ini::IniFile>(scripts::openScriptsLibrary(toPath(file)));
    m_scriptsPage.lb_scName->setTexts(scripts::titleList(*m_scripts));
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
    // A row of -1 means no title is chosen; the author and the code lines then stay as they are.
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
    // Remembering the row spares a lookup for each mouse move: with row 4 chosen, the first move
    // reads the script and later ones return early until another row is chosen. Loading a library
    // resets it to -1, as the same row number may then mean another script.
    m_hintRow = titles->currentRow();
    auto script = scripts::readScript(*m_scripts, fromQ(titles->currentText()));
    titles->setToolTip(script.description ? toQ(*script.description) : Ui::tr("No description"));
}

void Libraries::lb_scCodeMouseMove() {
    auto* code = m_scriptsPage.lb_scCode;
    // The hint is the text of the current line, which need not be the one under the mouse.
    if (QListWidgetItem* selected = code->currentItem())
        code->setToolTip(selected->text());
}

// Appends all the lines shown for the chosen script to the user script, or none of them if the
// result would not fit.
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
    // The lines are moved out only here, after the check has used their count.
    m_options.appendScriptLines(std::move(lines));
}

void Libraries::bt_loadqscClick() {
    QString chosen = m_openScript.openAfresh(m_dialogs);
    if (chosen.isEmpty() || !readable(chosen, QT_TRANSLATE_NOOP("Messages", "a scripts library")))
        return;
    enable({m_editorPage.bt_addqsc, m_editorPage.bt_remqsc, m_editorPage.lb_qsc});
    // The editor works on the library in memory; only "Save to file" writes it.
    if (files::isReadableFile(toPath(chosen)))
        m_editing = std::make_unique<ini::IniFile>(scripts::openScriptsLibrary(toPath(chosen)));
    else
        m_dialogs.showError(toQ(i18n::localFill(
            "Messages", QT_TRANSLATE_NOOP("Messages", "Cannot open file %1"), {toPath(chosen)})));
    RefreshQscList();
}

void Libraries::RefreshQscList() {
    fillList(m_editorPage.lb_qsc,
             m_editing ? scripts::readTitles(*m_editing) : std::vector<std::string>());
    // Rebuilding the list leaves no script selected, so boxes still showing the former one would
    // mislead.
    for (auto* box : {m_editorPage.e_qscName, m_editorPage.e_qscAuthor, m_editorPage.e_qscDesc})
        box->clear();
    m_editorPage.m_script->clear();
}

void Libraries::lb_qscClick() {
    QListWidgetItem* selected = m_editorPage.lb_qsc->currentItem();
    if (!selected || !m_editing)
        return;
    auto script = scripts::readScript(*m_editing, fromQ(selected->text()));
    m_editorPage.e_qscName->setText(selected->text());
    m_editorPage.e_qscAuthor->setText(toQ(script.author));
    // A script may lack a description; the box is then empty instead of keeping the text of the
    // script selected before.
    m_editorPage.e_qscDesc->setText(toQ(script.description.value_or("")));
    QStringList lines;
    for (const auto& line : script.lines)
        lines << toQ(line);
    m_editorPage.m_script->setPlainText(lines.join(QLatin1Char('\n')));
}

void Libraries::bt_addqscClick() {
    QString title = m_editorPage.e_qscName->text();
    if (title.isEmpty()) {
        m_dialogs.showNote(Ui::tr("Error"), Ui::tr("Script name not specified"));
        return;
    }
    // A title that cannot be stored is turned down before anything is written, and the boxes keep
    // what was typed.
    if (Status stored = scripts::checkTitle(fromQ(title)); !stored) {
        m_dialogs.showNote(Ui::tr("Error"),
                           Ui::tr("The title cannot be stored: %1.").arg(toQ(stored.message())));
        return;
    }
    if (!m_editing)
        m_editing = std::make_unique<ini::IniFile>(scripts::openScriptsLibrary(std::string()));
    scripts::ReadyScript script;
    script.author = fromQ(m_editorPage.e_qscAuthor->text());
    // The optional is set even for an empty box, so writeScript receives an empty description and
    // not a missing one.
    script.description = fromQ(m_editorPage.e_qscDesc->text());
    // A line of the script is a line as typed, however the box wraps it on screen.
    script.lines = linesOf(m_editorPage.m_script->toPlainText());
    // A script of more lines than a library's count may ask for would not read back whole.
    std::size_t bytes = 0;
    for (const auto& line : script.lines)
        bytes += files::storedLineBytes(line);
    // Count and bytes are those of this one script, not of the whole library.
    if (Status fits = files::checkReadBack(fromQ(title), script.lines.size(), bytes,
                                           QT_TRANSLATE_NOOP("Messages", "script lines"));
        !fits) {
        m_dialogs.showError(toQ(fits.message()));
        return;
    }
    scripts::writeScript(*m_editing, fromQ(title), script);
    // Shows the new title in the list and empties the boxes for the next script.
    RefreshQscList();
}

void Libraries::bt_remqscClick() {
    QListWidgetItem* selected = m_editorPage.lb_qsc->currentItem();
    // Nothing is removed without both a chosen row and a library; the title in the name box plays
    // no part, only the selected row does.
    if (!selected || !m_editing)
        return;
    scripts::removeScript(*m_editing, fromQ(selected->text()));
    RefreshQscList();
}

void Libraries::bt_saveqscClick() {
    QString chosen = m_saveScript.save(m_dialogs);
    if (chosen.isEmpty())
        return;
    // saveAs runs only if there is a library, so saving before any load or addition ends in the
    // error note.
    if (m_editing && m_editing->saveAs(toPath(chosen)))
        m_dialogs.showNote(Ui::tr("Note"), Ui::tr("File saved"));
    else
        m_dialogs.showNote(Ui::tr("Error"), Ui::tr("Error during file save"));
}

} // namespace vetrano::app
