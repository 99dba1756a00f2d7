// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style paints what the style beneath paints: the marks of radio buttons and check
// boxes and the frames of text boxes in every state, drawn first and then from what was kept, and the frames of group boxes of
// several sizes, with and without a title. A mark laid over its ground in one step rather than
// shape by shape may round its smoothed edge one or two steps of 255 apart, never more.
#include "app/support/painted_once_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace vetrano;

namespace {

// How far apart two pictures of one size are: the pixels that differ and the largest step of a
// colour channel between them.
struct Difference {
    int pixels = 0;
    int largest = 0;
    QPoint at;
};
Difference differenceOf(const QImage& a, const QImage& b) {
    Difference d;
    if (a.size() != b.size())
        return {a.width() * a.height() + 1, 255, {}};
    QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            int step = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            if (step) {
                ++d.pixels;
                if (step > d.largest) {
                    d.largest = step;
                    d.at = {col, row};
                }
            }
        }
    }
    return d;
}

// The most a colour channel may differ by: the rounding of a smoothed edge.
constexpr int kRounding = 2;

struct Styles {
    std::unique_ptr<QStyle> plain{QStyleFactory::create(QStringLiteral("fusion"))};
    app::PaintedOnceStyle painted;
};

// One mark, or a text box's frame, drawn by a style over a ground of that colour.
QImage markOf(const QStyle& style, QStyle::PrimitiveElement element,
              const QStyleOptionButton& option, QColor ground) {
    QImage image(option.rect.right() + 4, option.rect.bottom() + 4,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter p(&image);
    style.drawPrimitive(element, &option, &p, nullptr);
    return image;
}

TEST(PaintedOnceStyle, MarksInEveryStateAreTheStylesOwn) {
    Styles styles;
    const QStyle::State shown[] = {QStyle::State_Off, QStyle::State_On, QStyle::State_NoChange};
    const QStyle::State ways[] = {QStyle::State_None, QStyle::State_MouseOver,
                                  QStyle::State_Sunken, QStyle::State_HasFocus,
                                  QStyle::State_MouseOver | QStyle::State_Sunken};
    const QColor grounds[] = {QApplication::palette().color(QPalette::Window),
                              QColor(0xdb, 0xd3, 0xd6), QColor(40, 40, 40)};
    int compared = 0;
    for (auto element : {QStyle::PE_IndicatorRadioButton, QStyle::PE_IndicatorCheckBox,
                         QStyle::PE_FrameLineEdit}) {
        for (auto value : shown) {
            for (auto way : ways) {
                for (bool enabled : {true, false}) {
                    for (QColor ground : grounds) {
                        QStyleOptionButton option;
                        option.rect = element == QStyle::PE_FrameLineEdit
                                          ? QRect(2, 3, 120, 21)
                                          : QRect(3, 4, 14, 14);
                        option.palette = QApplication::palette();
                        option.palette.setCurrentColorGroup(enabled ? QPalette::Active
                                                                    : QPalette::Disabled);
                        option.state = value | way |
                                       (enabled ? QStyle::State_Enabled : QStyle::State_None);
                        QImage expected = markOf(*styles.plain, element, option, ground);
                        // The first time draws the mark, the second takes it as kept.
                        for (int time = 0; time < 2; ++time) {
                            Difference d = differenceOf(
                                markOf(styles.painted, element, option, ground), expected);
                            EXPECT_LE(d.largest, kRounding)
                                << d.pixels << " pixels, largest " << d.largest << " at " << d.at.x() << ","
                                << d.at.y() << " element " << element << " state " << option.state
                                << " ground " << ground.name().toStdString() << " time "
                                << time;
                            ++compared;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(compared, 3 * 3 * 5 * 2 * 3 * 2);
}

// A group box of that size and title, with a radio button in it, painted whole by a style.
QImage boxOf(QStyle* style, QSize size, const QString& title, bool checkable) {
    QWidget ground;
    ground.setStyle(style);
    auto* box = new QGroupBox(title, &ground);
    box->setStyle(style);
    box->setCheckable(checkable);
    auto* layout = new QVBoxLayout(box);
    auto* radio = new QRadioButton(QStringLiteral("Option"), box);
    radio->setStyle(style);
    radio->setChecked(true);
    layout->addWidget(radio);
    for (auto align : {Qt::AlignRight | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignBottom}) {
        auto* label = new QLabel(QStringLiteral("Move forward"), box);
        label->setStyle(style);
        label->setAlignment(align);
        layout->addWidget(label);
    }
    auto* edit = new QLineEdit(QStringLiteral("1.5"), box);
    edit->setStyle(style);
    layout->addWidget(edit);
    box->setGeometry(QRect(QPoint(5, 3), size));
    ground.resize(size + QSize(10, 6));
    return ground.grab().toImage();
}

TEST(PaintedOnceStyle, GroupFramesOfEverySizeAreTheStylesOwn) {
    Styles styles;
    const QSize sizes[] = {{13, 40}, {60, 45}, {211, 97}, {400, 33}, {97, 300}};
    for (QSize size : sizes) {
        for (const QString& title : {QString(), QStringLiteral("Texture quality")}) {
            for (bool checkable : {false, true}) {
                Difference d = differenceOf(boxOf(&styles.painted, size, title, checkable),
                                            boxOf(styles.plain.get(), size, title, checkable));
                EXPECT_LE(d.largest, kRounding)
                    << d.pixels << " pixels, largest " << d.largest << " at " << d.at.x() << "," << d.at.y() << " "
                    << size.width() << "x" << size.height() << " '" << title.toStdString()
                    << "' checkable " << checkable;
            }
        }
    }
}

} // namespace

// Over a style other than Fusion (a desktop's own, which may animate its marks widget by widget)
// every mark, text box frame and group frame is that style's drawing each time, never one kept.
TEST(PaintedOnceStyle, OverAnotherStyleEveryLookIsThatStylesEachTime) {
    struct Counting : QProxyStyle {
        using QProxyStyle::QProxyStyle;
        mutable int drawn = 0;
        void drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                           QPainter* painter, const QWidget* widget) const override {
            ++drawn;
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        }
    };
    app::PaintedOnceStyle painted;
    auto* beneath = new Counting(QStyleFactory::create(QStringLiteral("windows")));
    painted.setBaseStyle(beneath);
    for (auto element : {QStyle::PE_IndicatorRadioButton, QStyle::PE_IndicatorCheckBox,
                         QStyle::PE_FrameLineEdit, QStyle::PE_FrameGroupBox}) {
        QStyleOptionButton option;
        option.rect = QRect(3, 4, 40, 20);
        option.palette = QApplication::palette();
        option.state = QStyle::State_On | QStyle::State_Enabled;
        beneath->drawn = 0;
        markOf(painted, element, option, Qt::white);
        const int once = beneath->drawn; // a frame may be drawn from parts the style draws too
        EXPECT_GE(once, 1) << element;
        for (int time = 1; time < 3; ++time)
            markOf(painted, element, option, Qt::white);
        EXPECT_EQ(beneath->drawn, 3 * once) << element;
    }
}
