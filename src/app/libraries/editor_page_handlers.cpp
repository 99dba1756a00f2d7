// SPDX-License-Identifier: GPL-3.0-or-later
// Every handler of the "Ready-made aliases / scripts editor" page, beside the table that connects
// them to the page's controls: the editor of a commands library and the editor of a scripts
// library, which works on the library in memory.
#include "app/libraries/libraries.h"
#include "app/support/ui_text.h"

#include "app/libraries/library_helpers.h"
#include "app/support/qt_text.h"
#include "common/files.h"
#include "scripts/commands_library.h"
#include "scripts/scripts_library.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace vetrano::app {

using library::fillList;
using library::follow;

// Serves two editors that share one page, each keeping its data in its own place. The actions
// exist only as the rows of two list widgets, paired by index: a description in one, its command
// in the other, so whatever adds, changes or removes a row does it in both. The scripts live in
// m_editing, and their list shows just the titles; after a load, an addition or a removal,
// RefreshQscList rebuilds it. Handlers reach the controls through m_editorPage, so the copy made
// here must come before any of them runs. Disk is written only by the two save handlers.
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

// "Actions".

void Libraries::bt_loadcommandClick() {
    QString chosen = m_openCommand.openAfresh(m_dialogs);
    if (chosen.isEmpty() || !readable(chosen, QT_TRANSLATE_NOOP("Messages", "a commands library")))
        return;
    // A refused file ends the handler here, with the rows, the boxes and the enabled state of the
    // controls as they were.
    auto read = scripts::readCommandsLibrary(toPath(chosen));
    if (!read) {
        m_dialogs.showError(toQ(read.status().message()));
        return;
    }
    auto& library = *read;
    enable({m_editorPage.lb_EditActions, m_editorPage.lb_editAcDesc, m_editorPage.e_actionIS,
            m_editorPage.e_DescOfAc, m_editorPage.bt_addaction, m_editorPage.bt_editAction,
            m_editorPage.bt_remAction});
    // Loaded entries join those the editor holds: together they must still be a library that
    // reads back whole.
    std::size_t count =
        static_cast<std::size_t>(m_editorPage.lb_EditActions->count()) + library.entries.size();
    // An upper estimate for rows already in the editor: text().size() counts UTF-16 units, and one
    // unit takes at most 3 bytes in UTF-8, so nothing has to be converted to be measured. A
    // 10-unit description with a 20-unit command counts as 90 bytes, plus what two empty stored
    // lines take.
    std::size_t bytes = 0;
    for (int i = 0; i < m_editorPage.lb_EditActions->count(); ++i)
        bytes += 2 * files::storedLineBytes({}) +
                 static_cast<std::size_t>(m_editorPage.lb_EditActions->item(i)->text().size() +
                                          m_editorPage.lb_editAcDesc->item(i)->text().size()) *
                     3;
    for (const auto& entry : library.entries)
        bytes += files::storedLineBytes(entry.description) + files::storedLineBytes(entry.command);
    // The check covers the joined list, not the file alone: 3 rows in the editor and 5 in the file
    // give a count of 8. It runs before any row or box is touched, so a refusal leaves the
    // editor's contents unchanged.
    if (Status fits = files::checkReadBack(toPath(chosen), count, bytes,
                                           QT_TRANSLATE_NOOP("Messages", "actions"));
        !fits) {
        m_dialogs.showError(toQ(fits.message()));
        return;
    }
    // Unlike the entries, these three do not accumulate: the boxes take the values of the file
    // loaded last.
    m_editorPage.e_acAuthor->setText(toQ(library.author));
    m_editorPage.e_acVersion->setText(toQ(library.version));
    m_editorPage.e_acDate->setText(toQ(library.date));
    // Loaded entries join those the editor holds.
    QStringList descriptions, commands;
    // One loop fills both string lists, so they are of equal length and the appended rows keep
    // their pairing by index.
    for (const auto& entry : library.entries) {
        descriptions << toQ(entry.description);
        commands << toQ(entry.command);
    }
    m_editorPage.lb_EditActions->addItems(descriptions);
    m_editorPage.lb_editAcDesc->addItems(commands);
}

