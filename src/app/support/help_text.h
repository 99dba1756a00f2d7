// SPDX-License-Identifier: GPL-3.0-or-later
// A word-wrapped rich text that is only read (no links, nothing to select): a label that lays
// its text out in a document of its own, once for each width it is measured at, and paints it
// from there, as a label with the same text shows it. A plain label lays a rich text out again
// for each measure and puts its old width back after each (a dozen layouts of the whole text
// before its first paint, each shaping every word anew).
#pragma once

#include "app/support/heights_by_width.h"

#include <QLabel>
#include <QSize>
#include <QString>

#include <memory>

class QTextDocument;

namespace vetrano::app {

class HelpText : public QLabel {
public:
    explicit HelpText(const QString& html, QWidget* parent = nullptr);
    ~HelpText() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text laid out at `width` (-1: its own width, as a document adjusts it).
    QTextDocument& laidOut(qreal width) const;
    // The size the text takes at `width` with the label's margins, as a label measures it.
    QSize sizeForWidth(int width) const;
    int indentation() const;
    // Forgets what was measured and laid out when the label's shape changed since.
    void renew() const;
    void forget() const;

    mutable std::unique_ptr<QTextDocument> m_document;
    mutable qreal m_width = -2; // the width the document is laid out at; -2 none yet
    mutable QSize m_hint, m_minimum;
    mutable HeightsByWidth m_heights;
};

} // namespace vetrano::app
