// SPDX-License-Identifier: GPL-3.0-or-later
// The "Today's game" page: the settings today's game has that the older pages lack, in two
// columns of groups, with the network's usual values, the crosshair's colour chooser and a word on
// where the game keeps these settings.
#include "app/pages/pages.h"

#include "app/pages/option_binder.h"
#include "app/pages/option_pages.h"
#include "app/support/wrapped_label.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vetrano::app {

TodayPage buildTodayPage(OptionBinder& binder) {
    TodayPage c;
    auto* page = c.page = new QWidget;
    auto* layout = pageLayout(new QVBoxLayout(page), 4);
    auto* columns = buildColumnsPage(options::Page::Today, 2, binder);
    columns->setParent(page);
    columns->layout()->setContentsMargins(0, 0, 0, 0);
    // The labels take the room, and every box is as wide as the others, so that the boxes of a
    // column stand in one line.
    for (auto* group : columns->findChildren<QGroupBox*>())
        static_cast<QGridLayout*>(group->layout())->setColumnStretch(0, 1);
    constexpr int kBoxWidth = 150, kChooserWidth = 28;
    for (auto* box : columns->findChildren<QComboBox*>())
        box->setFixedWidth(kBoxWidth);
    for (auto* box : columns->findChildren<QLineEdit*>())
        box->setFixedWidth(kBoxWidth);

    // "Today's usual values" under the network's boxes.
    auto* interp = binder.textBox(options::findOption("ex_interp"));
    auto [network, last] = placeOf(interp);
    auto* usual = c.bt_usualnet =
        button("bt_usualnet", QT_TRANSLATE_NOOP("Window", "Today's usual values"),
               network->parentWidget());
    usual->setToolTip(Ui::tr("Fills 100000, 102 and 0.01, and puts 105 into \"Update rate\" on "
                             "the \"Server / Network\" page."));
    network->addWidget(usual, last + 1, 0, 1, 2);
    QWidget::setTabOrder(interp, usual);

    // The crosshair's colour chooser beside its box.
    auto* colour = binder.textBox(options::findOption("cl_crosshair_color"));
    auto [weapons, row] = placeOf(colour);
    weapons->removeWidget(colour);
    auto* place = new QHBoxLayout;
    place->setSpacing(2);
    place->addWidget(colour, 1);
    auto* choose = c.bt_crosshaircolour =
        button("bt_crosshaircolour", QT_TRANSLATE_NOOP("Window", "..."), colour->parentWidget());
    choose->setToolTip(Ui::tr("Choose the crosshair's colour"));
    choose->setFixedWidth(kChooserWidth);
    colour->setFixedWidth(kBoxWidth - kChooserWidth - place->spacing());
    place->addWidget(choose);
    weapons->addLayout(place, row, 1);
    QWidget::setTabOrder(colour, choose); // Tab goes from the box to its chooser, then on

    auto* note = new WrappedLabel(
        Ui::tr("The game saves these settings in its own config.cfg and sets them again at every "
               "start, after autoexec.cfg: they hold when \"Apply to game\" puts them into the "
               "game, or when userconfig.cfg runs the config. \"As the game has it\" leaves a "
               "setting to the game and writes nothing."),
        page);
    note->setObjectName(QStringLiteral("todayNote"));
    setNavy(note);
    layout->addWidget(note);
    layout->addWidget(columns, 1);
    return c;
}

} // namespace vetrano::app
