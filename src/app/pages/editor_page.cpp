// SPDX-License-Identifier: GPL-3.0-or-later
// The "Ready-made aliases / scripts editor" page: the actions editor and the scripts editor.
#include "app/pages/pages.h"

#include "app/support/caption.h"
#include "app/support/wrapped_label.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vetrano::app {

namespace {

// Builds a page of two groups, one for a library of actions and one for a library of scripts, each
// under a text that explains it. The group builders make the controls, store their pointers in the
// EditorPage passed by reference and share buttonColumn for the buttons at their right. No signal
// is connected and no list is filled here; that is left to the holder of the returned struct. What
// works on a loaded library mostly starts disabled, while the load and save buttons can be used at
// once.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new WrappedLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    setNavy(l);
    return l;
}

QFrame* separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// One button to make. The control field is the address of a pointer in the page's struct, through
// which buttonColumn hands the new button back, so that struct must be alive during the call. The
// caption is source text marked for translation, not yet translated.
struct ButtonEntry {
    const char* name;
    const char* caption;
    QPushButton** control;
};
using Buttons = std::initializer_list<ButtonEntry>;

// The column of buttons at the right: the editing buttons, disabled until a library is loaded,
// a separator line, then loading and saving.
QVBoxLayout* buttonColumn(QWidget* group, Buttons editing, Buttons files) {
    // This layout has no parent until the caller adds it to the group's own layout. The buttons
    // and the line are therefore given the group as their parent when they are made.
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    // Makes a button, stores it through the entry's address and adds it to the column, so the
    // order of the entries is the order on the screen.
    auto add = [&](const ButtonEntry& b, bool enabled) {
        auto* button = *b.control = named(new QPushButton(windowText(b.caption), group), b.name);
        // A minimum in pixels, so that the column does not shrink with short captions; a longer
        // translated caption can still widen it.
        button->setMinimumWidth(120);
        button->setEnabled(enabled);
        column->addWidget(button);
    };
    for (const auto& b : editing)
        add(b, false);
    column->addWidget(separator(group));
    for (const auto& b : files)
        add(b, true);
    // Takes up the spare height, so that the buttons stay together at the top.
    column->addStretch(1);
    return column;
}

// Three columns: the library's header fields, the entries, and the buttons. The header fields stay
// enabled from the start, unlike the entries.
QGroupBox* actionsGroup(QWidget* page, EditorPage& c) {
    auto* group = new QGroupBox(Ui::tr("Actions"), page);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    auto* header = new QVBoxLayout;
    header->setSpacing(1);
    header->addWidget(new Caption(Ui::tr("Authors (nick)name:"), group));
    // The assignment yields the pointer it stores, so one expression both fills the struct's field
    // and adds the control to the layout. The fields below are made the same way.
    header->addWidget(
        c.e_acAuthor = named(
            new QLineEdit(group), "e_acAuthor",
            QT_TRANSLATE_NOOP("Window", "The name of the person who put together the actions in\n"
                                        "this file (probably you?).")));
    header->addWidget(new Caption(Ui::tr("File Version:"), group));
    header->addWidget(
        c.e_acVersion =
            named(new QLineEdit(group), "e_acVersion",
                  QT_TRANSLATE_NOOP(
                      "Window", "The version of this ready-made actions file. It matters mostly\n"
                                "when the file is improved or changed later: it tells versions\n"
                                "apart, for example when such files are downloaded.")));
    header->addWidget(new Caption(Ui::tr("Date:"), group));
    header->addWidget(
        c.e_acDate =
            named(new QLineEdit(group), "e_acDate",
                  QT_TRANSLATE_NOOP("Window",
                                    "The date the ready-made actions were made or last changed.")));
    header->addStretch(1);
    layout->addLayout(header, 2);

    // Go by the captions here, not by the names: column 0 holds the descriptions, in e_actionIS
    // and lb_EditActions, and column 1 the actions themselves, in e_DescOfAc and lb_editAcDesc. In
    // both, the line to type in stands above its list.
    auto* entries = new QGridLayout;
    entries->setVerticalSpacing(1);
    entries->addWidget(new Caption(Ui::tr("Action Description:"), group), 0, 0);
    entries->addWidget(c.e_actionIS = named(new QLineEdit(group), "e_actionIS"), 1, 0);
    entries->addWidget(c.lb_EditActions =
                           named(new QListWidget(group), "lb_EditActions",
                                 QT_TRANSLATE_NOOP("Window", "The descriptions of the actions.")),
                       2, 0);
    entries->addWidget(new Caption(Ui::tr("Action:"), group), 0, 1);
    entries->addWidget(c.e_DescOfAc = named(new QLineEdit(group), "e_DescOfAc"), 1, 1);
    entries->addWidget(c.lb_editAcDesc =
                           named(new QListWidget(group), "lb_editAcDesc",
                                 QT_TRANSLATE_NOOP("Window", "The actions themselves.")),
                       2, 1);
    // Disabled like the editing buttons beside them. The list's type is written out because line
    // edits and list widgets are mixed, and no common type could be deduced from them.
    for (QWidget* entry : std::initializer_list<QWidget*>{c.e_actionIS, c.lb_EditActions,
                                                          c.e_DescOfAc, c.lb_editAcDesc})
        entry->setEnabled(false);
    layout->addLayout(entries, 5);
    // The two lists are temporaries that last until this statement ends, which is enough as
    // buttonColumn reads them only while it runs. Added without a stretch, the column keeps its
    // own width and the others share the rest 2 to 5.
    layout->addLayout(buttonColumn(
        group,
        {{"bt_addaction", QT_TRANSLATE_NOOP("Window", "Add action"), &c.bt_addaction},
         {"bt_editAction", QT_TRANSLATE_NOOP("Window", "Change action"), &c.bt_editAction},
         {"bt_remAction", QT_TRANSLATE_NOOP("Window", "Remove action"), &c.bt_remAction}},
        {{"bt_loadcommand", QT_TRANSLATE_NOOP("Window", "Load from file"), &c.bt_loadcommand},
         {"bt_savecommand", QT_TRANSLATE_NOOP("Window", "Save to file"), &c.bt_savecommand}}));
    return group;
}

