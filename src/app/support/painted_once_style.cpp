// SPDX-License-Identifier: GPL-3.0-or-later
// Marks drawn once, group frames copied from their picture's parts.
#include "app/support/painted_once_style.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleOption>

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
    QPixmap top, bottom, left, right, mid; // each part repeated to a tile of 32 pixels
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
        f.mid = tileOf(f.corners, {kBorder, kBorder, 1, 1}, {n, n});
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
        painter->drawTiledPixmap(x0 + b, y0 + b, iw, ih, f.mid);
}

} // namespace

PaintedOnceStyle::PaintedOnceStyle() = default;

void PaintedOnceStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    bool drawn = false;
    if (option && painter) {
        if (element == PE_IndicatorRadioButton || element == PE_IndicatorCheckBox)
            drawn = drawMarkFromCache(element, option, painter, widget);
        else if (element == PE_FrameGroupBox)
            drawn = drawGroupFrame(option, painter, widget);
    }
    if (!drawn)
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool PaintedOnceStyle::drawMarkFromCache(PrimitiveElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
    QRect r = option->rect;
    if (r.isEmpty() || r.width() > 64 || r.height() > 64 || !copiesAsTheyAre(painter, false))
        return false;
    qreal ratio = painter->device()->devicePixelRatio();
    // Everything the mark's look depends on: the style draws it from these alone.
    QString key = QString::asprintf(
        "vetrano-mark-%d-%dx%d-%g-%x-%d-%llx-%d-%x", int(element), r.width(), r.height(), ratio,
        unsigned(option->state), int(option->direction),
        static_cast<unsigned long long>(option->palette.cacheKey()),
        int(option->palette.currentColorGroup()), unsigned(painter->renderHints()));
    QPixmap mark;
    if (!QPixmapCache::find(key, &mark)) {
        mark = QPixmap(r.size() * ratio);
        mark.setDevicePixelRatio(ratio);
        mark.fill(Qt::transparent);
        QPainter p(&mark);
        p.setRenderHints(painter->renderHints());
        p.setPen(painter->pen());
        p.setBrush(painter->brush());
        p.setFont(painter->font());
        p.translate(-r.topLeft());
        baseStyle()->drawPrimitive(element, option, &p, widget);
        p.end();
        QPixmapCache::insert(key, mark);
    }
    painter->drawPixmap(r.topLeft(), mark);
    return true;
}

bool PaintedOnceStyle::drawGroupFrame(const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
    const QRect& r = option->rect;
    if (r.width() < 2 * kBorder || r.height() < 2 * kBorder || !copiesAsTheyAre(painter, true) ||
        baseStyle()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0 ||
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
