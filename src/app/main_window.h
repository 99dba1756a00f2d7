// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the eight pages and every handler of their buttons.
#pragma once

#include "app/support/dialogs.h"
#include "app/services.h"
#include "options/options.h"

#include <QWidget>

#include <memory>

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

    // "Config" group.
    void Button3Click();
    void Button2Click();
    void Button4Click();
    // "Read game settings" and "Apply to game": the game's own settings into the pages, and only
    // what the player changed since into the game.
    void bt_readgameClick();
    void bt_applygameClick();
    // "Program preferences" group.
    void Button6Click();
    void Button7Click();
    void Button5Click();
    // "Make runME.bat / Run Game".
    void Button1Click();
    // Script composer.
    void bt_addbindClick();
    void bt_addalClick();
    void N1Click();
    void N2Click();
    void N3Click();
    // "Today's game" page.
    void bt_usualnetClick();
    void bt_crosshaircolourClick();

Q_SIGNALS:
    // The first activation's steps are done.
    void started();
    // Every page is built: the window is wholly usable.
    void pagesBuilt();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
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
    template <class T> T* control(const char* name) const {
        return findChild<T*>(QString::fromLatin1(name));
    }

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
    ModelPreview* m_preview;
    Libraries* m_libraries;
    QAbstractItemModel* m_keyNames = nullptr; // the key-name list every key box offers
    FileDialog m_saveDial;
    FileDialog m_saveSet;
    FileDialog m_openSet;
    bool m_shown = false;
    bool m_activated = false;
    bool m_startWaiting = false; // "Run Game" waits for the look for the installations
};

} // namespace vetrano::app
