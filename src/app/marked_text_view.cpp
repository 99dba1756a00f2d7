// SPDX-License-Identifier: GPL-3.0-or-later
// The marked text view.
#include "app/marked_text_view.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

namespace vetrano::app {

// The strip beside the text, which keeps nothing but a pointer to its view. Painting and note
// lookup go back to the view, so the strip and the text work from the same marks and line
// positions.
class MarkMargin : public QWidget {
public:
    explicit MarkMargin(MarkedTextView* view) : QWidget(view), m_view(view) {
        setObjectName(QStringLiteral("MarkMargin"));
    }
    QSize sizeHint() const override { return {m_view->marginWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { m_view->paintMargin(event); }
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip)
            return QWidget::event(event);
        auto* help = static_cast<QHelpEvent*>(event);
        // Only the height matters here: the strip and the viewport start at the same top, so y
        // carries over unchanged, and x 0 stands for the line's left edge.
        QString note = m_view->noteAt(QPoint(0, help->pos().y()));
        if (note.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), note, this);
        return true;
    }

private:
    MarkedTextView* m_view;
};

MarkedTextView::MarkedTextView(QWidget* parent)
    : QPlainTextEdit(parent), m_margin(new MarkMargin(this)) {
    // Keeps the text clear of a strip on the left, which resizeEvent() then fills with the margin
    // widget.
    setViewportMargins(marginWidth(), 0, 0, 0);
    // Keeps the margin in step with the text: a scroll moves its pixels by the same dy, and any
    // other update repaints just the rows concerned.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0)
            m_margin->scroll(0, dy);
        else
            m_margin->update(0, rect.y(), m_margin->width(), rect.height());
    });
}

int MarkedTextView::marginWidth() const {
    return fontMetrics().horizontalAdvance(QLatin1Char('W')) + 6;
}

void MarkedTextView::setMarks(std::map<int, LineMark> marks) {
    m_marks = std::move(marks);
    viewport()->update();
    m_margin->update();
}

template <class F> void MarkedTextView::forVisibleLines(int bottom, F&& each) const {
    QTextBlock block = firstVisibleBlock();
    if (!block.isValid())
        return;
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= bottom) {
        int height = qRound(blockBoundingRect(block).height());
        if (block.isVisible())
            each(block, top, height);
        top += height;
        block = block.next();
    }
}

void MarkedTextView::paintEvent(QPaintEvent* event) {
    // The inner scope ends this painter before the base class paints, as a widget may have only
    // one active painter at a time.
    if (!m_marks.empty()) {
        // The tints lie under the text: painted first, across the whole width of the line.
        QPainter painter(viewport());
        int width = viewport()->width();
        forVisibleLines(event->rect().bottom(), [&](const QTextBlock& block, int top, int height) {
            auto mark = m_marks.find(block.blockNumber());
            if (mark != m_marks.end() && top + height >= event->rect().top())
                painter.fillRect(0, top, width, height, mark->second.tint);
        });
    }
    QPlainTextEdit::paintEvent(event);
}

void MarkedTextView::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    QRect r = contentsRect();
    m_margin->setGeometry(r.left(), r.top(), marginWidth(), r.height());
}

void MarkedTextView::paintMargin(QPaintEvent* event) {
    QPainter painter(m_margin);
    painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
    painter.setPen(palette().color(QPalette::Text));
    // One text row, not the block's height, so the symbol of a wrapped line stands beside its
    // first row.
    int lineHeight = fontMetrics().height();
    forVisibleLines(event->rect().bottom(), [&](const QTextBlock& block, int top, int) {
        auto mark = m_marks.find(block.blockNumber());
        if (mark != m_marks.end())
            painter.drawText(0, top, m_margin->width(), lineHeight, Qt::AlignCenter,
                             QString(mark->second.symbol));
    });
}

QString MarkedTextView::noteAt(const QPoint& viewportPoint) const {
    QTextBlock block = cursorForPosition(viewportPoint).block();
    // Below the last line is no line at all.
    QRectF area = blockBoundingGeometry(block).translated(contentOffset());
    // cursorForPosition() gives the nearest text, so the point is checked against the block
    // itself. The bottom edge is excluded: a block from 16 to 32 takes y 16 but not 32.
    if (viewportPoint.y() < area.top() || viewportPoint.y() >= area.bottom())
        return {};
    auto mark = m_marks.find(block.blockNumber());
    return mark == m_marks.end() ? QString() : mark->second.note;
}

// Moves to the next or previous marked line, wrapping at the ends. With marks on 3, 8 and 12,
// forward from 12 goes to 3 and back from 3 goes to 12.
bool MarkedTextView::goToMark(bool forward) {
    if (m_marks.empty())
        return false;
    int line = textCursor().blockNumber();
    auto next = forward ? m_marks.upper_bound(line) : m_marks.lower_bound(line);
    int target;
    if (forward)
        target = next == m_marks.end() ? m_marks.begin()->first : next->first;
    else
        target = next == m_marks.begin() ? m_marks.rbegin()->first : std::prev(next)->first;
    QTextBlock block = document()->findBlockByNumber(target);
    // Marks are stored apart from the text, so a key may lie past the last line; the cursor then
    // stays put.
    if (!block.isValid())
        return false;
    setTextCursor(QTextCursor(block));
    ensureCursorVisible();
    return true;
}

bool MarkedTextView::viewportEvent(QEvent* event) {
    // Help positions arrive here in viewport coordinates, as noteAt() expects. An empty note hides
    // the tip left from another line.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QString note = noteAt(help->pos());
        if (note.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), note, viewport());
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
}

} // namespace vetrano::app