// Only the list of titles and the editing buttons start disabled; the three fields and the
// script's text can be typed in from the start.
QGroupBox* scriptsGroup(QWidget* page, EditorPage& c) {
    auto* group = new QGroupBox(Ui::tr("Ready-made scripts"), page);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    auto* titles = c.lb_qsc =
        named(new QListWidget(group), "lb_qsc",
              QT_TRANSLATE_NOOP("Window", "The titles of the ready-made scripts in the library\n"
                                          "you opened."));
    titles->setEnabled(false);
    layout->addWidget(titles, 2);
    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(1);
    boxes->addWidget(new Caption(Ui::tr("Title:"), group));
    boxes->addWidget(c.e_qscName = named(new QLineEdit(group), "e_qscName"));
    boxes->addWidget(new Caption(Ui::tr("Author:"), group));
    boxes->addWidget(c.e_qscAuthor = named(new QLineEdit(group), "e_qscAuthor"));
    boxes->addWidget(new Caption(Ui::tr("Description:"), group));
    boxes->addWidget(c.e_qscDesc = named(new QLineEdit(group), "e_qscDesc"));
    boxes->addStretch(1);
    layout->addLayout(boxes, 2);
    auto* script = c.m_script =
        named(new QPlainTextEdit(group), "m_script",
              QT_TRANSLATE_NOOP("Window", "The text of the ready-made script you chose."));
    // Wrapping changes only what is shown: a long script line spread over several rows is still
    // one line in the text.
    script->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(script, 3);
    // The button column has no stretch here either. The titles, the fields and the script share
    // the remaining width 2 to 2 to 3, so of 700 pixels they get about 200, 200 and 300.
    layout->addLayout(
        buttonColumn(group,
                     {{"bt_addqsc", QT_TRANSLATE_NOOP("Window", "Add script"), &c.bt_addqsc},
                      {"bt_remqsc", QT_TRANSLATE_NOOP("Window", "Remove script"), &c.bt_remqsc}},
                     {{"bt_loadqsc", QT_TRANSLATE_NOOP("Window", "Load from file"), &c.bt_loadqsc},
                      {"bt_saveqsc", QT_TRANSLATE_NOOP("Window", "Save to file"), &c.bt_saveqsc}}));
    return group;
}

} // namespace

EditorPage buildEditorPage() {
    // The button entries hold addresses inside this local struct. They are used up before the
    // return, and the caller receives the filled pointers by value.
    EditorPage c;
    auto* page = c.page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addWidget(
        caption(Ui::tr("You can easily create the lists of ready-made actions. The list will be "
                       "kept in file that could be used further for ready-made scripts creation. "
                       "You also have an opportunity to edit already available files. The usage "
                       "of files with ready-made actions considerably simplifies work on "
                       "ready-made scripts creation. It is possible to begin from 'native' "
                       "library of Ready-made actions (file is in the folder with program)."),
                page));
    // Both groups have a stretch of 1 and the explaining texts none, so the groups divide the
    // extra height equally.
    layout->addWidget(actionsGroup(page, c), 1);
    layout->addWidget(
        caption(Ui::tr("In most cases you may use not only ready-made actions, but also "
                       "ready-made scripts. When opened scripts library (it saved in separate "
                       "file) is free for changes. E.g. You may add/delete new scripts. You may "
                       "share library file with your friends or publish it on Web to make it "
                       "usable for all the world. \n You are free to start making your's scripts "
                       "libraries with help of supplied one (in program folder)."),
                page));
    layout->addWidget(scriptsGroup(page, c), 1);
    return c;
}

} // namespace vetrano::app
