// SPDX-License-Identifier: GPL-3.0-or-later
// The folder picker "Half-Life path": chooses the game folder or the mod folder, or both at once
// from an installation found on this computer, and stays open until both are set.
#pragma once

#include <QDialog>

#include <optional>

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
class GameSearch;

class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(platform::FolderStore& folders, Dialogs& dialogs, GameSearch& search, QWidget* parent);

    // Shows the picker modally, collapsed, with the labels read afresh, and looks for the
    // installations again; returns at once.
    void showPicker();
    bool expanded() const { return m_expanded; }
    // The folder the list stands in: the one "Apply path" stores.
    const QString& currentFolder() const { return m_current; }
    // Opens a folder in the list, as a double click on it does.
    void openFolder(const QString& path);
    // Moves the list to the first installation found, once the look for them has ended.
    void offerFirstFound();

    void Button1Click();
    void Button2Click() { close(); }
    void rbhClick();
    void rbmClick();
    // A typed path, opened with Enter.
    void PathEditEnter();
    // An entry of "Found on this computer": an installation, or one of its mods.
    void FoundListChoose(QListWidgetItem* item);

Q_SIGNALS:
    // The picker is on the screen, painted, and shows what the look for the installations found;
    // once per showing.
    void usable();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A found entry chosen: the two folders that "Apply path" stores.
    struct Choice {
        QString game, mod;
    };

    void setExpanded(bool expanded);
    void showPath(QLabel* label, const QString& path);
    void showLabels();
    void showFound();
    // Tells usable() once the picker is painted and no look is under way.
    void tellIfUsable();
    void moveToStored(const QString& name);
    void fillDrives();
    void fillList();
    void DirListOpen(QListWidgetItem* item);
    // The typed path as a full path (a relative one inside the folder the list shows), or
    // nothing after telling the user that it is no folder.
    std::optional<QString> typedFolder();
    // Stores one folder after its checks; false when it was refused or not stored.
    bool applyOne(const QString& name, const QString& folder);
    // Says why a folder cannot be stored, if it cannot.
    bool storable(const QString& folder);
    bool store(const QString& name, const QString& folder);
    // Closes the picker when both folders are set; otherwise says which one is missing.
    void closeWhenBothSet();

    platform::FolderStore& m_folders;
    Dialogs& m_dialogs;
    GameSearch& m_search;
    QRadioButton* m_rbh;
    QRadioButton* m_rbm;
    QLabel* m_label2;
    QLabel* m_label4;
    QPushButton* m_button1;
    QLabel* m_note; // which folder is still to be set
    QComboBox* m_drives;
    QListWidget* m_dirList;
    QLineEdit* m_pathEdit;
    QLabel* m_foundLabel;
    QListWidget* m_found; // installations and their mods
    QString m_current;
    std::optional<Choice> m_choice;
    bool m_expanded = false;
    bool m_offerFirst = false;
    bool m_listed = false; // the folder list and the path box show the current folder
    bool m_painted = false; // since it was last shown
    bool m_usableTold = true;
};

} // namespace vetrano::app
