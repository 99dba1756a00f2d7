// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/caption.h"

#include "app/support/text_measure.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextDocument>

namespace vetrano::app {

// Measures a plain text once and answers both size hints from the stored size; a label that fails
// measuredHere() is left to QLabel. The stored size holds while the text equals m_measured, and
// changeEvent drops it on events that alter the measure.
Caption::Caption(const QString& text, QWidget* parent) : QLabel(text, parent) {}

bool Caption::measuredHere() const {
    const bool plain = textFormat() == Qt::PlainText ||
                       (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && !text().isEmpty() && !wordWrap() && pixmap().isNull() && !buddy() && margin() == 0 &&
           indent() <= 0 && frameWidth() == 0 && contentsMargins().isNull();
}

QSize Caption::minimumSizeHint() const {
    if (!measuredHere())
        return QLabel::minimumSizeHint();
    // Comparing the text catches a setText, which is not virtual and so cannot be overridden to
    // drop the size.
    if (m_hint.isValid() && m_measured == text())
        return m_hint;
    // Polishing can change the font, so it has to come before the measuring.
    ensurePolished();
    // As a label lays it out: from its left, tabs expanded, over a width (any: nothing wraps).
    const int flags = (alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter)) | Qt::TextExpandTabs;
    QRect room = fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text());
    m_hint = room.size().expandedTo(minimumSize());
    m_measured = text();
    return m_hint;
}

QSize Caption::sizeHint() const {
    return measuredHere() ? minimumSizeHint() : QLabel::sizeHint();
}

void Caption::changeEvent(QEvent* event) {
    if (changesTextMeasure(event))
        m_hint = QSize();
    QLabel::changeEvent(event);
}

} // namespace vetrano::app
