// The ready-made scripts: the scripts library on the Scripts page, and its editor working on the
// scratch file.
#include "app/libraries.h"

#include "app/library_helpers.h"
#include "common/files.h"
#include "scripts/scripts_library.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace vetrano::app {

using library::fillList;
using library::follow;

// Does two separate jobs with script libraries. The Scripts page lists the titles of
// m_scriptsFile, reads a script from that file when its title is clicked, and passes the lines
// shown to the options in Button12Click. The editor works on the file at m_scratch: loading copies
// a library there, adding and removing change it and rebuild the list through RefreshQscList, and
// bt_saveqscClick copies it to the file the user chooses.
void Libraries::loadScriptsFile(const QString& file) {
    // A file that fails this test changes nothing, so the library already listed stays in place
    // with its path.
    if (!readable(file, "a scripts library"))
        return;
    m_scriptsChosen = true;
    control<QListWidget>("lb_scName")->clear();
    control<QListWidget>("lb_scCode")->clear();
    m_scriptsFile = file;
    fillList(control<QListWidget>("lb_scName"), scripts::readTitles(toPath(file)));
}

void Libraries::Button8Click() {
    loadScriptsFile(m_services.dataFiles.find(QStringLiteral("scripts.vtrc")).path);
}

void Libraries::Button11Click() {
    QString chosen = m_openScript.openAfresh(m_services.dialogs);
    if (!chosen.isEmpty())
        loadScriptsFile(chosen);
}

// Reads the script by its title afresh on each click, as the list holds titles alone.
// m_scriptsFile must therefore be the file the titles came from, which is why loadScriptsFile sets
// the path and fills the list together.
void Libraries::lb_scNameClick() {
    QListWidgetItem* selected = control<QListWidget>("lb_scName")->currentItem();
    if (!selected)
        return;
    auto* code = control<QListWidget>("lb_scCode");
    code->clear();
    auto script = scripts::readScript(toPath(m_scriptsFile), fromQ(selected->text()));
    control<QLabel>("l_alAuthor")->setText(toQ(script.author));
    fillList(code, script.lines);
}

// Takes the description of the selected title, not of the row under the pointer, and reads the
// file for it at each move. An absent description gives "No description"; one that is present but
// empty gives an empty tooltip.
void Libraries::lb_scNameMouseMove() {
    auto* titles = control<QListWidget>("lb_scName");
    if (QListWidgetItem* selected = titles->currentItem()) {
        auto script = scripts::readScript(toPath(m_scriptsFile), fromQ(selected->text()));
        titles->setToolTip(script.description ? toQ(*script.description)
                                              : QStringLiteral("No description"));
    }
}

void Libraries::lb_scCodeMouseMove() {
    auto* code = control<QListWidget>("lb_scCode");
    if (QListWidgetItem* selected = code->currentItem())
        code->setToolTip(selected->text());
}

// Sends every line in the code list, whichever row is selected; an empty list passes on an empty
// vector.
void Libraries::Button12Click() {
    std::vector<std::string> lines;
    auto* code = control<QListWidget>("lb_scCode");
    for (int i = 0; i < code->count(); ++i)
        lines.push_back(fromQ(code->item(i)->text()));
    m_options.appendScriptLines(lines);
}

void Libraries::bt_loadqscClick() {
    QString chosen = m_openScript.openAfresh(m_services.dialogs);
    if (chosen.isEmpty() || !readable(chosen, "a scripts library"))
        return;
    enable({"bt_addqsc", "bt_remqsc", "lb_qsc"});
    // A failed read is turned into a Status as well, so the one test below reports both a failed
    // read and a failed write.
    auto bytes = files::readAll(toPath(chosen));
    Status copied = bytes ? files::writeAtomically(toPath(m_scratch), *bytes)
                          : Status::failure(formatMessage("Cannot open file %s", toPath(chosen)));
    if (!copied)
        m_services.dialogs.showError(toQ(copied.message()));
    RefreshQscList();
}

// Rebuilds the title list from the scratch file and empties the four boxes, so text typed there
// and not yet added is dropped.
void Libraries::RefreshQscList() {
    auto* titles = control<QListWidget>("lb_qsc");
    titles->clear();
    fillList(titles, scripts::readTitles(toPath(m_scratch)));
    for (const char* name : {"e_qscName", "e_qscAuthor", "e_qscDesc"})
        control<QLineEdit>(name)->clear();
    control<QPlainTextEdit>("m_script")->clear();
}

void Libraries::lb_qscClick() {
    QListWidgetItem* selected = control<QListWidget>("lb_qsc")->currentItem();
    if (!selected)
        return;
    auto script = scripts::readScript(toPath(m_scratch), fromQ(selected->text()));
    control<QLineEdit>("e_qscName")->setText(selected->text());
    control<QLineEdit>("e_qscAuthor")->setText(toQ(script.author));
    // A script without a description shows an empty box; adding it again from the boxes passes an
    // empty description, not an absent one.
    control<QLineEdit>("e_qscDesc")->setText(toQ(script.description.value_or("")));
    QStringList lines;
    for (const auto& line : script.lines)
        lines << toQ(line);
    control<QPlainTextEdit>("m_script")->setPlainText(lines.join(QLatin1Char('\n')));
}

// Checks the title before writing: an empty one, or one that titleProblem objects to, is reported
// and the scratch file stays untouched.
void Libraries::bt_addqscClick() {
    QString title = control<QLineEdit>("e_qscName")->text();
    if (title.isEmpty()) {
        m_services.dialogs.showNote(QStringLiteral("Error"),
                                    QStringLiteral("Script name not specified"));
        return;
    }
    if (auto problem = scripts::titleProblem(fromQ(title))) {
        m_services.dialogs.showNote(
            QStringLiteral("Error"),
            QStringLiteral("The title cannot be stored: %1.").arg(toQ(*problem)));
        return;
    }
    control<QListWidget>("lb_qsc")->addItem(title);
    scripts::ReadyScript script;
    script.author = fromQ(control<QLineEdit>("e_qscAuthor")->text());
    script.description = fromQ(control<QLineEdit>("e_qscDesc")->text());
    // A line of the script is a line as typed, however the box wraps it on screen.
    script.lines = OptionBinder::linesOf(control<QPlainTextEdit>("m_script")->toPlainText());
    if (Status s = scripts::writeScript(toPath(m_scratch), fromQ(title), script); !s) {
        m_services.dialogs.showError(toQ(s.message()));
        return;
    }
    RefreshQscList();
}

void Libraries::bt_remqscClick() {
    QListWidgetItem* selected = control<QListWidget>("lb_qsc")->currentItem();
    if (!selected)
        return;
    if (Status s = scripts::removeScript(toPath(m_scratch), fromQ(selected->text())); !s) {
        m_services.dialogs.showError(toQ(s.message()));
        return;
    }
    RefreshQscList();
}

void Libraries::bt_saveqscClick() {
    QString chosen = m_saveScript.save(m_services.dialogs);
    if (chosen.isEmpty())
        return;
    auto bytes = files::readAll(toPath(m_scratch));
    // The bytes are dereferenced only after a successful read; a failed read and a failed write
    // end in the same error note.
    if (bytes && files::writeAtomically(toPath(chosen), *bytes))
        m_services.dialogs.showNote(QStringLiteral("Note"), QStringLiteral("File saved"));
    else
        m_services.dialogs.showNote(QStringLiteral("Error"),
                                    QStringLiteral("Error during file save"));
}

} // namespace vetrano::app
