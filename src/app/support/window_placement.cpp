// SPDX-License-Identifier: GPL-3.0-or-later
// Frame-to-frame centring: move() places a window's frame, so the frames are what is centred.
#include "app/support/window_placement.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vetrano::app {

namespace {
void place(QWidget* window, const QWidget* over) {
    QRect frame = window->frameGeometry();
    window->move(over->frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}
} // namespace

void centreOver(QWidget* window, const QWidget* over) {
    if (!over)
        return;
    place(window, over);
    // The frame's size is known only once the window manager has framed the shown window.
    QPointer<QWidget> guard(window);
    QPointer<const QWidget> overGuard(over);
    QTimer::singleShot(0, window, [guard, overGuard] {
        if (guard && overGuard && guard->isVisible())
            place(guard, overGuard);
    });
}

} // namespace vetrano::app
