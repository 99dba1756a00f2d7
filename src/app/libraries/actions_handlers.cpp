// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-made actions: the commands library on the Scripts page and in its editor.
#include "app/libraries/libraries.h"

#include "app/libraries/library_helpers.h"
#include "app/support/qt_text.h"
#include "app/support/text_list_view.h"
#include "common/files.h"
#include "scripts/commands_library.h"
#include "scripts/default_libraries.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace vetrano::app {

using library::fillList;
using library::follow;

// Returns true only once the library is on the page. Both failure exits come before the first
// widget is changed, so a file that cannot be read leaves the previous library showing.
bool Libraries::loadCommandsFile(const QString& file) {
    // QT_TRANSLATE_NOOP only marks the text for translation; what is passed on is still the
    // untranslated literal.
    if (!readable(file, QT_TRANSLATE_NOOP("Messages", "a commands library")))
        return false;
    auto ahead = m_readAhead->takeCommands(file);
    // A result already read ahead for this file is used if there is one; otherwise the file is
    // read now. Either may hold a failure, so the check below covers both.
    auto read = ahead ? std::move(*ahead) : scripts::readCommandsListing(toPath(file));
    if (!read) {
        m_dialogs.showError(toQ(read.status().message()));
        return false;
    }
    m_commandsChosen = true;
    // A reference, so that the two text lists can be moved into the views instead of copied. They
    // must not be used afterwards, which is why the count is taken from the view.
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

// The result is not needed here, because loadCommandsFile reports a failed read itself.
void Libraries::Button10Click() { loadCommandsFile(defaultLibrary(scripts::kDefaultCommands)); }

void Libraries::Button9Click() {
    QString chosen = m_openCommand.openAfresh(m_dialogs);
    if (!chosen.isEmpty())
        loadCommandsFile(chosen);
}

// Rows are matched by number alone, which works because both views are filled from one listing.
void Libraries::lb_descClick() { follow(m_scriptsPage.lb_desc, m_scriptsPage.lb_command); }

void Libraries::lb_commandClick() { follow(m_scriptsPage.lb_command, m_scriptsPage.lb_desc); }

void Libraries::bt_actionClick() {
    auto* commands = m_scriptsPage.lb_command;
    if (commands->currentRow() < 0)
        return;
    auto* line = m_scriptsPage.e_addal;
    // With "jump;" in the line and "say hi" chosen, the line becomes "jump; say hi;".
    line->setText(line->text() + QLatin1Char(' ') + commands->currentText() + QLatin1Char(';'));
}

// Everything that can refuse the file, from the dialog to the size check, runs before the editor's
// texts and entries change, so a refused library is never half added.
void Libraries::bt_loadcommandClick() {
    QString chosen = m_openCommand.openAfresh(m_dialogs);
    if (chosen.isEmpty() || !readable(chosen, QT_TRANSLATE_NOOP("Messages", "a commands library")))
        return;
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
    std::size_t bytes = 0;
    // An upper bound that needs no conversion: a UTF-16 unit takes at most 3 bytes in UTF-8, and a
    // surrogate pair takes 4 for its two units. Texts of 10 and 5 units count as 45 bytes, plus
    // the cost of two empty stored lines.
    for (int i = 0; i < m_editorPage.lb_EditActions->count(); ++i)
        bytes += 2 * files::storedLineBytes({}) +
                 static_cast<std::size_t>(m_editorPage.lb_EditActions->item(i)->text().size() +
                                          m_editorPage.lb_editAcDesc->item(i)->text().size()) *
                     3;
    for (const auto& entry : library.entries)
        bytes += files::storedLineBytes(entry.description) + files::storedLineBytes(entry.command);
    if (Status fits = files::checkReadBack(toPath(chosen), count, bytes,
                                           QT_TRANSLATE_NOOP("Messages", "actions"));
        !fits) {
        m_dialogs.showError(toQ(fits.message()));
        return;
    }
    m_editorPage.e_acAuthor->setText(toQ(library.author));
    m_editorPage.e_acVersion->setText(toQ(library.version));
    m_editorPage.e_acDate->setText(toQ(library.date));
    // Loaded entries join those the editor holds.
    QStringList descriptions, commands;
    // Both lists are built in one loop and so have equal length, which keeps the editor's rows
    // paired after they are appended.
    for (const auto& entry : library.entries) {
        descriptions << toQ(entry.description);
        commands << toQ(entry.command);
    }
    m_editorPage.lb_EditActions->addItems(descriptions);
    m_editorPage.lb_editAcDesc->addItems(commands);
}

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
    // Row i of both lists makes one entry. Only the descriptions are counted, so the lists must
    // stay equally long.
    for (int i = 0; i < desc->count(); ++i)
        library.entries.push_back({fromQ(desc->item(i)->text()), fromQ(command->item(i)->text())});
    if (Status s = scripts::writeCommandsLibrary(toPath(chosen), library); !s)
        m_dialogs.showError(toQ(s.message()));
}

void Libraries::lb_EditActionsClick() {
    auto* desc = m_editorPage.lb_EditActions;
    auto* command = m_editorPage.lb_editAcDesc;
    // The partner row is made current first, so command->currentItem() is valid whenever desc has
    // a current item. e_DescOfAc receives the command, despite its name.
    follow(desc, command);
    if (desc->currentItem()) {
        m_editorPage.e_actionIS->setText(desc->currentItem()->text());
        m_editorPage.e_DescOfAc->setText(command->currentItem()->text());
    }
}

void Libraries::lb_editAcDescClick() {
    follow(m_editorPage.lb_editAcDesc, m_editorPage.lb_EditActions);
    // Once the rows agree, the other handler fills both boxes.
    lb_EditActionsClick();
}

void Libraries::bt_addactionClick() {
    // Empty boxes add a row too, in both lists, so the pairing holds.
    m_editorPage.lb_EditActions->addItem(m_editorPage.e_actionIS->text());
    m_editorPage.lb_editAcDesc->addItem(m_editorPage.e_DescOfAc->text());
}

void Libraries::bt_editActionClick() {
    // The row is taken from lb_EditActions and used for both lists, so both halves of the entry
    // are replaced together.
    int row = m_editorPage.lb_EditActions->currentRow();
    if (row < 0)
        return;
    m_editorPage.lb_EditActions->item(row)->setText(m_editorPage.e_actionIS->text());
    m_editorPage.lb_editAcDesc->item(row)->setText(m_editorPage.e_DescOfAc->text());
}

void Libraries::bt_remActionClick() {
    m_editorPage.e_actionIS->clear();
    m_editorPage.e_DescOfAc->clear();
    auto* desc = m_editorPage.lb_EditActions;
    auto* command = m_editorPage.lb_editAcDesc;
    int row = desc->currentRow();
    if (row < 0)
        return;
    // The rows move up as one is deleted; that is no selection by the user.
    QSignalBlocker blockDesc(desc), blockCommand(command);
    // The caller owns an item returned by takeItem, hence the delete.
    delete desc->takeItem(row);
    delete command->takeItem(row);
    for (auto* list : {desc, command}) {
        // No row stays current, so pressing remove again deletes nothing until the user selects an
        // entry.
        list->setCurrentRow(-1);
        list->clearSelection();
    }
}

} // namespace vetrano::app
