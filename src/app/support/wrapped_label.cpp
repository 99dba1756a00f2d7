// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/wrapped_label.h"

#include "app/support/text_measure.h"

#include <QEvent>

#include <algorithm>

namespace vetrano::app {

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
}

WrappedLabel::Shape WrappedLabel::shape() const {
    return {text(), margin(), indent(), static_cast<int>(textFormat()),
            static_cast<int>(alignment())};
}

int WrappedLabel::heightForWidth(int width) const {
    if (!wordWrap())
        return QLabel::heightForWidth(width);
    if (Shape now = shape(); !(now == m_measured)) {
        m_measured = std::move(now);
        m_known = 0;
    }
    auto known = m_heights.begin() + static_cast<std::ptrdiff_t>(m_known);
    auto found = std::find_if(m_heights.begin(), known,
                              [width](const auto& entry) { return entry.first == width; });
    if (found != known)
        return found->second;
    int height = QLabel::heightForWidth(width);
    // The latest in front; the oldest goes when all are taken.
    m_known = std::min(m_known + 1, m_heights.size());
    std::move_backward(m_heights.begin(), m_heights.begin() + static_cast<std::ptrdiff_t>(m_known) - 1,
                       m_heights.begin() + static_cast<std::ptrdiff_t>(m_known));
    m_heights[0] = {width, height};
    return height;
}

void WrappedLabel::changeEvent(QEvent* event) {
    if (changesTextMeasure(event))
        m_known = 0;
    QLabel::changeEvent(event);
}

} // namespace vetrano::app