// Writes what the page shows at this moment: the boxes for version, date and author, and the rows
// of both lists. Text typed in the two action boxes but not yet added or applied to a row is left
// out.
void Libraries::bt_savecommandClick() {
    QString chosen = m_saveCommand.save(m_dialogs);
    if (chosen.isEmpty())
        return;
    scripts::CommandsLibrary library;
    library.version = fromQ(m_editorPage.e_acVersion->text());
    library.date = fromQ(m_editorPage.e_acDate->text());
    library.author = fromQ(m_editorPage.e_acAuthor->text());
    auto* desc = m_editorPage.lb_EditActions;
    auto* command = m_editorPage.lb_editAcDesc;
    // The description list's count drives the loop and the command list is read at the same index,
    // which holds as long as both have equally many rows.
    for (int i = 0; i < desc->count(); ++i)
        library.entries.push_back({fromQ(desc->item(i)->text()), fromQ(command->item(i)->text())});
    if (Status s = scripts::writeCommandsLibrary(toPath(chosen), library); !s)
        m_dialogs.showError(toQ(s.message()));
}

void Libraries::lb_EditActionsClick() {
    auto* desc = m_editorPage.lb_EditActions;
    auto* command = m_editorPage.lb_editAcDesc;
    // The command list must be on the same row before its currentItem is read below; that item
    // exists because the lists are equally long.
    follow(desc, command);
    if (desc->currentItem()) {
        m_editorPage.e_actionIS->setText(desc->currentItem()->text());
        m_editorPage.e_DescOfAc->setText(command->currentItem()->text());
    }
}

void Libraries::lb_editAcDescClick() {
    // Moving the other list makes it emit currentRowChanged, which runs lb_EditActionsClick; its
    // own follow back finds the row already current and emits nothing, so the lists do not call
    // each other endlessly. The direct call that comes next refills the boxes also when the click
    // was on the row already chosen.
    follow(m_editorPage.lb_editAcDesc, m_editorPage.lb_EditActions);
    lb_EditActionsClick();
}

void Libraries::bt_addactionClick() {
    m_editorPage.lb_EditActions->addItem(m_editorPage.e_actionIS->text());
    m_editorPage.lb_editAcDesc->addItem(m_editorPage.e_DescOfAc->text());
}

void Libraries::bt_editActionClick() {
    // Without a current row there is nothing to overwrite, and item(-1) would be null.
    int row = m_editorPage.lb_EditActions->currentRow();
    if (row < 0)
        return;
    m_editorPage.lb_EditActions->item(row)->setText(m_editorPage.e_actionIS->text());
    m_editorPage.lb_editAcDesc->item(row)->setText(m_editorPage.e_DescOfAc->text());
}

void Libraries::bt_remActionClick() {
    // The boxes are emptied even when no row is chosen, since this comes before the row check.
    m_editorPage.e_actionIS->clear();
    m_editorPage.e_DescOfAc->clear();
    auto* desc = m_editorPage.lb_EditActions;
    auto* command = m_editorPage.lb_editAcDesc;
    int row = desc->currentRow();
    if (row < 0)
        return;
    // The rows move up as one is deleted; that is no selection by the user.
    QSignalBlocker blockDesc(desc), blockCommand(command);
    // takeItem hands the item over to the caller, hence the delete. Between these two lines the
    // lists differ by one row; with signals on, a selection handler could run in that state and
    // pair the wrong rows.
    delete desc->takeItem(row);
    delete command->takeItem(row);
    // No row stays current, so a second press of "Remove action" deletes nothing until the user
    // selects again.
    for (auto* list : {desc, command}) {
        list->setCurrentRow(-1);
        list->clearSelection();
    }
}

// "Ready-made scripts".

