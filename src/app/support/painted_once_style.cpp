// SPDX-License-Identifier: GPL-3.0-or-later
// Marks drawn once, group frames copied from their picture's parts.
#include "app/support/painted_once_style.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QTextLayout>
#include <QtGlobal>

#include <cmath>
#include <map>
#include <tuple>

namespace vetrano::app {

namespace {

// A painter that copies pixels as they are: no turn or scale, whole-pixel offsets, a device of
// one pixel per point when `plain` is asked for, pixels laid over what is beneath.
bool copiesAsTheyAre(const QPainter* painter, bool plain) {
    const QTransform& t = painter->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) ||
        t.dy() != std::floor(t.dy()))
        return false;
    if (painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    return !plain || painter->device()->devicePixelRatio() == 1.0;
}

// The Fusion style's group frame: a picture stretched by its parts, 6 pixels at each side.
constexpr int kBorder = 6;

struct FramePicture {
    QPixmap corners;                       // the picture itself, for its corners
    QPixmap top, bottom, left, right; // each side repeated to a tile of 32 pixels
    QColor midColour;
    bool loaded = false;
};

// A part of the picture repeated to fill a tile of that size, pixel for pixel.
QPixmap tileOf(const QPixmap& picture, const QRect& part, QSize size) {
    QPixmap tile(size);
    tile.fill(Qt::transparent);
    QPainter p(&tile);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawTiledPixmap(tile.rect(), picture.copy(part));
    return tile;
}

const FramePicture& framePicture() {
    static FramePicture frame = [] {
        FramePicture f;
        f.corners = QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/"
                                           "fusion_groupbox.png"));
        int w = f.corners.width(), h = f.corners.height();
        if (f.corners.isNull() || w <= 2 * kBorder || h <= 2 * kBorder ||
            f.corners.devicePixelRatio() != 1.0)
            return f;
        constexpr int n = 32;
        f.top = tileOf(f.corners, {kBorder, 0, 1, kBorder}, {n, kBorder});
        f.bottom = tileOf(f.corners, {kBorder, h - kBorder, 1, kBorder}, {n, kBorder});
        f.left = tileOf(f.corners, {0, kBorder, kBorder, 1}, {kBorder, n});
        f.right = tileOf(f.corners, {w - kBorder, kBorder, kBorder, 1}, {kBorder, n});
        // The inside is one colour throughout.
        f.midColour = QColor::fromRgba(
            qUnpremultiply(f.corners.copy(kBorder, kBorder, 1, 1).toImage().pixel(0, 0)));
        f.loaded = true;
        return f;
    }();
    return frame;
}

// The frame drawn from the picture's parts, over `frame`.
void drawFrameParts(QPainter* painter, const QRect& frame) {
    const FramePicture& f = framePicture();
    int w = f.corners.width(), h = f.corners.height(), b = kBorder;
    int x0 = frame.left(), y0 = frame.top(), x1 = frame.right() + 1 - b,
        y1 = frame.bottom() + 1 - b;
    int iw = frame.width() - 2 * b, ih = frame.height() - 2 * b;
    painter->drawPixmap(x0, y0, f.corners, 0, 0, b, b);
    painter->drawPixmap(x1, y0, f.corners, w - b, 0, b, b);
    painter->drawPixmap(x0, y1, f.corners, 0, h - b, b, b);
    painter->drawPixmap(x1, y1, f.corners, w - b, h - b, b, b);
    if (iw > 0) {
        painter->drawTiledPixmap(x0 + b, y0, iw, b, f.top);
        painter->drawTiledPixmap(x0 + b, y1, iw, b, f.bottom);
    }
    if (ih > 0) {
        painter->drawTiledPixmap(x0, y0 + b, b, ih, f.left);
        painter->drawTiledPixmap(x1, y0 + b, b, ih, f.right);
    }
    if (iw > 0 && ih > 0)
        painter->fillRect(x0 + b, y0 + b, iw, ih, f.midColour);
}

} // namespace

PaintedOnceStyle::PaintedOnceStyle() = default;

bool PaintedOnceStyle::overFusion() const {
    return baseStyle()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0;
}

void PaintedOnceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    bool drawn = false;
    if (option && painter && overFusion()) {
        if (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox ||
            element == PE_FrameLineEdit)
            drawn = drawMarkFromCache(element, option, painter, widget);
        else if (element == PE_FrameGroupBox)
            drawn = drawGroupFrame(option, painter, widget);
    }
    if (!drawn)
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

