// SPDX-License-Identifier: GPL-3.0-or-later
// Read-only text with marks in a margin: each marked line has a symbol there and a tint across,
// and its note shows when the pointer rests on it. The marks are a table by line number, drawn
// for the lines on screen only, so that neither their number nor the text's length slows a
// paint, a scroll or a new text.
#pragma once

#include <QPlainTextEdit>

#include <functional>
#include <vector>

namespace vetrano::app {

struct LineMark {
    int line;     // 0-based line (block) number
    QChar symbol; // shown in the margin, so that the mark does not rest on colour alone
    QColor tint;  // the line's background
};

class MarkedTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MarkedTextView(QWidget* parent);

    // The note of a marked line, asked for only when it is shown.
    using NoteOf = std::function<QString(int line)>;
    // Marks in the order of their lines, at most one a line; replaces the marks before.
    void setMarks(std::vector<LineMark> marks, NoteOf noteOf);
    const std::vector<LineMark>& marks() const { return m_marks; }
    // The mark of a line, or null.
    const LineMark* markAt(int line) const;
    // The note of a line, empty for a line without a mark.
    QString noteOfLine(int line) const;
    // The note of the line under a point of the viewport, or empty.
    QString noteAt(const QPoint& viewportPoint) const;
    // Replaces the lines [first, end) of the text with `count` lines, `lines` joined by '\n',
    // and leaves the others as they are; the caret goes to the start, as with a new text.
    void replaceLines(int first, int end, int count, const QString& lines);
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
    std::vector<LineMark> m_marks;
    NoteOf m_noteOf;
};

} // namespace vetrano::app
