// SPDX-License-Identifier: GPL-3.0-or-later
// The folder picker "Half-Life path": chooses the game folder or the mod folder and stores one of
// them per "Apply path".
#pragma once

#include "games/installations.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace vetrano::platform {
class FolderStore;
}

namespace vetrano::app {

class Dialogs;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(platform::FolderStore& folders, Dialogs& dialogs, games::SteamHome steamHome,
           QWidget* parent);

    // Shows the picker modally, collapsed, with the labels read afresh; returns at once.
    void showPicker();
    bool expanded() const { return m_expanded; }
    // The folder the list stands in: the one "Apply path" stores.
    const QString& currentFolder() const { return m_current; }
    // Opens a folder in the list, as a double click on it does.
    void openFolder(const QString& path);
    // Looks for the installations again, as every showing does.
    void refreshFound();
    // The first installation's game folder found at the latest showing; empty when none.
    QString firstFound() const;

    void Button1Click();
    void Button2Click() { close(); }
    void rbhClick();
    void rbmClick();
    // A typed path, opened with Enter.
    void PathEditEnter();
    // An entry of "Found on this computer": the game folder with rbh, a mod folder with rbm.
    void FoundListChoose(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setExpanded(bool expanded);
    void showPath(QLabel* label, const QString& path);
    void moveToStored(const QString& name);
    void fillList();
    void DirListOpen(QListWidgetItem* item);

    platform::FolderStore& m_folders;
    Dialogs& m_dialogs;
    QRadioButton* m_rbh;
    QRadioButton* m_rbm;
    QLabel* m_label2;
    QLabel* m_label4;
    QPushButton* m_button1;
    QComboBox* m_drives;
    QListWidget* m_dirList;
    QLineEdit* m_pathEdit;
    QLabel* m_foundLabel;
    QListWidget* m_found; // installations (game folder entries) and their mods
    games::SteamHome m_steamHome;
    QString m_current;
    bool m_expanded = false;
};

} // namespace vetrano::app
