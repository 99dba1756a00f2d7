// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style: the platform's own, with the pieces a page repeats dozens of times drawn
// faster. The marks of radio buttons and check boxes are drawn once per look (state, size,
// colours, pixel ratio) and copied after; the frame of a group box, which the Fusion style
// stretches from a picture at every paint, is copied from that picture's parts unstretched.
// What they show is what the style beneath draws.
#pragma once

#include <QProxyStyle>

namespace vetrano::app {

class PaintedOnceStyle : public QProxyStyle {
public:
    // Over the application's default style.
    PaintedOnceStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool drawMarkFromCache(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;
    bool drawGroupFrame(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
};

} // namespace vetrano::app
