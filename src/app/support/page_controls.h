// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the pages that handlers work on, as each page's builder hands them over. The
// names are the controls' own object names; a page's builder fills every pointer.
#pragma once

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vetrano::app {

class ScriptMemo;
class TextListView;

// "Scripts / Aliases".
struct ScriptsPage {
    QWidget* page = nullptr;
    // "Bind / Alias": the script composer.
    QComboBox* ComboBox59 = nullptr; // the key to bind
    QLineEdit* e_addbind = nullptr;
    QPushButton* bt_addbind = nullptr;
    QLineEdit* e_alias = nullptr;
    QLineEdit* e_addal = nullptr;
    QPushButton* bt_addal = nullptr;
    // "Ready-made scripts".
    TextListView* lb_scName = nullptr;
    QLabel* l_alAuthor = nullptr;
    QListWidget* lb_scCode = nullptr;
    QPushButton* Button8 = nullptr;  // "Load defaults"
    QPushButton* Button11 = nullptr; // "Load from file"
    QPushButton* Button12 = nullptr; // "Add to list +"
    // "Ready-made actions".
    TextListView* lb_desc = nullptr;
    TextListView* lb_command = nullptr;
    QLabel* l_vers = nullptr;
    QLabel* l_author = nullptr;
    QLabel* l_date = nullptr;
    QLabel* l_nofcom = nullptr;
    QPushButton* bt_action = nullptr; // "Add to 'script line'"
    QPushButton* Button9 = nullptr;   // "Load from file"
    QPushButton* Button10 = nullptr;  // "Load defaults"
    // The user script and its menu.
    ScriptMemo* m_aliases = nullptr;
    QAction* N1 = nullptr; // clear
    QAction* N2 = nullptr; // copy
    QAction* N3 = nullptr; // paste
};

// "Ready-made aliases / scripts editor".
struct EditorPage {
    QWidget* page = nullptr;
    // "Actions".
    QLineEdit* e_acAuthor = nullptr;
    QLineEdit* e_acVersion = nullptr;
    QLineEdit* e_acDate = nullptr;
    QLineEdit* e_actionIS = nullptr;
    QListWidget* lb_EditActions = nullptr;
    QLineEdit* e_DescOfAc = nullptr;
    QListWidget* lb_editAcDesc = nullptr;
    QPushButton* bt_addaction = nullptr;
    QPushButton* bt_editAction = nullptr;
    QPushButton* bt_remAction = nullptr;
    QPushButton* bt_loadcommand = nullptr;
    QPushButton* bt_savecommand = nullptr;
    // "Ready-made scripts".
    QListWidget* lb_qsc = nullptr;
    QLineEdit* e_qscName = nullptr;
    QLineEdit* e_qscAuthor = nullptr;
    QLineEdit* e_qscDesc = nullptr;
    QPlainTextEdit* m_script = nullptr;
    QPushButton* bt_addqsc = nullptr;
    QPushButton* bt_remqsc = nullptr;
    QPushButton* bt_loadqsc = nullptr;
    QPushButton* bt_saveqsc = nullptr;
};

// "Command-line / Game execution".
struct CommandLinePage {
    QWidget* page = nullptr;
    QPushButton* Button1 = nullptr; // "Make runME.bat / Run Game"
    QLabel* StartNote = nullptr;    // what the last "Run Game" started
    // "Config".
    QPushButton* Button3 = nullptr;      // "Make config"
    QPushButton* Button2 = nullptr;      // "Show config"
    QPushButton* Button4 = nullptr;      // "Save config"
    QPushButton* bt_applygame = nullptr; // "Apply to game"
    QPushButton* bt_readgame = nullptr;  // "Read game settings"
    // "Program preferences".
    QPushButton* Button6 = nullptr; // "Save"
    QPushButton* Button7 = nullptr; // "Load"
    QPushButton* Button5 = nullptr; // "Show directories"
};

// "Server / Network": the player model and its picture.
struct ServerPage {
    QComboBox* cb_models = nullptr;
    QPushButton* bt_showmodel = nullptr; // "(-0-)", beside the model's box
};

// "Today's game".
struct TodayPage {
    QWidget* page = nullptr;
    QPushButton* bt_usualnet = nullptr;        // "Today's usual values"
    QPushButton* bt_crosshaircolour = nullptr; // the crosshair's colour chooser
};

} // namespace vetrano::app
