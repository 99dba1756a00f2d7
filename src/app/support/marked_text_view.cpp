// SPDX-License-Identifier: GPL-3.0-or-later
// The marked text view.
#include "app/support/marked_text_view.h"
#include "app/support/qt_text.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>

namespace vetrano::app {

// Shows text with marks on some of its lines: a tint behind the line, a symbol in a strip at its
// left and a note as a tooltip. The strip is a child widget that holds no marks itself and hands
// painting and the search for a note back to the view. The view's update requests and
// resizeEvent() keep the strip in step with the text. Painting, tooltips and goToMark() all read
// the one list given to setMarks(), whose lines are block numbers, counted from 0.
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
        // The strip and the viewport start at the same height, so y carries over; x does not
        // matter, as a note belongs to a whole line.
        QString note = m_view->noteAt(QPoint(0, help->pos().y()));
        if (note.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), plainHint(note), this);
        return true;
    }

private:
    MarkedTextView* m_view;
};

MarkedTextView::MarkedTextView(QWidget* parent)
    : QPlainTextEdit(parent), m_margin(new MarkMargin(this)) {
    setViewportMargins(marginWidth(), 0, 0, 0);
    // Read-only: an edit of the text is no step to undo, and keeps no copy of what it replaced.
    document()->setUndoRedoEnabled(false);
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

// The marks must come in ascending order of line, because markAt() and goToMark() use binary
// searches.
void MarkedTextView::setMarks(std::vector<LineMark> marks, NoteOf noteOf) {
    m_marks = std::move(marks);
    m_noteOf = std::move(noteOf);
    viewport()->update();
    m_margin->update();
}

const LineMark* MarkedTextView::markAt(int line) const {
    auto at = std::lower_bound(m_marks.begin(), m_marks.end(), line,
                               [](const LineMark& m, int l) { return m.line < l; });
    return at != m_marks.end() && at->line == line ? &*at : nullptr;
}

QString MarkedTextView::noteOfLine(int line) const {
    return markAt(line) && m_noteOf ? m_noteOf(line) : QString();
}

// Calls `each` with a block, its top in the viewport and its height, from the first visible block
// until one starts below `bottom`. Lines above the area being painted are passed too; paintEvent()
// skips those itself.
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
    if (!m_marks.empty()) {
        // The tints lie under the text: painted first, across the whole width of the line.
        QPainter painter(viewport());
        int width = viewport()->width();
        forVisibleLines(event->rect().bottom(), [&](const QTextBlock& block, int top, int height) {
            const LineMark* mark = markAt(block.blockNumber());
            if (mark && top + height >= event->rect().top())
                painter.fillRect(0, top, width, height, mark->tint);
        });
    }
    // The painter above has to be gone by now, as the base class opens its own on the same
    // viewport.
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
    int lineHeight = fontMetrics().height();
    // The symbol is centred in one row's height, so a wrapped line has it beside its first row,
    // while the tint covers all the rows.
    forVisibleLines(event->rect().bottom(), [&](const QTextBlock& block, int top, int) {
        if (const LineMark* mark = markAt(block.blockNumber()))
            painter.drawText(0, top, m_margin->width(), lineHeight, Qt::AlignCenter,
                             QString(mark->symbol));
    });
}

// Puts `count` lines, joined by breaks with none at the end, in place of the lines from `first` up
// to but not including `end`. Equal `first` and `end` only insert; a `count` of 0 only removes.
// The marks keep their old numbers, so setMarks() must follow when marked lines move.
void MarkedTextView::replaceLines(int first, int end, int count, const QString& lines) {
    QTextDocument* doc = document();
    int blocks = doc->blockCount();
    QTextCursor cursor(doc);
    auto startOf = [doc](int line) { return doc->findBlockByNumber(line).position(); };
    auto endOf = [doc](int line) {
        QTextBlock block = doc->findBlockByNumber(line);
        // A block's length includes its break: a first line of two letters has length 3 and ends
        // at position 2.
        return block.position() + block.length() - 1;
    };
    if (first == 0 && end >= blocks) {
        // No line kept: the text is set afresh.
        setPlainText(lines);
        return;
    }
    if (end > first && count > 0) {
        cursor.setPosition(startOf(first));
        cursor.setPosition(endOf(end - 1), QTextCursor::KeepAnchor);
        cursor.insertText(lines);
    } else if (count > 0 && first < blocks) {
        cursor.setPosition(startOf(first));
        cursor.insertText(lines + QLatin1Char('\n'));
    } else if (count > 0) {
        cursor.setPosition(endOf(blocks - 1));
        cursor.insertText(QLatin1Char('\n') + lines);
    } else if (end > first && end < blocks) {
        // Selecting up to the start of the next kept line takes the last break too; otherwise an
        // empty line would stay behind.
        cursor.setPosition(startOf(first));
        cursor.setPosition(startOf(end), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else if (end > first) {
        // The last lines, with the break before them.
        cursor.setPosition(endOf(first - 1));
        // `first` is at least 1 here, since a removal of the whole text returned earlier, so the
        // line before it exists.
        cursor.setPosition(endOf(blocks - 1), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    setTextCursor(QTextCursor(doc));
}

QString MarkedTextView::noteAt(const QPoint& viewportPoint) const {
    // This gives the nearest line even for a point in empty space, hence the check against the
    // line's area.
    QTextBlock block = cursorForPosition(viewportPoint).block();
    // Below the last line is no line at all.
    QRectF area = blockBoundingGeometry(block).translated(contentOffset());
    if (viewportPoint.y() < area.top() || viewportPoint.y() >= area.bottom())
        return {};
    return noteOfLine(block.blockNumber());
}

// Moves to the nearest mark strictly beyond the cursor's line, going round at the ends: with marks
// on 2, 5 and 9, forward from 5 is 9, forward from 9 is 2 and back from 2 is 9. Returns false
// without marks or when the mark's line is not in the text.
bool MarkedTextView::goToMark(bool forward) {
    if (m_marks.empty())
        return false;
    int line = textCursor().blockNumber();
    auto after = [](int l, const LineMark& m) { return l < m.line; };
    auto before = [](const LineMark& m, int l) { return m.line < l; };
    int target;
    if (forward) {
        auto next = std::upper_bound(m_marks.begin(), m_marks.end(), line, after);
        target = next == m_marks.end() ? m_marks.front().line : next->line;
    } else {
        auto next = std::lower_bound(m_marks.begin(), m_marks.end(), line, before);
        target = next == m_marks.begin() ? m_marks.back().line : std::prev(next)->line;
    }
    QTextBlock block = document()->findBlockByNumber(target);
    if (!block.isValid())
        return false;
    setTextCursor(QTextCursor(block));
    ensureCursorVisible();
    return true;
}

bool MarkedTextView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QString note = noteAt(help->pos());
        if (note.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), plainHint(note), viewport());
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
}

} // namespace vetrano::app
