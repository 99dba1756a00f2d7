// The "Ready-made aliases / scripts editor" page: the actions editor and the scripts editor.
#include "app/pages.h"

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

QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setWordWrap(true);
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

using Buttons = std::initializer_list<std::pair<const char*, const char*>>;

// The column of buttons at the right: the editing buttons, disabled until a library is loaded,
// a separator line, then loading and saving.
QVBoxLayout* buttonColumn(QWidget* group, Buttons editing, Buttons files) {
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    auto add = [&](const std::pair<const char*, const char*>& b, bool enabled) {
        auto* button = named(new QPushButton(QString::fromLatin1(b.second), group), b.first);
        button->setMinimumWidth(120);
        button->setEnabled(enabled);
        column->addWidget(button);
    };
    for (const auto& b : editing)
        add(b, false);
    column->addWidget(separator(group));
    for (const auto& b : files)
        add(b, true);
    column->addStretch(1);
    return column;
}

QGroupBox* actionsGroup(QWidget* page) {
    auto* group = new QGroupBox(QStringLiteral("Actions"), page);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    auto* header = new QVBoxLayout;
    header->setSpacing(1);
    header->addWidget(new QLabel(QStringLiteral("Authors (nick)name:"), group));
    header->addWidget(named(new QLineEdit(group), "e_acAuthor",
                            "Здесь следует ввести имя человека, собравшего данные команды в\n"
                            "этом файле (наверное это вы сами?)."));
    header->addWidget(new QLabel(QStringLiteral("File Version:"), group));
    header->addWidget(named(new QLineEdit(group), "e_acVersion",
                            "Здесь указывается версия файла Готовых действий. В большинстве\n"
                            "случаев это необходимо при появлении доработок/изменений в файле.\n"
                            "Таким образом появляется возможность ориентировки, к примеру,\n"
                            "при загрузки данных файлов из сети."));
    header->addWidget(new QLabel(QStringLiteral("Date:"), group));
    header->addWidget(named(new QLineEdit(group), "e_acDate",
                            "Здесь указывается дата создания/изменения набора Готовых действий."));
    header->addStretch(1);
    layout->addLayout(header, 2);

    auto* entries = new QGridLayout;
    entries->setVerticalSpacing(1);
    entries->addWidget(new QLabel(QStringLiteral("Action Description:"), group), 0, 0);
    entries->addWidget(named(new QLineEdit(group), "e_actionIS"), 1, 0);
    entries->addWidget(
        named(new QListWidget(group), "lb_EditActions", "Здесь перечислены пояснения к действиям."),
        2, 0);
    entries->addWidget(new QLabel(QStringLiteral("Action:"), group), 0, 1);
    entries->addWidget(named(new QLineEdit(group), "e_DescOfAc"), 1, 1);
    entries->addWidget(
        named(new QListWidget(group), "lb_editAcDesc", "Здесь перечислены сами действия."), 2, 1);
    for (const char* name : {"e_actionIS", "lb_EditActions", "e_DescOfAc", "lb_editAcDesc"})
        group->findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(false);
    layout->addLayout(entries, 5);
    layout->addLayout(
        buttonColumn(group,
                     {{"bt_addaction", "Add action"},
                      {"bt_editAction", "Change action"},
                      {"bt_remAction", "Remove action"}},
                     {{"bt_loadcommand", "Load from file"}, {"bt_savecommand", "Save to file"}}));
    return group;
}

QGroupBox* scriptsGroup(QWidget* page) {
    auto* group = new QGroupBox(QStringLiteral("Ready-made scripts"), page);
    auto* layout = new QHBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    auto* titles = named(new QListWidget(group), "lb_qsc",
                         "Список названий готовых скриптов, находящихся в открытой вами\n"
                         "библиотеке.");
    titles->setEnabled(false);
    layout->addWidget(titles, 2);
    auto* boxes = new QVBoxLayout;
    boxes->setSpacing(1);
    boxes->addWidget(new QLabel(QStringLiteral("Title:"), group));
    boxes->addWidget(named(new QLineEdit(group), "e_qscName"));
    boxes->addWidget(new QLabel(QStringLiteral("Author:"), group));
    boxes->addWidget(named(new QLineEdit(group), "e_qscAuthor"));
    boxes->addWidget(new QLabel(QStringLiteral("Description:"), group));
    boxes->addWidget(named(new QLineEdit(group), "e_qscDesc"));
    boxes->addStretch(1);
    layout->addLayout(boxes, 2);
    auto* script =
        named(new QPlainTextEdit(group), "m_script", "Сам текст выбранного вами Готового скрипта.");
    script->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    layout->addWidget(script, 3);
    layout->addLayout(
        buttonColumn(group, {{"bt_addqsc", "Add script"}, {"bt_remqsc", "Remove script"}},
                     {{"bt_loadqsc", "Load from file"}, {"bt_saveqsc", "Save to file"}}));
    return group;
}

} // namespace

QWidget* buildEditorPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(3);
    layout->addWidget(caption(
        QStringLiteral("You can easily create the lists of ready-made actions. The list will be "
                       "kept in file that could be used further for ready-made scripts creation. "
                       "You also have an opportunity to edit already available files. The usage "
                       "of files with ready-made actions considerably simplifies work on "
                       "ready-made scripts creation. It is possible to begin from 'native' "
                       "library of Ready-made actions (file is in the folder with program)."),
        page));
    layout->addWidget(actionsGroup(page), 1);
    layout->addWidget(caption(
        QStringLiteral("In most cases you may use not only ready-made actions, but also "
                       "ready-made scripts. When opened scripts library (it saved in separate "
                       "file) is free for changes. E.g. You may add/delete new scripts. You may "
                       "share library file with your friends or publish it on Web to make it "
                       "usable for all the world. \n You are free to start making your's scripts "
                       "libraries with help of supplied one (in program folder)."),
        page));
    layout->addWidget(scriptsGroup(page), 1);
    return page;
}

} // namespace vetrano::app
