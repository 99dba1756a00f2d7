// SPDX-License-Identifier: GPL-3.0-or-later
// The "Server / Network" page: the catalogue's groups in five columns, and the button beside the
// player model's box that shows the model's picture.
#include "app/pages/pages.h"

#include "app/pages/option_binder.h"
#include "app/pages/option_pages.h"

#include <QComboBox>
#include <QPushButton>

namespace vetrano::app {

PageControl::BuiltPage buildServerPage(OptionBinder& binder, ServerPage& c) {
    auto built = buildColumnsPageInSteps(options::Page::Server, 5, binder);
    built.rest.push_back([&binder, &c] {
        auto* box = c.cb_models = binder.choiceBox(options::findOption("model"));
        auto [grid, row] = placeOf(box);
        grid->removeWidget(box);
        grid->addWidget(box, row, 0);
        auto* show = c.bt_showmodel =
            named(new QPushButton(QStringLiteral("(-0-)"), box->parentWidget()), "bt_showmodel");
        show->setToolTip(Ui::tr("Click to see the picture\n"
                                "that comes with the model."));
        show->setFixedWidth(40);
        grid->addWidget(show, row, 1);
        QWidget::setTabOrder(box, show);
    });
    return built;
}

} // namespace vetrano::app