void Libraries::bt_loadqscClick() {
    QString chosen = m_openScript.openAfresh(m_dialogs);
    if (chosen.isEmpty() || !readable(chosen, QT_TRANSLATE_NOOP("Messages", "a scripts library")))
        return;
    // The editor works on the library in memory; only "Save to file" writes it.
    if (files::isReadableFile(toPath(chosen))) {
        // The result is held apart until it proves good, so a refused file does not cost the user
        // the library being edited.
        auto read = scripts::openScriptsLibrary(toPath(chosen));
        if (!read) {
            m_dialogs.showError(toQ(read.status().message()));
            return;
        }
        // The new library replaces the one in memory, along with any changes not saved, whereas
        // loaded actions join those present.
        m_editing = std::make_unique<ini::IniFile>(std::move(*read));
    } else {
        m_dialogs.showError(toQ(i18n::localFill(
            "Messages", QT_TRANSLATE_NOOP("Messages", "Cannot open file %1"), {toPath(chosen)})));
    }
    // Reached after an unreadable file too: the list is then rebuilt from the library held before,
    // or left empty if there is none, and a script can still be added.
    enable({m_editorPage.bt_addqsc, m_editorPage.bt_remqsc, m_editorPage.lb_qsc});
    RefreshQscList();
}

void Libraries::RefreshQscList() {
    // Titles are read anew from the library, so the list cannot drift from it. Rebuilding drops
    // the selection, which is why the boxes that described the selected script are emptied as
    // well.
    fillList(m_editorPage.lb_qsc,
             m_editing ? scripts::readTitles(*m_editing) : std::vector<std::string>());
    for (auto* box : {m_editorPage.e_qscName, m_editorPage.e_qscAuthor, m_editorPage.e_qscDesc})
        box->clear();
    m_editorPage.m_script->clear();
}

void Libraries::lb_qscClick() {
    QListWidgetItem* selected = m_editorPage.lb_qsc->currentItem();
    // The list may have no current row, as after a rebuild; the boxes then keep their text.
    if (!selected || !m_editing)
        return;
    auto script = scripts::readScript(*m_editing, fromQ(selected->text()));
    m_editorPage.e_qscName->setText(selected->text());
    m_editorPage.e_qscAuthor->setText(toQ(script.author));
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
    // Checked before the library is touched; the reason given by checkTitle is put into the note.
    if (Status stored = scripts::checkTitle(fromQ(title)); !stored) {
        m_dialogs.showNote(Ui::tr("Error"),
                           Ui::tr("The title cannot be stored: %1.").arg(toQ(stored.message())));
        return;
    }
    // With no library loaded, the first script added starts an empty one, held in memory like a
    // loaded one.
    if (!m_editing)
        m_editing = std::make_unique<ini::IniFile>(scripts::newScriptsLibrary());
    scripts::ReadyScript script;
    script.author = fromQ(m_editorPage.e_qscAuthor->text());
    script.description = fromQ(m_editorPage.e_qscDesc->text());
    // A line of the script is a line as typed, however the box wraps it on screen.
    script.lines = linesOf(m_editorPage.m_script->toPlainText());
    // A script of more lines than a library's count may ask for would not read back whole.
    std::size_t bytes = 0;
    for (const auto& line : script.lines)
        bytes += files::storedLineBytes(line);
    if (Status fits = files::checkReadBack(fromQ(title), script.lines.size(), bytes,
                                           QT_TRANSLATE_NOOP("Messages", "script lines"));
        !fits) {
        // Leaving before RefreshQscList keeps the typed script in the boxes, so the user can
        // shorten it and try again.
        m_dialogs.showError(toQ(fits.message()));
        return;
    }
    scripts::writeScript(*m_editing, fromQ(title), script);
    RefreshQscList();
}

void Libraries::bt_remqscClick() {
    QListWidgetItem* selected = m_editorPage.lb_qsc->currentItem();
    if (!selected || !m_editing)
        return;
    // The script is found by its title, the text of the row; the list itself is changed only by
    // the rebuild that follows.
    scripts::removeScript(*m_editing, fromQ(selected->text()));
    RefreshQscList();
}

void Libraries::bt_saveqscClick() {
    QString chosen = m_saveScript.save(m_dialogs);
    if (chosen.isEmpty())
        return;
    // With no library in memory saveAs is not called, and the user gets the same error note as for
    // a failed write.
    if (m_editing && m_editing->saveAs(toPath(chosen)))
        m_dialogs.showNote(Ui::tr("Note"), Ui::tr("File saved"));
    else
        m_dialogs.showNote(Ui::tr("Error"), Ui::tr("Error during file save"));
}

} // namespace vetrano::app
