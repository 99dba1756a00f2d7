// SPDX-License-Identifier: GPL-3.0-or-later
// Read-only text with marks in a margin: each marked line has a symbol there and a tint across,
// and its note shows when the pointer rests on it.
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

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    friend class MarkMargin;
    int marginWidth() const;
    void paintMargin(QPaintEvent* event);
    void tintLines();

    QWidget* m_margin;
    std::map<int, LineMark> m_marks;
};

} // namespace vetrano::app
