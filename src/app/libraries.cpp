// The handlers of the commands and scripts libraries.
#include "app/libraries.h"

#include "app/option_binder.h"
#include "common/files.h"
#include "scripts/commands_library.h"
#include "scripts/scripts_library.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QWidget>

#include <atomic>

namespace vetrano::app {

namespace {

// The one flag sets three rules that must agree: saving asks before overwriting or creating and
// accepts a new name, while opening asks neither and insists on an existing file.
FileRequest libraryRequest(const char* filter, const char* suffix, bool saving) {
    FileRequest r;
    r.filter = QString::fromLatin1(filter);
    r.defaultSuffix = QString::fromLatin1(suffix);
    r.confirmOverwrite = saving;
    r.confirmCreate = saving;
    r.fileMustExist = !saving;
    return r;
}

// A scratch file of this running copy's own, in the user's runtime folder (or the temporary one):
// never the program folder, which may not be writable and which every copy would share.
QString newScratchPath() {
    // The process id keeps two running copies apart and the counter keeps two objects in one
    // process apart. It is raised before use, so process 4711 gets vetrano-4711-1.tmp first and
    // vetrano-4711-2.tmp next.
    static std::atomic<int> counter{0};
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The runtime folder can be unknown on a platform, or known but not created, so both cases
    // fall back to the temporary folder.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::tempPath();
    return QStringLiteral("%1/vetrano-%2-%3.tmp")
        .arg(folder)
        .arg(QCoreApplication::applicationPid())
        .arg(++counter);
}

// Converts to the encoding Qt uses for file names on this system, which the library readers and
// writers take as a plain std::string.
std::string path(const QString& p) { return QFile::encodeName(p).toStdString(); }

// Appends without clearing, so a caller that wants to replace the entries clears the list first.
void fillList(QListWidget* list, const std::vector<std::string>& items) {
    for (const auto& item : items)
        list->addItem(toQ(item));
}

// Selects the same row in the other list of a linked pair.
void follow(QListWidget* from, QListWidget* to) { to->setCurrentRow(from->currentRow()); }

} // namespace

// The window's widgets must already exist under the object names used below, because the
// connections are made here by looking them up. The scratch path is only chosen here; the file
// itself appears when the scripts editor first writes to it.
Libraries::Libraries(QWidget* window, Services& services, options::Options& options)
    : QObject(window), m_window(window), m_services(services), m_options(options),
      m_openCommand(libraryRequest("Vetrano command files|*.hlc", "hlc", false)),
      m_saveCommand(libraryRequest("Vetrano command files|*.hlc", "hlc", true)),
      m_openScript(libraryRequest("Vetrano script files|*.vtrc", "vtrc", false)),
      m_saveScript(libraryRequest("Vetrano script files|*.vtrc", "vtrc", true)),
      m_scratch(newScratchPath()) {
    // Pairs a widget's object name with its handler, so one loop can connect a whole table. The
    // handlers take no arguments; Qt drops the ones the signals carry.
    struct Handler {
        const char* name;
        void (Libraries::*handler)();
    };
    const Handler buttons[] = {
        {"Button10", &Libraries::Button10Click},
        {"Button9", &Libraries::Button9Click},
        {"bt_action", &Libraries::bt_actionClick},
        {"Button8", &Libraries::Button8Click},
        {"Button11", &Libraries::Button11Click},
        {"Button12", &Libraries::Button12Click},
        {"bt_loadcommand", &Libraries::bt_loadcommandClick},
        {"bt_savecommand", &Libraries::bt_savecommandClick},
        {"bt_addaction", &Libraries::bt_addactionClick},
        {"bt_editAction", &Libraries::bt_editActionClick},
        {"bt_remAction", &Libraries::bt_remActionClick},
        {"bt_loadqsc", &Libraries::bt_loadqscClick},
        {"bt_addqsc", &Libraries::bt_addqscClick},
        {"bt_remqsc", &Libraries::bt_remqscClick},
        {"bt_saveqsc", &Libraries::bt_saveqscClick},
    };
    for (const auto& b : buttons)
        connect(control<QAbstractButton>(b.name), &QAbstractButton::clicked, this, b.handler);
    const Handler lists[] = {
        {"lb_desc", &Libraries::lb_descClick},
        {"lb_command", &Libraries::lb_commandClick},
        {"lb_scName", &Libraries::lb_scNameClick},
        {"lb_EditActions", &Libraries::lb_EditActionsClick},
        {"lb_editAcDesc", &Libraries::lb_editAcDescClick},
        {"lb_qsc", &Libraries::lb_qscClick},
    };
    // A list reacts to a selection by mouse or keys, and to a click on the entry already chosen.
    for (const auto& l : lists) {
        // A mouse click on a new row raises both signals and runs the handler twice, so a list
        // handler must give the same result when repeated. That is why lb_scNameClick clears the
        // code list before filling it.
        connect(control<QListWidget>(l.name), &QListWidget::currentRowChanged, this, l.handler);
        connect(control<QListWidget>(l.name), &QListWidget::itemClicked, this, l.handler);
    }
    // Mouse events of a scrolling list arrive at its viewport, not at the list widget, so the
    // filter has to sit there.
    for (const char* name : {"lb_scName", "lb_scCode"})
        control<QListWidget>(name)->viewport()->installEventFilter(this);
}

Libraries::~Libraries() = default;

// Searches the window's children at every depth by object name and type. The result is null if
// either does not match, and callers use it unchecked, so renaming a widget or changing its class
// means changing the names here too.
template <class T> T* Libraries::control(const char* name) const {
    return m_window->findChild<T*>(QString::fromLatin1(name));
}

void Libraries::enable(std::initializer_list<const char*> names) {
    for (const char* name : names)
        control<QWidget>(name)->setEnabled(true);
}

// The destructor does not delete the scratch file; it goes when this is called. QFile::remove just
// returns false if the file was never created.
void Libraries::removeScratchFile() { QFile::remove(m_scratch); }

// ---- the "Scripts / Aliases" page ----

void Libraries::TabSheet5Show() {
    if (control<QListWidget>("lb_desc")->count() == 0)
        Button10Click();
    if (control<QListWidget>("lb_scName")->count() == 0)
        Button8Click();
    control<QLabel>("l_alAuthor")->clear();
    control<QListWidget>("lb_scCode")->clear();
}

// Fills two lists in step, so row N of lb_desc and row N of lb_command belong to the same entry.
// lb_descClick and lb_commandClick rely on this, as they match by row number alone.
void Libraries::loadCommandsFile(const QString& file) {
    auto* desc = control<QListWidget>("lb_desc");
    auto* command = control<QListWidget>("lb_command");
    desc->clear();
    command->clear();
    auto library = scripts::readCommandsLibrary(path(file));
    control<QLabel>("l_vers")->setText(toQ(library.version));
    control<QLabel>("l_author")->setText(toQ(library.author));
    control<QLabel>("l_date")->setText(toQ(library.date));
    for (const auto& entry : library.entries) {
        desc->addItem(toQ(entry.description));
        command->addItem(toQ(entry.command));
    }
    control<QLabel>("l_nofcom")->setText(QString::number(desc->count()));
}

void Libraries::Button10Click() {
    loadCommandsFile(m_services.dataFiles.find(QStringLiteral("commands.hlc")).path);
}

void Libraries::Button9Click() {
    // Drops the name left from the last use of this request, which is shared with the actions
    // editor.
    m_openCommand.setFileName(QString());
    QString chosen = m_openCommand.open(m_services.dialogs);
    if (!chosen.isEmpty())
        loadCommandsFile(chosen);
}

void Libraries::lb_descClick() {
    follow(control<QListWidget>("lb_desc"), control<QListWidget>("lb_command"));
}

// Setting the other list's row raises its own handler, which sets this list to the row it already
// has. Nothing changes then, so no further signal follows and the pair does not loop.
void Libraries::lb_commandClick() {
    follow(control<QListWidget>("lb_command"), control<QListWidget>("lb_desc"));
}

void Libraries::bt_actionClick() {
    QListWidgetItem* selected = control<QListWidget>("lb_command")->currentItem();
    if (!selected)
        return;
    auto* line = control<QLineEdit>("e_addal");
    // Appends a space, the command and a semicolon: "jump;" with "say hi" chosen becomes "jump;
    // say hi;". An empty box gets the leading space as well.
    line->setText(line->text() + QLatin1Char(' ') + selected->text() + QLatin1Char(';'));
}

// Reads the titles alone and remembers the file. Author, description and code are fetched from
// m_scriptsFile by title when needed, so the path and the shown titles must change together.
void Libraries::loadScriptsFile(const QString& file) {
    control<QListWidget>("lb_scName")->clear();
    control<QListWidget>("lb_scCode")->clear();
    m_scriptsFile = file;
    fillList(control<QListWidget>("lb_scName"), scripts::readTitles(path(file)));
}

void Libraries::Button8Click() {
    loadScriptsFile(m_services.dataFiles.find(QStringLiteral("scripts.vtrc")).path);
}

void Libraries::Button11Click() {
    m_openScript.setFileName(QString());
    QString chosen = m_openScript.open(m_services.dialogs);
    if (!chosen.isEmpty())
        loadScriptsFile(chosen);
}

void Libraries::lb_scNameClick() {
    QListWidgetItem* selected = control<QListWidget>("lb_scName")->currentItem();
    if (!selected)
        return;
    auto* code = control<QListWidget>("lb_scCode");
    code->clear();
    // The script is looked up by its title, not by its row, and read from the file again at each
    // selection.
    auto script = scripts::readScript(path(m_scriptsFile), fromQ(selected->text()));
    control<QLabel>("l_alAuthor")->setText(toQ(script.author));
    fillList(code, script.lines);
}

// The tip describes the selected title, not the one under the pointer, and comes from a fresh read
// of the file. The fallback text is for a script without a description; one that is present but
// empty gives an empty tip.
void Libraries::lb_scNameMouseMove() {
    auto* titles = control<QListWidget>("lb_scName");
    if (QListWidgetItem* selected = titles->currentItem()) {
        auto script = scripts::readScript(path(m_scriptsFile), fromQ(selected->text()));
        titles->setToolTip(script.description ? toQ(*script.description)
                                              : QStringLiteral("No description"));
    }
}

void Libraries::lb_scCodeMouseMove() {
    auto* code = control<QListWidget>("lb_scCode");
    if (QListWidgetItem* selected = code->currentItem())
        code->setToolTip(selected->text());
}

bool Libraries::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == control<QListWidget>("lb_scName")->viewport())
            lb_scNameMouseMove();
        else if (watched == control<QListWidget>("lb_scCode")->viewport())
            lb_scCodeMouseMove();
    }
    // The event is passed on after the tip is set, so the lists still handle mouse moves
    // themselves.
    return QObject::eventFilter(watched, event);
}