const PaintedOnceStyle::ShapedCaption&
PaintedOnceStyle::shaped(const QString& text, const QFont& font,
                         Qt::LayoutDirection direction) const {
    std::size_t hash = qHashMulti(0, text, font, int(direction));
    auto [from, to] = m_captions.equal_range(hash);
    for (auto it = from; it != to; ++it) {
        if (it->second.text == text && it->second.font == font &&
            it->second.direction == int(direction))
            return it->second;
    }
    // Laid out as a painter lays out one line of text in a rectangle: no width to wrap at,
    // trailing spaces kept, the line on a whole pixel.
    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    QFontMetricsF metrics(font);
    qreal leading = metrics.leading();
    qreal height = -leading;
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(0x01000000);
    height += leading;
    height = std::ceil(height);
    line.setPosition(QPointF(0., height));
    height += line.ascent() + line.descent(); // a painter takes the line's height unrounded
    qreal width = line.naturalTextWidth();
    layout->endLayout();
    if (m_captions.size() >= 4096) // a bound for texts that keep changing
        m_captions.clear();
    return m_captions
        .emplace(hash, ShapedCaption{text, font, int(direction), std::move(layout), width, height})
        ->second;
}

void PaintedOnceStyle::drawItemText(QPainter* painter, const QRect& rect, int alignment,
                                    const QPalette& palette, bool enabled, const QString& text,
                                    QPalette::ColorRole textRole) const {
    // One line, no mnemonic, no decoration, drawn at its place without clipping, by the style
    // whose own captions are drawn this way.
    constexpr int kPlain = Qt::AlignLeft | Qt::AlignHCenter | Qt::AlignRight | Qt::AlignTop |
                           Qt::AlignBottom | Qt::TextExpandTabs | Qt::TextForceLeftToRight |
                           Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip |
                           Qt::AlignAbsolute;
    const QFont& font = painter->font();
    // Right-aligned, a line starting with a space would be moved by that space's width.
    bool plain = !text.isEmpty() && !(alignment & ~kPlain) &&
                 !((alignment & Qt::AlignRight) && text.front().isSpace()) &&
                 !text.contains(QLatin1Char('&')) && !text.contains(QLatin1Char('\n')) &&
                 !text.contains(QLatin1Char('\t')) && !text.contains(QChar::LineSeparator) &&
                 !font.underline() && !font.overline() && !font.strikeOut() && overFusion();
    if (!plain)
        return QProxyStyle::drawItemText(painter, rect, alignment, palette, enabled, text,
                                         textRole);
    Qt::LayoutDirection direction =
        alignment & Qt::TextForceLeftToRight ? Qt::LeftToRight : painter->layoutDirection();
    const ShapedCaption& caption = shaped(text, font, direction);
    QRectF r(rect);
    qreal yoff = 0, xoff = 0;
    if (alignment & Qt::AlignBottom)
        yoff = r.height() - caption.height;
    else if (alignment & Qt::AlignVCenter)
        yoff = (r.height() - caption.height) / 2;
    QTextLine line = caption.layout->lineAt(0);
    if (alignment & Qt::AlignRight)
        xoff = r.width() - line.horizontalAdvance();
    else if (alignment & Qt::AlignHCenter)
        xoff = (r.width() - line.horizontalAdvance()) / 2;
    bool fits = r.contains(QRectF(r.x() + xoff, r.y() + yoff, caption.width, caption.height));
    if (!fits && !(alignment & Qt::TextDontClip))
        return QProxyStyle::drawItemText(painter, rect, alignment, palette, enabled, text,
                                         textRole);
    QPen saved = painter->pen();
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
    line.draw(painter, QPointF(r.x() + xoff, r.y() + yoff));
    painter->setPen(saved);
}

