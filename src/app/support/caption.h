// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line caption: a label of plain text that measures its text once. A plain label measures
// it three times for its hints (at its own width, at none and at the widest), each shaping every
// word anew, where a text that does not wrap takes the same room at any width.
#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

namespace vetrano::app {

class Caption : public QLabel {
public:
    explicit Caption(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Whether the label is as one made here: a plain text, not wrapped, no picture, buddy,
    // frame or margin; any other (and no text) is measured as a plain label measures it.
    bool measuredHere() const;

    mutable QSize m_hint;
    mutable QString m_measured;
};

} // namespace vetrano::app
