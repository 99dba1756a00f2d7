// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-made actions: the commands library on the Scripts page and in its editor.
#include "app/libraries/libraries.h"

#include "app/libraries/library_helpers.h"
#include "app/support/qt_text.h"
#include "app/support/text_list_view.h"
#include "scripts/commands_library.h"
#include "scripts/default_libraries.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace vetrano::app {

using library::fillList;
using library::follow;

bool Libraries::loadCommandsFile(const QString& file) {
    if (!readable(file, QT_TRANSLATE_NOOP("Messages", "a commands library")))
        return false;
    m_commandsChosen = true;
    auto ahead = m_readAhead->takeCommands(file);
    auto listing = ahead ? std::move(*ahead) : scripts::readCommandsListing(toPath(file));
    control<QLabel>("l_vers")->setText(toQ(listing.version));
    control<QLabel>("l_author")->setText(toQ(listing.author));
    control<QLabel>("l_date")->setText(toQ(listing.date));
    auto* desc = control<TextListView>("lb_desc");
    desc->setTexts(std::move(listing.descriptions));
    control<TextListView>("lb_command")->setTexts(std::move(listing.commands));
    control<QLabel>("l_nofcom")->setText(QString::number(desc->count()));
    return true;
}

void Libraries::Button10Click() { loadCommandsFile(defaultLibrary(scripts::kDefaultCommands)); }

void Libraries::Button9Click() {
    QString chosen = m_openCommand.openAfresh(m_dialogs);
    if (!chosen.isEmpty())
        loadCommandsFile(chosen);
}

void Libraries::lb_descClick() {
    follow(control<TextListView>("lb_desc"), control<TextListView>("lb_command"));
}

void Libraries::lb_commandClick() {
    follow(control<TextListView>("lb_command"), control<TextListView>("lb_desc"));
}

void Libraries::bt_actionClick() {
    auto* commands = control<TextListView>("lb_command");
    if (commands->currentRow() < 0)
        return;
    auto* line = control<QLineEdit>("e_addal");
    line->setText(line->text() + QLatin1Char(' ') + commands->currentText() + QLatin1Char(';'));
}

void Libraries::bt_loadcommandClick() {
    QString chosen = m_openCommand.openAfresh(m_dialogs);
    if (chosen.isEmpty() || !readable(chosen, QT_TRANSLATE_NOOP("Messages", "a commands library")))
        return;
    enable({"lb_EditActions", "lb_editAcDesc", "e_actionIS", "e_DescOfAc", "bt_addaction",
            "bt_editAction", "bt_remAction"});
    auto library = scripts::readCommandsLibrary(toPath(chosen));
    control<QLineEdit>("e_acAuthor")->setText(toQ(library.author));
    control<QLineEdit>("e_acVersion")->setText(toQ(library.version));
    control<QLineEdit>("e_acDate")->setText(toQ(library.date));
    // Loaded entries join those the editor holds.
    QStringList descriptions, commands;
    for (const auto& entry : library.entries) {
        descriptions << toQ(entry.description);
        commands << toQ(entry.command);
    }
    control<QListWidget>("lb_EditActions")->addItems(descriptions);
    control<QListWidget>("lb_editAcDesc")->addItems(commands);
}

void Libraries::bt_savecommandClick() {
    QString chosen = m_saveCommand.save(m_dialogs);
    if (chosen.isEmpty())
        return;
    scripts::CommandsLibrary library;
    library.version = fromQ(control<QLineEdit>("e_acVersion")->text());
    library.date = fromQ(control<QLineEdit>("e_acDate")->text());
    library.author = fromQ(control<QLineEdit>("e_acAuthor")->text());
    auto* desc = control<QListWidget>("lb_EditActions");
    auto* command = control<QListWidget>("lb_editAcDesc");
    for (int i = 0; i < desc->count(); ++i)
        library.entries.push_back({fromQ(desc->item(i)->text()), fromQ(command->item(i)->text())});
    if (Status s = scripts::writeCommandsLibrary(toPath(chosen), library); !s)
        m_dialogs.showError(toQ(s.message()));
}

void Libraries::lb_EditActionsClick() {
    auto* desc = control<QListWidget>("lb_EditActions");
    auto* command = control<QListWidget>("lb_editAcDesc");
    follow(desc, command);
    if (desc->currentItem()) {
        control<QLineEdit>("e_actionIS")->setText(desc->currentItem()->text());
        control<QLineEdit>("e_DescOfAc")->setText(command->currentItem()->text());
    }
}

void Libraries::lb_editAcDescClick() {
    follow(control<QListWidget>("lb_editAcDesc"), control<QListWidget>("lb_EditActions"));
    lb_EditActionsClick();
}

void Libraries::bt_addactionClick() {
    control<QListWidget>("lb_EditActions")->addItem(control<QLineEdit>("e_actionIS")->text());
    control<QListWidget>("lb_editAcDesc")->addItem(control<QLineEdit>("e_DescOfAc")->text());
}

void Libraries::bt_editActionClick() {
    int row = control<QListWidget>("lb_EditActions")->currentRow();
    if (row < 0)
        return;
    control<QListWidget>("lb_EditActions")
        ->item(row)
        ->setText(control<QLineEdit>("e_actionIS")->text());
    control<QListWidget>("lb_editAcDesc")
        ->item(row)
        ->setText(control<QLineEdit>("e_DescOfAc")->text());
}

void Libraries::bt_remActionClick() {
    control<QLineEdit>("e_actionIS")->clear();
    control<QLineEdit>("e_DescOfAc")->clear();
    auto* desc = control<QListWidget>("lb_EditActions");
    auto* command = control<QListWidget>("lb_editAcDesc");
    int row = desc->currentRow();
    if (row < 0)
        return;
    // The rows move up as one is deleted; that is no selection by the user.
    QSignalBlocker blockDesc(desc), blockCommand(command);
    delete desc->takeItem(row);
    delete command->takeItem(row);
    for (auto* list : {desc, command}) {
        list->setCurrentRow(-1);
        list->clearSelection();
    }
}

} // namespace vetrano::app
