// SPDX-License-Identifier: GPL-3.0-or-later
// The two pages of the libraries: the "Scripts / Aliases" page (the script composer, the ready-made
// actions and scripts, the user script), and their editors on the "Ready-made aliases / scripts
// editor" page. Each page's handlers are in one file, beside the table that connects them:
// scripts_page_handlers.cpp and editor_page_handlers.cpp.
#pragma once

#include "app/libraries/read_ahead.h"
#include "app/support/dialogs.h"
#include "app/support/page_controls.h"
#include "ini/ini_file.h"
#include "options/options.h"
#include "platform/data_files.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <string_view>

class QAbstractButton;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace vetrano::app {

class Libraries : public QObject {
    Q_OBJECT
public:
    // A null read-ahead reads every library when it is loaded.
    Libraries(QWidget* window, Dialogs& dialogs, const platform::DataFiles& dataFiles,
              std::shared_ptr<LibraryReadAhead> readAhead, options::Options& options);
    ~Libraries() override;

    // The scripts library the editor works on, in memory; null before any load.
    const ini::IniFile* editedLibrary() const { return m_editing.get(); }

    // Connects the handlers of a page once it is built.
    void scriptsPageBuilt(const ScriptsPage& page);
    void editorPageBuilt(const EditorPage& page);

    // Starts reading a library named on the command line while the window is built; false when
    // the path names no library file.
    bool readAhead(const QString& path);
    // Loads a library named on the command line as the page's current one.
    void openFromCommandLine(const QString& path);
    // False when the file was refused (too large), with the error shown.
    bool loadCommandsFile(const QString& path);
    bool loadScriptsFile(const QString& path);

    // The handlers, by the controls of the pages' builders (page_controls.h) and their captions.
    // "Scripts / Aliases" page (scripts_page_handlers.cpp).
    void TabSheet5Show();
    void bt_addbindClick(); // "Add to list +" beside "Bind"
    void bt_addalClick();   // "Add to list +" beside "Alias"
    void Button8Click();    // "Load defaults" (scripts)
    void Button11Click();   // "Load from file" (scripts)
    void lb_scNameClick();
    void lb_scNameMouseMove();
    void lb_scCodeMouseMove();
    void Button12Click(); // "Add to list +" (scripts)
    void lb_descClick();
    void lb_commandClick();
    void bt_actionClick(); // "Add to 'script line'"
    void Button9Click();   // "Load from file" (actions)
    void Button10Click();  // "Load defaults" (actions)
    void N1Click();        // the user script's menu: "Clear"
    void N2Click();        // "Copy"
    void N3Click();        // "Paste"
    // Whether the user-script box may take the text, and else the refusal shown.
    bool scriptEditFits(const QString& text, int linesAfter);
    // "Ready-made aliases / scripts editor" page (editor_page_handlers.cpp).
    void bt_loadcommandClick(); // "Load from file" (actions)
    void bt_savecommandClick(); // "Save to file" (actions)
    void lb_EditActionsClick();
    void lb_editAcDescClick();
    void bt_addactionClick();  // "Add action"
    void bt_editActionClick(); // "Change action"
    void bt_remActionClick();  // "Remove action"
    void bt_loadqscClick();    // "Load from file" (scripts)
    void lb_qscClick();
    void bt_addqscClick();  // "Add script"
    void bt_remqscClick();  // "Remove script"
    void bt_saveqscClick(); // "Save to file" (scripts)
    void RefreshQscList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enable(std::initializer_list<QWidget*> controls);
    // Appends a line to the user script unless scriptEditFits refuses it.
    void appendScriptLine(std::string line);
    using Handler = void (Libraries::*)();
    struct Button {
        QAbstractButton* control;
        Handler handler;
    };
    struct List {
        QListWidget* control;
        Handler handler;
    };
    void connectAll(std::initializer_list<Button> buttons, std::initializer_list<List> lists);
    // False, with the error shown, for a file too large to be read as that kind.
    bool readable(const QString& file, const char* kind);
    // The default library of that name in the player's language, or the English one.
    QString defaultLibrary(std::string_view englishName) const;

    ScriptsPage m_scriptsPage; // empty until the page is built
    EditorPage m_editorPage;
    Dialogs& m_dialogs;
    const platform::DataFiles& m_dataFiles;
    options::Options& m_options;
    FileDialog m_openCommand;
    FileDialog m_saveCommand;
    FileDialog m_openScript;
    FileDialog m_saveScript;
    std::shared_ptr<LibraryReadAhead> m_readAhead;
    std::unique_ptr<ini::IniFile> m_scripts; // the page's current scripts library, read once
    std::unique_ptr<ini::IniFile> m_editing; // the editor's library
    int m_hintRow = -1;                      // the row whose description the hint shows
    // Whether a library was chosen for the page's lists; only before that does showing the page
    // load the default one, so an empty library stays empty.
    bool m_commandsChosen = false;
    bool m_scriptsChosen = false;
};

} // namespace vetrano::app
