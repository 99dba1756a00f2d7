// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/help_text.h"

#include "app/support/text_measure.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextFrame>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace vetrano::app {

// Measures and paints a rich text from one kept QTextDocument instead of through QLabel's own
// layout. Measuring and painting both go through laidOut(), which builds the document when needed
// and lays it out again only when the width differs from the last one. Before kept sizes or the
// document are used, renew() drops them if the label's text or shape has changed; changeEvent()
// drops them for events that alter the measure.
HelpText::HelpText(const QString& html, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setText(html);
}

HelpText::~HelpText() = default;

void HelpText::renew() const {
    if (m_heights.renew(*this))
        forget();
}

void HelpText::forget() const {
    m_document.reset();
    m_width = -2;
    // A default QSize is invalid, which tells minimumSizeHint() that both hints must be worked out
    // again.
    m_hint = m_minimum = QSize();
    m_heights.forget();
}

// The document as a label makes it for its text: the label's font, its alignment, wrapped at
// word boundaries, no margin of its own.
QTextDocument& HelpText::laidOut(qreal width) const {
    renew();
    if (!m_document) {
        m_document = std::make_unique<QTextDocument>();
        m_document->setUndoRedoEnabled(false);
        m_document->setDefaultFont(font());
        m_document->setHtml(text());
        QTextOption option = m_document->defaultTextOption();
        option.setAlignment(alignment());
        option.setWrapMode(QTextOption::WordWrap);
        m_document->setDefaultTextOption(option);
        QTextFrameFormat frame = m_document->rootFrame()->frameFormat();
        frame.setMargin(0);
        m_document->rootFrame()->setFrameFormat(frame);
        // Each block keeps its shaped words between layouts: the text is laid out at several
        // widths before it is first painted, and a block that forgets them shapes it all anew
        // for each layout and for the paint.
        for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
    }
    // One document serves all widths, so the returned reference shows this layout only until a
    // call with another width.
    if (width != m_width) {
        if (width < 0)
            m_document->adjustSize();
        else
            m_document->setTextWidth(width);
        m_width = width;
    }
    return *m_document;
}

int HelpText::indentation() const {
    int m = indent();
    // An x 7 pixels wide and a margin of 2 give 7 - 4 = 3. Without a frame the value stays
    // negative and sizeForWidth() adds nothing.
    if (m < 0 && frameWidth()) // no indent, but a frame
        m = fontMetrics().horizontalAdvance(QLatin1Char('x')) - margin() * 2;
    return m;
}

QSize HelpText::sizeForWidth(int width) const {
    // A least width overrides even the -1 of the size hint: with 200 set, the text is measured for
    // 200, not at its natural width.
    if (minimumWidth() > 0)
        width = std::max(width, minimumWidth());
    QMargins contents = contentsMargins();
    int hextra = 2 * margin(), vextra = hextra;
    if (int m = indentation(); m > 0) {
        if (alignment() & (Qt::AlignLeft | Qt::AlignRight))
            hextra += m;
        if (alignment() & (Qt::AlignTop | Qt::AlignBottom))
            vextra += m;
    }
    // The text gets what margins and indent leave: 300 with only a margin of 4 lays out at 292.
    // The result is held at 0, since a negative width would ask for the natural one.
    QSizeF size =
        laidOut(width < 0 ? -1 : std::max(width - hextra - contents.left() - contents.right(), 0))
            .size();
    QSize text(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())));
    return (text + QSize(hextra + contents.left() + contents.right(),
                         vextra + contents.top() + contents.bottom()))
        .expandedTo(minimumSize());
}

QSize HelpText::minimumSizeHint() const {
    renew();
    if (m_minimum.isValid())
        return m_minimum;
    ensurePolished();
    m_hint = sizeForWidth(-1);
    // Width 0 breaks the text wherever it can and so gives the least width; the greatest width
    // gives the fewest lines and so the least height.
    QSize least(sizeForWidth(0).width(), sizeForWidth(QWIDGETSIZE_MAX).height());
    least.setHeight(std::min(least.height(), m_hint.height()));
    m_minimum = least;
    return m_minimum;
}

QSize HelpText::sizeHint() const {
    minimumSizeHint();
    return m_hint;
}

int HelpText::heightForWidth(int width) const {
    // at() compares only widths, so heights of an older text must be gone before it is asked.
    renew();
    return m_heights.at(width, [this](int w) { return sizeForWidth(w).height(); });
}

void HelpText::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    drawFrame(&painter);
    // The rect the text is laid out in, as a label's: its contents less margin and indent.
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int m = indent();
    if (m < 0 && frameWidth())
        m = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (m > 0) {
        if (alignment() & Qt::AlignLeft)
            rect.setLeft(rect.left() + m);
        if (alignment() & Qt::AlignRight)
            rect.setRight(rect.right() - m);
        if (alignment() & Qt::AlignTop)
            rect.setTop(rect.top() + m);
        if (alignment() & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - m);
    }
    QRectF area(rect);
    QTextDocument& document = laidOut(area.width());
    qreal height = document.documentLayout()->documentSize().height();
    qreal top = 0;
    // In an area 100 high, a text of 60 starts at 20 when centred and at 40 at the bottom. A text
    // taller than the area starts at 0, so that its beginning shows.
    if (alignment() & Qt::AlignVCenter)
        top = std::max((area.height() - height) / 2, qreal(0));
    else if (alignment() & Qt::AlignBottom)
        top = std::max(area.height() - height, qreal(0));
    QRectF placed = QRectF(area.x(), top + area.y(), area.width(), area.height()).toAlignedRect();

    QStyleOption option;
    option.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    // The document draws in the Text colour but a label in that of its foreground role, so the
    // latter is put in its place.
    if (foregroundRole() != QPalette::Text && isEnabled())
        context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
    // Only the lines the paint reaches are drawn.
    context.clip = QRectF(event->rect()).translated(-placed.topLeft());
    painter.translate(placed.topLeft());
    painter.setClipRect(placed.translated(-placed.x(), -placed.y()));
    document.documentLayout()->draw(&painter, context);
}

void HelpText::changeEvent(QEvent* event) {
    // renew() does not compare fonts, so without this the old layout and sizes would stay in use.
    if (changesTextMeasure(event))
        forget();
    QLabel::changeEvent(event);
}

} // namespace vetrano::app