// Adds the shown code to the end of the script in the options instead of replacing it: 3 lines
// there and 2 in lb_scCode give 5. The work is done on a copy, which setScript then puts back
// whole.
void Libraries::Button12Click() {
    auto lines = m_options.script();
    auto* code = control<QListWidget>("lb_scCode");
    for (int i = 0; i < code->count(); ++i)
        lines.push_back(fromQ(code->item(i)->text()));
    m_options.setScript(std::move(lines));
}

// ---- the actions editor ----

void Libraries::bt_loadcommandClick() {
    m_openCommand.setFileName(QString());
    QString chosen = m_openCommand.open(m_services.dialogs);
    if (chosen.isEmpty())
        return;
    // This comes after the cancel check, so closing the dialog without a choice leaves the editor
    // as it was.
    enable({"lb_EditActions", "lb_editAcDesc", "e_actionIS", "e_DescOfAc", "bt_addaction",
            "bt_editAction", "bt_remAction"});
    auto library = scripts::readCommandsLibrary(path(chosen));
    control<QLineEdit>("e_acAuthor")->setText(toQ(library.author));
    control<QLineEdit>("e_acVersion")->setText(toQ(library.version));
    control<QLineEdit>("e_acDate")->setText(toQ(library.date));
    // The editor's lists are not cleared, so the entries join those already there: 3 held and 2
    // loaded make 5. The author, version and date above are replaced by those of the file loaded
    // last.
    for (const auto& entry : library.entries) {
        control<QListWidget>("lb_EditActions")->addItem(toQ(entry.description));
        control<QListWidget>("lb_editAcDesc")->addItem(toQ(entry.command));
    }
}

