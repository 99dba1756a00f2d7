// SPDX-License-Identifier: GPL-3.0-or-later
// When a label's measured text goes stale.
#pragma once

#include <QEvent>

namespace vetrano::app {

// Whether the event changes what a label's text measures: its font (its own or the
// application's), its style, its direction or its margins.
inline bool changesTextMeasure(const QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ContentsRectChange:
        return true;
    default:
        return false;
    }
}

} // namespace vetrano::app
