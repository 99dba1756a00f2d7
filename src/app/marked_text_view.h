// SPDX-License-Identifier: GPL-3.0-or-later
// Read-only text with marks in a margin: each marked line has a symbol there and a tint across,
// and its note shows when the pointer rests on it. The marks are a table by line number, drawn
// for the lines on screen only, so that neither their number nor the text's length slows a
// paint, a scroll or a new text.
#pragma once

#include <QPlainTextEdit>

#include <map>

namespace vetrano::app {

struct LineMark {
    QChar symbol; // shown in the margin, so that the mark does not rest on colour alone
    QColor tint;  // the line's background
    QString note; // the hint
};

class MarkedTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MarkedTextView(QWidget* parent);

    // Marks by 0-based line (block) number; replaces the marks before.
    void setMarks(std::map<int, LineMark> marks);
    const std::map<int, LineMark>& marks() const { return m_marks; }
    // The note of the line under a point of the viewport, or empty.
    QString noteAt(const QPoint& viewportPoint) const;
    // Puts the caret on the next (or the previous) marked line after the caret's, going round
    // at the end; false when no line is marked.
    bool goToMark(bool forward);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class MarkMargin;
    int marginWidth() const;
    void paintMargin(QPaintEvent* event);
    // Calls `each(block, top, height)` for the visible lines from the first on screen to the
    // last one reaching `bottom`.
    template <class F> void forVisibleLines(int bottom, F&& each) const;

    QWidget* m_margin;
    std::map<int, LineMark> m_marks;
};

} // namespace vetrano::app
