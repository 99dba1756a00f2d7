// SPDX-License-Identifier: GPL-3.0-or-later
// The "Scripts / Aliases" page: the script composer, the ready-made scripts and actions, and the
// user script.
#include "app/pages/key_box.h"
#include "app/pages/pages.h"
#include "app/support/caption.h"
#include "app/support/script_memo.h"
#include "app/support/text_list_view.h"

#include "app/pages/option_binder.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <tuple>

namespace vetrano::app {

namespace {

// A library's own words (its author, version, date) are shown as they stand, never as markup.
QLabel* libraryLabel(const char* name, QWidget* parent) {
    auto* l = named(new Caption(QString(), parent), name);
    // QLabel starts in Qt::AutoText, which guesses from the text whether it is markup. With the
    // format fixed, Caption also skips that guess when it decides whether to measure the text
    // itself.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* navyLabel(const char* name, QWidget* parent) {
    auto* l = libraryLabel(name, parent);
    setNavy(l);
    return l;
}

// Lays both rows out in one grid, so that the key and alias boxes line up, as do the two action
// boxes. The group is a child of `page` and owns the controls; `c` only receives pointers to them.
QGroupBox* bindAliasGroup(QWidget* page, ScriptsPage& c) {
    auto* group = new QGroupBox(Ui::tr("Bind / Alias"), page);
    auto* grid = groupLayout(new QGridLayout(group), 2);
    auto* key = c.ComboBox59 = named(makeKeyBox(group), "ComboBox59");
    key->setFixedWidth(110);
    grid->addWidget(new Caption(Ui::tr("Bind"), group), 0, 0);
    grid->addWidget(key, 0, 1);
    grid->addWidget(new Caption(Ui::tr("Action to bind:"), group), 0, 2);
    grid->addWidget(c.e_addbind = named(new QLineEdit(group), "e_addbind"), 0, 3);
    c.bt_addbind = button("bt_addbind", QT_TRANSLATE_NOOP("Window", "Add to list +"), group);
    grid->addWidget(c.bt_addbind, 0, 4);
    auto* alias = c.e_alias = named(new QLineEdit(group), "e_alias");
    alias->setFixedWidth(110);
    grid->addWidget(new Caption(Ui::tr("Alias"), group), 1, 0);
    grid->addWidget(alias, 1, 1);
    grid->addWidget(new Caption(Ui::tr("Action to alias - SCRIPT LINE:"), group), 1, 2);
    grid->addWidget(c.e_addal = named(new QLineEdit(group), "e_addal"), 1, 3);
    c.bt_addal = button("bt_addal", QT_TRANSLATE_NOOP("Window", "Add to list +"), group);
    grid->addWidget(c.bt_addal, 1, 4);
    // Only column 3, which holds the two action boxes, takes spare width; the key and alias boxes
    // stay at 110 pixels.
    grid->setColumnStretch(3, 1);
    return group;
}

// Four columns: the titles over the author line in 0 and 1, the script's lines in 2, the buttons
// in 3. Libraries reaches lb_scName, lb_scCode and l_alAuthor by these object names, so a name
// changed here must be changed there too.
QGroupBox* readyScriptsGroup(QWidget* page, ScriptsPage& c) {
    auto* group = new QGroupBox(Ui::tr("Ready-made scripts"), page);
    auto* grid = groupLayout(new QGridLayout(group), 2);
    grid->addWidget(new Caption(Ui::tr("Title:"), group), 0, 0, 1, 2);
    auto* titles = c.lb_scName = named(new TextListView(group), "lb_scName");
    titles->setFixedWidth(220);
    // Without tracking, Qt reports mouse moves only while a button is held down, and the tooltips
    // that Libraries sets in its MouseMove handlers depend on them.
    titles->setMouseTracking(true);
    grid->addWidget(titles, 1, 0, 1, 2);
    grid->addWidget(new Caption(Ui::tr("Author:"), group), 2, 0);
    auto* author = c.l_alAuthor = libraryLabel("l_alAuthor", group);
    setMaroon(author);
    grid->addWidget(author, 2, 1);
    grid->addWidget(new Caption(Ui::tr("Script:"), group), 0, 2);
    auto* code = c.lb_scCode = named(new QListWidget(group), "lb_scCode");
    code->setMouseTracking(true);
    // Spans rows 1 and 2, so the code list reaches down beside the author line instead of ending
    // with the titles.
    grid->addWidget(code, 1, 2, 2, 1);
    auto* buttons = new QVBoxLayout;
    c.Button8 = button("Button8", QT_TRANSLATE_NOOP("Window", "Load defaults"), group);
    c.Button11 = button("Button11", QT_TRANSLATE_NOOP("Window", "Load from file"), group);
    c.Button12 = button("Button12", QT_TRANSLATE_NOOP("Window", "Add to list +"), group);
    for (auto* b : {c.Button8, c.Button11, c.Button12})
        buttons->addWidget(b);
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 3, 2, 1);
    grid->setColumnStretch(2, 1);
    c.Button8->setToolTip(
        Ui::tr("Loads the program's own library of ready-made scripts from scripts.vtrc\n"
               "(in the program's folder)."));
    return group;
}

QGroupBox* readyActionsGroup(QWidget* page, ScriptsPage& c) {
    auto* group = new QGroupBox(Ui::tr("Ready-made actions"), page);
    auto* layout = groupLayout(new QVBoxLayout(group), 2);
    auto* heads = new QHBoxLayout;
    heads->addWidget(new Caption(Ui::tr("description"), group), 1);
    heads->addWidget(new Caption(Ui::tr("command"), group), 1);
    layout->addLayout(heads);
    auto* splitter = named(new QSplitter(Qt::Horizontal, group), "Splitter1");
    splitter->addWidget(c.lb_desc = named(new TextListView(splitter), "lb_desc"));
    splitter->addWidget(c.lb_command = named(new TextListView(splitter), "lb_command"));
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter, 1);
    auto* header = new QGridLayout;
    header->setVerticalSpacing(0);
    // Each entry holds a caption, an object name and the address of the field in `c` to fill.
    // QT_TRANSLATE_NOOP only marks the caption for translation; windowText translates it in the
    // loop below.
    const std::tuple<const char*, const char*, QLabel**> fields[] = {
        {QT_TRANSLATE_NOOP("Window", "Version:"), "l_vers", &c.l_vers},
        {QT_TRANSLATE_NOOP("Window", "Author:"), "l_author", &c.l_author},
        {QT_TRANSLATE_NOOP("Window", "Date:"), "l_date", &c.l_date},
        {QT_TRANSLATE_NOOP("Window", "Command #:"), "l_nofcom", &c.l_nofcom}};
    int n = 0;
    for (const auto& [caption, name, field] : fields) {
        auto* l = new Caption(windowText(caption), group);
        setNavy(l);
        // Two pairs of caption and value go in a row: n = 1 gives row 0, columns 2 and 3, and n =
        // 2 gives row 1, columns 0 and 1.
        header->addWidget(l, n / 2, (n % 2) * 2);
        header->addWidget(*field = navyLabel(name, group), n / 2, (n % 2) * 2 + 1);
        ++n;
    }
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);
    layout->addLayout(header);
    auto* buttons = new QHBoxLayout;
    c.bt_action = button("bt_action", QT_TRANSLATE_NOOP("Window", "Add to 'script line'"), group);
    buttons->addWidget(c.bt_action);
    c.Button9 = button("Button9", QT_TRANSLATE_NOOP("Window", "Load from file"), group);
    buttons->addWidget(c.Button9);
    auto* defaults = c.Button10 =
        button("Button10", QT_TRANSLATE_NOOP("Window", "Load defaults"), group);
    defaults->setToolTip(
        Ui::tr("Loads the program's own library of ready-made actions from commands.hlc\n"
               "(in the program's folder).\n"
               "It describes some of the main Half-Life commands."));
    buttons->addWidget(defaults);
    layout->addLayout(buttons);
    return group;
}

