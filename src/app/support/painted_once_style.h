// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style: the platform's own, with the pieces a page repeats dozens of times drawn
// faster. The marks of radio buttons and check boxes are drawn once per look (state, size,
// colours, pixel ratio) and copied after; the frame of a group box, which the Fusion style
// stretches from a picture at every paint, is copied from that picture's parts unstretched.
// The places of a group box's parts, which the style finds by measuring its title at every paint,
// are kept by what they depend on; so are the captions' shaped glyphs, which a plain paint of
// text shapes anew each time. What they show is what the style beneath draws.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QPixmap>
#include <QProxyStyle>

#include <memory>
#include <unordered_map>

class QTextLayout;

namespace vetrano::app {

class PaintedOnceStyle : public QProxyStyle {
public:
    // Over the application's default style.
    PaintedOnceStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int alignment, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl part, const QWidget* widget = nullptr) const override;

private:
    // Whether the style beneath is Fusion, whose looks are known to be still: another (a desktop's
    // own) may animate a mark or a frame widget by widget, so none of its looks is kept.
    bool overFusion() const;
    bool drawMarkFromCache(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;
    bool drawGroupFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    // A group box part's place, with all it was found from.
    struct GroupPart {
        SubControl part;
        QRect rect;
        QString text;
        int alignment, features, lineWidth, midLineWidth, subControls, state, direction;
        QFontMetrics metrics;
        QRect place;
    };
    mutable std::unordered_multimap<std::size_t, GroupPart> m_groupParts;

    // A mark's look: everything the style draws it from.
    struct MarkLook {
        int element, width, height;
        qreal ratio;
        int state, direction;
        qint64 palette;
        int group, hints;
        bool operator==(const MarkLook&) const = default;
    };
    struct MarkLookHash {
        std::size_t operator()(const MarkLook& l) const;
    };
    mutable std::unordered_map<MarkLook, QPixmap, MarkLookHash> m_marks;

    // A caption's one line, shaped and laid out in its font, and the line's size.
    struct ShapedCaption {
        QString text;
        QFont font;
        int direction;
        std::shared_ptr<QTextLayout> layout;
        qreal width, height;
    };
    mutable std::unordered_multimap<std::size_t, ShapedCaption> m_captions;
    const ShapedCaption& shaped(const QString& text, const QFont& font,
                                Qt::LayoutDirection direction) const;
};

} // namespace vetrano::app
