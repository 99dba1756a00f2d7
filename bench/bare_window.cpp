// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up benchmark: a bare Qt window with a tab widget of as many pages as
// the program's window has (eight), each a label, ended once it is on the screen and painted (at
// its first exposure, and a repaint after it), as the program is with VETRANO_EXIT_WHEN_STARTED.
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPages = 8;

// Ends the program once the window it watches has been exposed, and so painted.
class EndWhenExposed : public QObject {
public:
    explicit EndWhenExposed(QWidget& window) : m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, &m_window, [this] {
                m_window.repaint();
                // The time to the first paint is measured, not the time to tear the window down.
                std::fflush(nullptr);
                std::_Exit(0);
            });
        return false;
    }

private:
    QWidget& m_window;
};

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
    EndWhenExposed end(window);
    window.winId(); // its window, to watch from the first exposure on
    window.windowHandle()->installEventFilter(&end);
    window.show();
    return app.exec();
}
