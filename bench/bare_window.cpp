// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt window with a tab widget of as many pages as
// the program's window has (eight), each a label, ended once it is on the screen and painted (at
// its first exposure, and a repaint after it), as the program is with VETRANO_EXIT_WHEN_STARTED.
#include "app/support/when_exposed.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPages = 8;

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(832, 560);
    auto* layout = new QVBoxLayout(&window);
    auto* tabs = new QTabWidget(&window);
    for (int i = 1; i <= kPages; ++i)
        tabs->addTab(new QLabel(QStringLiteral("Page %1").arg(i)),
                     QStringLiteral("Page %1").arg(i));
    layout->addWidget(tabs);
    vetrano::app::whenExposed(window, [&window] {
        window.repaint();
        // The time to the first paint is measured, not the time to tear the window down.
        std::fflush(nullptr);
        std::_Exit(0);
    });
    window.show();
    return app.exec();
}