// Builds the heading and the script memo with a popup menu of its own. The menu's three actions
// are only created and handed out through `c`; nothing is connected to them here.
QWidget* scriptList(QWidget* page, OptionBinder& binder, ScriptsPage& c) {
    auto* box = new QWidget(page);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new Caption(Ui::tr("This is script list:"), box));
    auto* memo = c.m_aliases = named(new ScriptMemo(box), "m_aliases");
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setToolTip(Ui::tr("This is the script you can add to your config.\n"
                            "(You will be asked whether to add it when the config is made,\n"
                            "on the \"Command-line / Game execution\" page.)"));
    auto* menu = named(new QMenu(memo), "CodePopUp");
    c.N1 = named(menu->addAction(Ui::tr("Clear")), "N1");
    c.N2 = named(menu->addAction(Ui::tr("Copy")), "N2");
    c.N3 = named(menu->addAction(Ui::tr("Paste")), "N3");
    // Makes the memo emit customContextMenuRequested instead of opening its standard edit menu.
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is a child of the memo and the context of this connection, so both captured
    // pointers are valid whenever the lambda runs. popup() returns at once, where exec() would
    // block.
    QObject::connect(memo, &QWidget::customContextMenuRequested, menu,
                     [memo, menu](const QPoint& at) { menu->popup(memo->mapToGlobal(at)); });
    layout->addWidget(memo, 1);
    // The memo is the one control of this page handed to the binder; the others leave only through
    // `c`.
    binder.bindScript(memo);
    return box;
}

} // namespace

// Each of the four helpers fills its own part of `c`, so the struct is complete only after all of
// them have run. The page is created without a parent: the caller has to give it one or delete it,
// and the controls are destroyed along with it.
ScriptsPage buildScriptsPage(OptionBinder& binder) {
    ScriptsPage c;
    auto* page = c.page = new QWidget;
    auto* layout = pageLayout(new QVBoxLayout(page), 3);
    auto* credit =
        new Caption(Ui::tr("All ready-made scripts come from the players of twhl.info, the Whole "
                          "Half-Life community"),
                   page);
    credit->setAlignment(Qt::AlignCenter);
    setNavy(credit);
    layout->addWidget(credit);
    layout->addWidget(bindAliasGroup(page, c));
    layout->addWidget(readyScriptsGroup(page, c), 3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(readyActionsGroup(page, c), 5);
    bottom->addWidget(scriptList(page, binder, c), 4);
    // This row and the scripts group share the spare height 4 to 3, while the credit and the bind
    // group have no stretch. Inside the row the widths go 5 to 4: 900 pixels split into about 500
    // and 400 where minimum sizes allow.
    layout->addLayout(bottom, 4);
    return c;
}

} // namespace vetrano::app
