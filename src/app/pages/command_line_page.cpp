// SPDX-License-Identifier: GPL-3.0-or-later
// The "Command-line / Game execution" page: the engine switches and launch, the "Config" and
// "Program preferences" groups, and the instructions.
#include "app/pages/pages.h"

#include "app/pages/option_binder.h"
#include "app/pages/option_pages.h"
#include "app/support/caption.h"
#include "app/support/help_text.h"
#include "app/support/length_limit.h"
#include "app/support/wrapped_label.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vetrano::app {

namespace {

// Builds the page from its parts and returns a CommandLinePage, the struct of pointers through
// which the rest of the program reaches the controls. The parameters from buildCommandLineParams
// come first and get the run button and its note added to their grid; below them stand the config
// and preferences groups, with the instructions beside them. The group builders that make controls
// others need take the struct by reference and fill in their own fields. No signal is connected
// here: apart from the author field, which is bound to its option, behaviour is left to the holder
// of the struct.
QGroupBox* configGroup(QWidget* page, OptionBinder& binder, CommandLinePage& c) {
    auto* group = new QGroupBox(Ui::tr("Config"), page);
    auto* layout = groupLayout(new QVBoxLayout(group), 3);
    layout->addWidget(new Caption(Ui::tr("Author:"), group));
    // The typing limit and the binding both come from the catalogue entry called Name. The result
    // of findOption is used as an index without a check, so that entry must exist.
    const auto& entry = options::optionSpecs()[options::findOption("Name")];
    auto* author = new QLineEdit(group);
    author->setObjectName(QStringLiteral("Edit1"));
    limitTyping(author, entry.limit);
    binder.bindText(options::findOption("Name"), author);
    layout->addWidget(author);
    // QT_TRANSLATE_NOOP only marks the caption for the translators and leaves it as it is; button
    // translates it through windowText. The context named here must stay Window, or the lookup
    // would not find the translation.
    c.Button3 = button("Button3", QT_TRANSLATE_NOOP("Window", "Make config"), group);
    c.Button2 = button("Button2", QT_TRANSLATE_NOOP("Window", "Show config"), group);
    layout->addWidget(c.Button3);
    layout->addWidget(c.Button2);
    // The whole config into any file, and beside it only the player's changes into the game.
    auto* save = new QHBoxLayout;
    save->setSpacing(3);
    c.Button4 = button("Button4", QT_TRANSLATE_NOOP("Window", "Save config"), group);
    c.bt_applygame = button("bt_applygame", QT_TRANSLATE_NOOP("Window", "Apply to game"), group);
    save->addWidget(c.Button4);
    save->addWidget(c.bt_applygame);
    layout->addLayout(save);
    c.bt_readgame = button("bt_readgame", QT_TRANSLATE_NOOP("Window", "Read game settings"), group);
    layout->addWidget(c.bt_readgame);
    // There are two buttons that start disabled, Show config and Save config. Enabling them is
    // left to the code that holds the returned pointers.
    c.Button2->setEnabled(false);
    c.Button4->setEnabled(false);
    layout->addStretch(1);
    return group;
}

// Takes no binder, unlike configGroup, since its buttons hold no option value.
QGroupBox* preferencesGroup(QWidget* page, CommandLinePage& c) {
    auto* group = new QGroupBox(Ui::tr("Program preferences"), page);
    auto* layout = groupLayout(new QVBoxLayout(group), 3);
    c.Button6 = button("Button6", QT_TRANSLATE_NOOP("Window", "Save"), group);
    c.Button7 = button("Button7", QT_TRANSLATE_NOOP("Window", "Load"), group);
    c.Button5 = button("Button5", QT_TRANSLATE_NOOP("Window", "Show directories"), group);
    // The order of this list is the order on the screen, whatever the order the buttons were made
    // in.
    for (auto* b : {c.Button6, c.Button7, c.Button5})
        layout->addWidget(b);
    layout->addStretch(1);
    return group;
}

// One help text: small navy type, its key words as small maroon captions.
QLabel* helpText(const QString& html, QWidget* parent) {
    // The text goes between the wrappers unescaped, so it must already be valid markup. A literal
    // angle bracket or ampersand in it has to be written as an entity.
    return new HelpText(QStringLiteral("<div style='color:navy; font-size:10px'>") + html +
                            QStringLiteral("</div>"),
                        parent);
}

// Used inside a text given to helpText, where this inner colour overrides the navy of the block
// around it. The word is not escaped either.
QString key(const QString& word) {
    return QStringLiteral("<span style='color:maroon; font-weight:bold'>") + word +
           QStringLiteral("</span>");
}

// The button captions are repeated in these texts, not read from the buttons. A caption changed in
// configGroup or preferencesGroup has to be changed here as well.
QGroupBox* instructionsGroup(QWidget* page) {
    auto* group = new QGroupBox(Ui::tr("Instructions"), page);
    auto* layout = groupLayout(new QVBoxLayout(group), 4);
    // The key words are the buttons' own captions.
    layout->addWidget(helpText(
        Ui::tr("%1:<br>&nbsp;%2 button enables you to save program preferences in separate file "
               "which may be easily transported to other computers for editing and following "
               "config generation.<br>%3 button is to load previously saved program "
               "preferences. Loading may also be done by double click on file (preferences "
               "files %4 are automatically associated with this application).<br>%5 button "
               "brings the dialog for user to define path with executable (hl.exe not "
               "cstrike.exe) and with modification you want to adjust (a folder inside it, such "
               "as valve or cstrike). In choosen folder will be stored config files and others.")
            .arg(key(Ui::tr("Program preferences")), key(Ui::tr("Save")), key(Ui::tr("Load")),
                 key(QStringLiteral("*.vtr")), key(Ui::tr("Show directories"))),
        group));
    layout->addWidget(helpText(
        Ui::tr("%1:<br>%2 button generates config file on the basis of choosen options. If you "
               "made your script program will ask you to add script into config.<br>%3 button "
               "shows windows with compiled config code (just to see how it looks).<br>%4 "
               "button shows dialog where one can change config file name and path.")
            .arg(key(Ui::tr("Config")), key(Ui::tr("Make config")), key(Ui::tr("Show config")),
                 key(Ui::tr("Save config"))),
        group));
    // The one arg call replaces each place that bears a number, so four arguments fill seven
    // places: %2 puts the same file pattern in the list of types and again before its explanation.
    layout->addWidget(helpText(
        Ui::tr("%1:<br>File types %2, %3, %4. %2 - program preferences files, %3 - ready-made "
               "commands files, %4 - ready-made scripts files are automatically associated with "
               "program on every start. In the folder with program file my_binds.txt can be "
               "found - it contents names of keyboard buttons. You are free to add/change it.")
            .arg(key(Ui::tr("Note")), key(QStringLiteral("*.vtr")), key(QStringLiteral("*.hlc")),
                 key(QStringLiteral("*.vtrc"))),
        group));
    layout->addStretch(1);
    return group;
}

} // namespace