void Libraries::bt_savecommandClick() {
    QString chosen = m_saveCommand.save(m_services.dialogs);
    if (chosen.isEmpty())
        return;
    scripts::CommandsLibrary library;
    library.version = fromQ(control<QLineEdit>("e_acVersion")->text());
    library.date = fromQ(control<QLineEdit>("e_acDate")->text());
    library.author = fromQ(control<QLineEdit>("e_acAuthor")->text());
    auto* desc = control<QListWidget>("lb_EditActions");
    auto* command = control<QListWidget>("lb_editAcDesc");
    // An entry is put together from the same row of both lists. The loop counts the descriptions
    // only, so the command list must be at least as long; adding, editing and removing therefore
    // touch both lists.
    for (int i = 0; i < desc->count(); ++i)
        library.entries.push_back({fromQ(desc->item(i)->text()), fromQ(command->item(i)->text())});
    if (Status s = scripts::writeCommandsLibrary(path(chosen), library); !s)
        m_services.dialogs.showError(toQ(s.message()));
}

void Libraries::lb_EditActionsClick() {
    auto* desc = control<QListWidget>("lb_EditActions");
    auto* command = control<QListWidget>("lb_editAcDesc");
    // The row is copied first so that command->currentItem() below is the partner of the chosen
    // description; checking one list is then enough. Against their names, lb_editAcDesc and
    // e_DescOfAc hold the command, not the description.
    follow(desc, command);
    if (desc->currentItem()) {
        control<QLineEdit>("e_actionIS")->setText(desc->currentItem()->text());
        control<QLineEdit>("e_DescOfAc")->setText(command->currentItem()->text());
    }
}

