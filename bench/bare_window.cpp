// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt window with a seven-page tab widget, shown
// and painted, then ended at once, as the program is with VETRANO_EXIT_WHEN_STARTED.
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(832, 560);
    auto* layout = new QVBoxLayout(&window);
    auto* tabs = new QTabWidget(&window);
    for (int i = 1; i <= 7; ++i)
        tabs->addTab(new QLabel(QStringLiteral("Page %1").arg(i)),
                     QStringLiteral("Page %1").arg(i));
    layout->addWidget(tabs);
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        window.repaint();
        // The time to the first paint is measured, not the time to tear the window down.
        std::fflush(nullptr);
        std::_Exit(0);
    });
    return app.exec();
}
