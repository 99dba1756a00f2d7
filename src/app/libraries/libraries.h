// SPDX-License-Identifier: GPL-3.0-or-later
// The two libraries on the window: the ready-made actions and scripts of the "Scripts / Aliases"
// page, and their editors on the "Ready-made aliases / scripts editor" page.
#pragma once

#include "app/support/dialogs.h"
#include "app/libraries/read_ahead.h"
#include "ini/ini_file.h"
#include "options/options.h"
#include "platform/data_files.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <string_view>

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
    void scriptsPageBuilt();
    void editorPageBuilt();

    // Starts reading a library named on the command line while the window is built; false when
    // the path names no library file.
    bool readAhead(const QString& path);
    // Loads a library named on the command line as the page's current one.
    void openFromCommandLine(const QString& path);
    // False when the file was refused (too large), with the error shown.
    bool loadCommandsFile(const QString& path);
    bool loadScriptsFile(const QString& path);

    // "Scripts / Aliases" page.
    void TabSheet5Show();
    void Button10Click();
    void Button9Click();
    void lb_descClick();
    void lb_commandClick();
    void bt_actionClick();
    void Button8Click();
    void Button11Click();
    void lb_scNameClick();
    void lb_scNameMouseMove();
    void lb_scCodeMouseMove();
    void Button12Click();
    // The editors.
    void bt_loadcommandClick();
    void bt_savecommandClick();
    void lb_EditActionsClick();
    void lb_editAcDescClick();
    void bt_addactionClick();
    void bt_editActionClick();
    void bt_remActionClick();
    void bt_loadqscClick();
    void lb_qscClick();
    void bt_addqscClick();
    void bt_remqscClick();
    void bt_saveqscClick();
    void RefreshQscList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class T> T* control(const char* name) const {
        return m_window->findChild<T*>(QString::fromLatin1(name));
    }
    void enable(std::initializer_list<const char*> names);
    struct Handler {
        const char* name;
        void (Libraries::*handler)();
    };
    void connectAll(std::initializer_list<Handler> buttons, std::initializer_list<Handler> lists);
    // False, with the error shown, for a file too large to be read as that kind.
    bool readable(const QString& file, const char* kind);
    // The default library of that name in the player's language, or the English one.
    QString defaultLibrary(std::string_view englishName) const;

    QWidget* m_window;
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
