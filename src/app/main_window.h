// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the eight pages and every handler of their buttons.
#pragma once

#include "app/services.h"
#include "app/support/dialogs.h"
#include "app/support/page_controls.h"
#include "common/status.h"
#include "options/options.h"

#include <QWidget>

#include <future>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class QAbstractItemModel;

namespace vetrano::launch {
struct LaunchLine;
}

namespace vetrano::app {

class GameSearch;
class Libraries;
class ModelPreview;
class OptionBinder;
class PageControl;
class TForm2;
class TForm3;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(Services services, QWidget* parent = nullptr);
    ~TForm1() override;

    options::Options& options() { return m_options; }
    // The config viewer and the folder picker, made when first needed.
    TForm2* configViewer();
    TForm3* folderPicker();
    ModelPreview* modelPreview() const { return m_preview; }
    Libraries* libraries() const { return m_libraries; }
    PageControl* pages() const { return m_pages; }
    // The look for the installations that the picker and "Run Game" share.
    GameSearch* gameSearch() const { return m_search; }

    // The steps that run once, at the window's first activation.
    void FormActivate();
    // Waits for the registration of the file types begun at the start (a first start's once its
    // folder picker is usable) and takes its result at once, as its end would; tests use it.
    void finishRegistration();

    // The handlers, by the controls of the pages' builders (page_controls.h) and their captions;
    // the page hooks below connect them.
    // "Config" group.
    void Button3Click(); // "Make config"
    void Button2Click(); // "Show config"
    void Button4Click(); // "Save config"
    // "Read game settings" and "Apply to game": the game's own settings into the pages, and only
    // what the player changed since into the game.
    void bt_readgameClick();
    void bt_applygameClick();
    // "Program preferences" group.
    void Button6Click(); // "Save"
    void Button7Click(); // "Load"
    void Button5Click(); // "Show directories"
    void Button1Click(); // "Make runME.bat / Run Game"
    // "Server / Network" page: the player model's preview, ModelPreview (windows/model_preview.h).
    // "Scripts / Aliases" and "Ready-made aliases / scripts editor" pages: every handler is
    // Libraries' (libraries/libraries.h), each page's in one file beside the table that connects
    // them.
    // "Today's game" page.
    void bt_usualnetClick();        // "Today's usual values"
    void bt_crosshaircolourClick(); // "..." beside the crosshair's colour

Q_SIGNALS:
    // The first activation's steps are done.
    void started();
    // Every page is built: the window is wholly usable.
    void pagesBuilt();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    // Whether the game folder or the mod folder is not set: the first activation shows the picker.
    bool folderMissing() const;
    // The start's own writes, once: the two folder values created empty where absent, and the
    // file types' registration begun where it is not yet.
    void startWrites();
    void startRegistration();
    // Tells the registration's failure once it has ended and the window is activated.
    void tellRegistration();
    void fillKeyLists();
    void finishActivation();
    void pageBuilt(int index);
    void buildPagesInIdleTime();
    void fillModelList();
    // Loads the file named on the command line; true when a library is still to fill its lists,
    // which then tells started() itself.
    bool loadFromCommandLine();
    // The folder picker closed: the game's buttons follow the mod folder, and a new mod folder
    // with the game's config.cfg offers to read it, once.
    void foldersChanged();
    void updateGameButtons();
    // A *.cfg chosen for loading, or named on the command line, is imported instead.
    void importGameConfig(const QString& file);
    // Where "Load", "Save" and "Save config" start: the mod folder, else the game folder, else
    // the home folder.
    QString dialogFolder() const;
    // Starts the game with the launch line's switches, once the installations are known.
    void startGame(const launch::LaunchLine& launch);
    // What was started, under "Run Game".
    void showStartNote(const QString& html);
    // What a page's first build connects.
    using PageHook = void (TForm1::*)(QWidget* page);
    void commandLinePageBuilt(QWidget* page);
    void scriptsPageBuilt(QWidget* page);
    void editorPageBuilt(QWidget* page);
    void todayPageBuilt(QWidget* page);
    void serverPageBuilt(QWidget* page);
    using Handler = void (TForm1::*)();
    void connectButtons(std::initializer_list<std::pair<QPushButton*, Handler>> buttons);

    Services m_services;
    options::Options m_options;
    // Where the pages came from: the start values, or the game as "Read game settings" read it.
    options::Options m_base;
    QString m_modFolder; // the mod folder the window last knew
    OptionBinder* m_binder;
    PageControl* m_pages;
    TForm2* m_viewer;
    TForm3* m_picker;
    GameSearch* m_search;
    std::future<Status> m_registration;
    std::optional<Status> m_registered; // its result, until told
    ModelPreview* m_preview;
    Libraries* m_libraries;
    // The pages' controls, once each page is built; a page's hook, by its index.
    ServerPage m_serverPage;
    ScriptsPage m_scriptsPage;
    EditorPage m_editorPage;
    CommandLinePage m_commandLinePage;
    TodayPage m_todayPage;
    std::vector<PageHook> m_pageHooks;
    QAbstractItemModel* m_keyNames = nullptr; // the key-name list every key box offers
    FileDialog m_saveDial;
    FileDialog m_saveSet;
    FileDialog m_openSet;
    bool m_shown = false;
    bool m_activated = false;
    bool m_writesStarted = false;
    bool m_registrationBegun = false;
    bool m_startWaiting = false; // "Run Game" waits for the look for the installations
};

} // namespace vetrano::app