void Libraries::lb_editAcDescClick() {
    follow(control<QListWidget>("lb_editAcDesc"), control<QListWidget>("lb_EditActions"));
    // With the rows now equal, the other handler can fill both edit boxes, whichever list was
    // clicked.
    lb_EditActionsClick();
}

// Both lists grow by one row, even when a box is empty, which keeps the pairs aligned.
void Libraries::bt_addactionClick() {
    control<QListWidget>("lb_EditActions")->addItem(control<QLineEdit>("e_actionIS")->text());
    control<QListWidget>("lb_editAcDesc")->addItem(control<QLineEdit>("e_DescOfAc")->text());
}

void Libraries::bt_editActionClick() {
    // One row number serves both lists, and -1 means that nothing is selected.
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
    // The boxes are emptied even if no row is selected and nothing gets deleted.
    control<QLineEdit>("e_actionIS")->clear();
    control<QLineEdit>("e_DescOfAc")->clear();
    auto* desc = control<QListWidget>("lb_EditActions");
    auto* command = control<QListWidget>("lb_editAcDesc");
    int row = desc->currentRow();
    if (row < 0)
        return;
    // The rows move up as one is deleted; that is no selection by the user.
    QSignalBlocker blockDesc(desc), blockCommand(command);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete desc->takeItem(row);
    delete command->takeItem(row);
    for (auto* list : {desc, command}) {
        // With no current row left, a second press of the remove button stops at the row check
        // instead of deleting the neighbour that moved up.
        list->setCurrentRow(-1);
        list->clearSelection();
    }
}

// ---- the scripts editor, through the scratch file ----

void Libraries::bt_loadqscClick() {
    m_openScript.setFileName(QString());
    QString chosen = m_openScript.open(m_services.dialogs);
    if (chosen.isEmpty())
        return;
    enable({"bt_addqsc", "bt_remqsc", "lb_qsc"});
    auto bytes = files::readAll(path(chosen));
    Status copied = bytes ? files::writeAtomically(path(m_scratch), *bytes)
                          : Status::failure(formatMessage("Cannot open file %s", path(chosen)));
    if (!copied)
        m_services.dialogs.showError(toQ(copied.message()));
    RefreshQscList();
}

