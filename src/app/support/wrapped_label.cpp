// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/wrapped_label.h"

#include "app/support/text_measure.h"

#include <QEvent>

namespace vetrano::app {

// A wrapping label that answers heightForWidth from its remembered heights and passes QLabel's own
// measuring along for them to use.
WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

int WrappedLabel::heightForWidth(int width) const {
    if (!wordWrap())
        return QLabel::heightForWidth(width);
    m_heights.renew(*this);
    return m_heights.at(width, [this](int w) { return QLabel::heightForWidth(w); });
}

void WrappedLabel::changeEvent(QEvent* event) {
    // Forgotten before QLabel handles the event, so a height asked for meanwhile is not a stale
    // one.
    if (changesTextMeasure(event))
        m_heights.forget();
    QLabel::changeEvent(event);
}

} // namespace vetrano::app
