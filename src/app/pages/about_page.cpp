// SPDX-License-Identifier: GPL-3.0-or-later
// The "About program" page: the logo, the credits, and the links.
#include "app/pages/pages.h"

#include "app/support/caption.h"
#include "app/support/pictures.h"
#include "config/generator.h"
#include "platform/shell.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace vetrano::app {

namespace {

struct Link {
    const char* name;
    const char* url;
    bool maroon = false;
};

// In display order. The second, the Half-Life information site, opens its address too.
constexpr std::array<Link, 11> kLinks = {{
    {"Label69", "https://developer.valvesoftware.com/wiki/Developer_Console", true},
    {"Label68", "https://half-life.fandom.com"},
    {"Label70", "https://twhl.info"},
    {"Label71", "https://hlfx.ru"},
    {"Label72", "https://www.moddb.com/games/half-life"},
    {"Label73", "https://www.hl-inside.ru"},
    {"Label74", "https://www.runthinkshootlive.com"},
    {"Label75", "https://www.valvesoftware.com"},
    {"Label76", "https://www.cybersport.ru"},
    {"Label77", "https://gamebanana.com"},
    {"Label78", "https://www.sierra.com"},
}};

// A label that opens an address when clicked.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& text, const QString& url, platform::Shell& shell, QWidget* parent)
        : QLabel(text, parent), m_url(url), m_shell(shell) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_shell.openUrl(m_url);
        QLabel::mouseReleaseEvent(event);
    }

private:
    QString m_url;
    platform::Shell& m_shell;
};

// A label's picture painted from the same picture packed by bands, a band of rows at a time: only
// the rows of the band being drawn are in memory, not the whole picture read from the binary. Qt
// draws a tall picture whose pixels are not of the screen's own kind on its pooled threads, and
// starts them for it: eight threads at the first paint, which waits for them. A band of a few
// rows it draws on the window's own thread.
class BandedPicture : public QLabel {
public:
    BandedPicture(const PackedPicture& packed, QWidget* parent)
        : QLabel(parent), m_packed(packed) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        const QPixmap shown = pixmap();
        if (shown.isNull() || !isEnabled() || shown.devicePixelRatio() != 1.0 || margin() != 0 ||
            hasScaledContents() || shown.size() != QSize(m_packed.width, m_packed.height)) {
            QLabel::paintEvent(event); // as a label draws it
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        // Where a label puts it: aligned in its contents, cut to them; only the bands in need of
        // a paint are unpacked.
        QRect area = contentsRect();
        QRect aligned = QStyle::alignedRect(layoutDirection(), alignment(), shown.size(), area);
        QRect inside = aligned.intersected(area).intersected(event->rect());
        for (int band = 0; band < m_packed.bandCount; ++band) {
            QRect rows(aligned.x(), aligned.y() + band * m_packed.bandRows, aligned.width(),
                       m_packed.bandRows);
            QRect part = rows.intersected(inside);
            if (part.isEmpty())
                continue;
            painter.drawImage(part.topLeft(), unpackedBand(m_packed, band),
                              part.translated(-rows.topLeft()));
        }
    }

private:
    const PackedPicture& m_packed;
};

// Colour and type by palette and font: a style sheet per label would cost the window's start a
// style of its own for each.
void style(QLabel* label, Qt::GlobalColor colour, int pixelSize = 0, bool bold = false,
           bool underline = false) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour == Qt::darkRed ? QColor(0x80, 0, 0) : colour);
    label->setPalette(palette);
    QFont font = label->font();
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    label->setFont(font);
}

} // namespace

QWidget* buildAboutPage(platform::Shell& shell) {
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);

    auto* bevel = new QFrame(page);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(2);
    bevel->setFixedSize(492, 490);
    auto* logo = new BandedPicture(kLogoBands, bevel);
    logo->setObjectName(QStringLiteral("Image2"));
    logo->setGeometry(2, 2, 488, 486);
    // Made the label's size at build time, not kept whole and scaled again at each paint.
    logo->setPixmap(ownPicture(kLogoPicture));
    auto* title = new Caption(Ui::tr("Vetrano"), bevel);
    style(title, Qt::darkRed, 30, true);
    title->move(20, 14);
    auto* ex = new Caption(QStringLiteral("ex"), bevel);
    style(ex, Qt::black, 64, true);
    ex->move(400, 392);
    layout->addWidget(bevel, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    auto* credits = new QLabel(Ui::tr("Vetrano v2.1 Final eX\nProgramming: the Vetrano "
                                      "developers\nDesign: the Vetrano developers"),
                               page);
    credits->setObjectName(QStringLiteral("Panel2"));
    QPalette dark = credits->palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    credits->setPalette(dark);
    credits->setAutoFillBackground(true);
    credits->setMargin(6);
    side->addWidget(credits);
    auto* maker = new LinkLabel(
        QString(), QString::fromUtf8(config::kMakerSite.data(), config::kMakerSite.size()), shell,
        page);
    maker->setObjectName(QStringLiteral("Image1"));
    maker->setPixmap(ownPicture(kMakerPicture));
    maker->setCursor(Qt::WhatsThisCursor);
    maker->setToolTip(Ui::tr("This software powered by Corvane"));
    side->addWidget(maker, 0, Qt::AlignLeft);
    side->addSpacing(8);
    for (const auto& link : kLinks) {
        QString url = QString::fromLatin1(link.url);
        QString text = link.maroon ? url + Ui::tr(" - all about console commands") : url;
        auto* label = new LinkLabel(text, url, shell, page);
        label->setObjectName(QString::fromLatin1(link.name));
        // Only a text of words wraps: an address alone stays on its line, as wrapped it would in
        // this column, without a wrapped label's measures (its text laid out at several widths).
        label->setWordWrap(text.contains(QLatin1Char(' ')));
        style(label, link.maroon ? Qt::darkRed : Qt::blue, 0, false, true);
        side->addWidget(label);
    }
    side->addStretch(1);
    layout->addLayout(side, 1);
    return page;
}

} // namespace vetrano::app
