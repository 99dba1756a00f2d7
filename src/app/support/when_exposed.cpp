// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/when_exposed.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace vetrano::app {

// Runs the callback at once for a window already exposed; otherwise a filter on its native window
// waits for the first exposure.
void whenExposed(QWidget& window, std::function<void()> then) {
    class Watch : public QObject {
    public:
        Watch(QObject* parent, std::function<void()> then)
            : QObject(parent), m_then(std::move(then)) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            // The filter sees the event before the window does, so the zero timer lets the
            // painting go first. Emptying m_then keeps later exposures from running it again.
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed() &&
                m_then) // after the exposure's own paint
                QTimer::singleShot(0, parent(), std::exchange(m_then, nullptr));
            return false;
        }

    private:
        std::function<void()> m_then;
    };
    QWindow* handle = window.windowHandle();
    if (handle && handle->isExposed()) {
        then();
        return;
    }
    // Asking for the id creates the native window, without which windowHandle() could be null.
    window.winId();
    window.windowHandle()->installEventFilter(new Watch(&window, std::move(then)));
}

} // namespace vetrano::app