// The page is made without a parent, so the caller has to place it or delete it. The controls are
// its descendants: once the page is deleted, the pointers in the struct no longer hold.
CommandLinePage buildCommandLinePage(OptionBinder& binder) {
    CommandLinePage c;
    auto* page = c.page = new QWidget;
    auto* layout = pageLayout(new QVBoxLayout(page), 4);
    auto* params = buildCommandLineParams(binder);
    params->setParent(page);
    auto* run = c.Button1 =
        button("Button1", QT_TRANSLATE_NOOP("Window", "Make runME.bat / Run Game"), params);
    // The cast is unchecked, so the parameters must be laid out in a QGridLayout. Rows count from
    // 0, so rowCount is the first row below those in use: with rows 0 to 4 filled it is 5, and the
    // button goes into row 5 across four columns.
    static_cast<QGridLayout*>(params->layout())
        ->addWidget(run, static_cast<QGridLayout*>(params->layout())->rowCount(), 0, 1, 4,
                    Qt::AlignHCenter);
    run->setMinimumWidth(240);
    // What the last "Run Game" started.
    auto* note = c.StartNote = new WrappedLabel(params);
    note->setObjectName(QStringLiteral("StartNote"));
    // Text set on this label is read as markup, so a path or command put into it needs escaping
    // first.
    note->setTextFormat(Qt::RichText);
    // The text can be selected and copied, but with this flag alone a link in it does not answer
    // to a click.
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setNavy(note);
    // Room for two lines from the start, so that the page does not move when it fills.
    note->setMinimumHeight(2 * note->fontMetrics().lineSpacing());
    // rowCount is asked again because the button has added a row: after a button in row 5 it is 6,
    // which puts the note right below. Without an alignment the note fills all four columns and
    // has their width to wrap in.
    static_cast<QGridLayout*>(params->layout())
        ->addWidget(note, static_cast<QGridLayout*>(params->layout())->rowCount(), 0, 1, 4);
    layout->addWidget(params);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    auto* left = new QVBoxLayout;
    left->addWidget(configGroup(page, binder, c));
    left->addWidget(preferencesGroup(page, c));
    bottom->addLayout(left, 1);
    // The stretches 1 and 4 share out the width: of 1000 pixels the two groups at the left get
    // about 200 and the instructions about 800, as far as the minimum sizes allow.
    bottom->addWidget(instructionsGroup(page), 4);
    // Only this part has a stretch, so extra height goes to the lower half and the parameters
    // above keep their own.
    layout->addLayout(bottom, 1);
    return c;
}

} // namespace vetrano::app