// Rebuilds the titles from the scratch file, so the list shows what is stored there, and empties
// the edit boxes, since no script is selected any more.
void Libraries::RefreshQscList() {
    auto* titles = control<QListWidget>("lb_qsc");
    titles->clear();
    fillList(titles, scripts::readTitles(path(m_scratch)));
    for (const char* name : {"e_qscName", "e_qscAuthor", "e_qscDesc"})
        control<QLineEdit>(name)->clear();
    control<QPlainTextEdit>("m_script")->clear();
}

void Libraries::lb_qscClick() {
    QListWidgetItem* selected = control<QListWidget>("lb_qsc")->currentItem();
    if (!selected)
        return;
    auto script = scripts::readScript(path(m_scratch), fromQ(selected->text()));
    control<QLineEdit>("e_qscName")->setText(selected->text());
    control<QLineEdit>("e_qscAuthor")->setText(toQ(script.author));
    // A script without a description shows an empty box, not the "No description" text of the tool
    // tip.
    control<QLineEdit>("e_qscDesc")->setText(toQ(script.description.value_or("")));
    QStringList lines;
    for (const auto& line : script.lines)
        lines << toQ(line);
    control<QPlainTextEdit>("m_script")->setPlainText(lines.join(QLatin1Char('\n')));
}

void Libraries::bt_addqscClick() {
    QString title = control<QLineEdit>("e_qscName")->text();
    if (title.isEmpty()) {
        m_services.dialogs.showNote(QStringLiteral("Error"),
                                    QStringLiteral("Script name not specified"));
        return;
    }
    // A title that cannot be stored is refused before the list or the scratch file is touched, and
    // the note gives the reason.
    if (auto problem = scripts::titleProblem(fromQ(title))) {
        m_services.dialogs.showNote(
            QStringLiteral("Error"),
            QStringLiteral("The title cannot be stored: %1.").arg(toQ(*problem)));
        return;
    }
    // This row is provisional: after a successful write RefreshQscList clears the list and reads
    // the titles back from the scratch file.
    control<QListWidget>("lb_qsc")->addItem(title);
    scripts::ReadyScript script;
    script.author = fromQ(control<QLineEdit>("e_qscAuthor")->text());
    script.description = fromQ(control<QLineEdit>("e_qscDesc")->text());
    // A line of the script is a line as typed, however the box wraps it on screen.
    script.lines = OptionBinder::linesOf(control<QPlainTextEdit>("m_script")->toPlainText());
    if (Status s = scripts::writeScript(path(m_scratch), fromQ(title), script); !s) {
        m_services.dialogs.showError(toQ(s.message()));
        return;
    }
    RefreshQscList();
}

void Libraries::bt_remqscClick() {
    QListWidgetItem* selected = control<QListWidget>("lb_qsc")->currentItem();
    if (!selected)
        return;
    // The file is changed first and the list is rebuilt from it, so a failed removal leaves the
    // title on show.
    if (Status s = scripts::removeScript(path(m_scratch), fromQ(selected->text())); !s) {
        m_services.dialogs.showError(toQ(s.message()));
        return;
    }
    RefreshQscList();
}

void Libraries::bt_saveqscClick() {
    QString chosen = m_saveScript.save(m_services.dialogs);
    if (chosen.isEmpty())
        return;
    auto bytes = files::readAll(path(m_scratch));
    // The scratch bytes are copied as they are, with no parsing. If they could not be read, the
    // write is skipped and the error note appears.
    if (bytes && files::writeAtomically(path(chosen), *bytes))
        m_services.dialogs.showNote(QStringLiteral("Note"), QStringLiteral("File saved"));
    else
        m_services.dialogs.showNote(QStringLiteral("Error"),
                                    QStringLiteral("Error during file save"));
}

} // namespace vetrano::app