QRect PaintedOnceStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                       SubControl part, const QWidget* widget) const {
    auto* box = control == CC_GroupBox ? qstyleoption_cast<const QStyleOptionGroupBox*>(option)
                                       : nullptr;
    if (!box)
        return QProxyStyle::subControlRect(control, option, part, widget);
    std::size_t hash = qHashMulti(0, int(part), box->rect.x(), box->rect.y(), box->rect.width(),
                                  box->rect.height(), box->text, unsigned(box->state));
    auto same = [&](const GroupPart& kept) {
        return kept.part == part && kept.rect == box->rect && kept.text == box->text &&
               kept.alignment == int(box->textAlignment) && kept.features == int(box->features) &&
               kept.lineWidth == box->lineWidth && kept.midLineWidth == box->midLineWidth &&
               kept.subControls == int(box->subControls) && kept.state == int(box->state) &&
               kept.direction == int(box->direction) && kept.metrics == box->fontMetrics;
    };
    auto [from, to] = m_groupParts.equal_range(hash);
    for (auto it = from; it != to; ++it) {
        if (same(it->second))
            return it->second.place;
    }
    QRect place = QProxyStyle::subControlRect(control, option, part, widget);
    if (m_groupParts.size() >= 2048) // a bound for boxes that keep changing
        m_groupParts.clear();
    m_groupParts.emplace(hash, GroupPart{part, box->rect, box->text, int(box->textAlignment),
                                         int(box->features), box->lineWidth, box->midLineWidth,
                                         int(box->subControls), int(box->state),
                                         int(box->direction), box->fontMetrics, place});
    return place;
}

std::size_t PaintedOnceStyle::MarkLookHash::operator()(const MarkLook& l) const {
    return qHashMulti(0, l.element, l.width, l.height, l.ratio, l.state, l.direction, l.palette,
                      l.group, l.hints);
}

bool PaintedOnceStyle::drawMarkFromCache(PrimitiveElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
    QRect r = option->rect;
    // Marks, and the frames of text boxes of one line.
    if (r.isEmpty() || r.width() > 800 || r.height() > 64 || !copiesAsTheyAre(painter, false))
        return false;
    qreal ratio = painter->device()->devicePixelRatio();
    MarkLook look{int(element),
                  r.width(),
                  r.height(),
                  ratio,
                  int(option->state),
                  int(option->direction),
                  option->palette.cacheKey(),
                  int(option->palette.currentColorGroup()),
                  int(painter->renderHints())};
    auto kept = m_marks.find(look);
    if (kept == m_marks.end()) {
        QPixmap drawn(r.size() * ratio);
        drawn.setDevicePixelRatio(ratio);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        p.setRenderHints(painter->renderHints());
        p.setPen(painter->pen());
        p.setBrush(painter->brush());
        p.setFont(painter->font());
        p.translate(-r.topLeft());
        baseStyle()->drawPrimitive(element, option, &p, widget);
        p.end();
        if (m_marks.size() >= 512) // a bound for looks that keep changing
            m_marks.clear();
        kept = m_marks.emplace(look, std::move(drawn)).first;
    }
    const QPixmap& mark = kept->second;
    painter->drawPixmap(r.topLeft(), mark);
    return true;
}

bool PaintedOnceStyle::drawGroupFrame(const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
    const QRect& r = option->rect;
    if (r.width() < 2 * kBorder || r.height() < 2 * kBorder || !copiesAsTheyAre(painter, true) ||
        !framePicture().loaded)
        return false;
    // Where the style puts the frame under the title, found once per kind of box by drawing
    // one, and taken only where the parts drawn here give that drawing pixel for pixel.
    auto* box = qobject_cast<const QGroupBox*>(widget);
    auto kind = std::make_tuple(option->fontMetrics.height(), box && box->isCheckable(),
                                box && box->title().isEmpty());
    static std::map<decltype(kind), int> tops; // the frame's top below the box's, or -1
    auto found = tops.find(kind);
    if (found == tops.end()) {
        int height = option->fontMetrics.height() + 64;
        QStyleOption probe(*option);
        probe.rect = QRect(0, 0, 48, height);
        QImage drawn(probe.rect.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            baseStyle()->drawPrimitive(PE_FrameGroupBox, &probe, &p, widget);
        }
        int top = -1;
        for (int y = 0; y < height && top < 0; ++y) {
            for (int x = 0; x < drawn.width() && top < 0; ++x) {
                if (qAlpha(drawn.pixel(x, y)))
                    top = y;
            }
        }
        // The picture's first row is clear: the frame starts a row above its first pixel.
        int frameTop = top > 0 ? top - 1 : -1;
        if (frameTop >= 0) {
            QImage parts(drawn.size(), drawn.format());
            parts.fill(Qt::transparent);
            QPainter p(&parts);
            drawFrameParts(&p, probe.rect.adjusted(0, frameTop, 0, 0));
            p.end();
            if (parts != drawn)
                frameTop = -1;
        }
        found = tops.emplace(kind, frameTop).first;
    }
    if (found->second < 0 || found->second + 2 * kBorder > r.height())
        return false;
    drawFrameParts(painter, r.adjusted(0, found->second, 0, 0));
    return true;
}

} // namespace vetrano::app
