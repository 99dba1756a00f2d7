// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/pictures.h"

#include "common/byte_runs.h"

#include <QIconEngine>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vetrano::app {

namespace {

QImage::Format imageFormat(EmbeddedPicture::Format format) {
    return format == EmbeddedPicture::Argb32 ? QImage::Format_ARGB32 : QImage::Format_RGB888;
}

// Each row of a band but the first is kept as its difference from the row above: the row above
// added back, byte by byte without carries, eight bytes at a time.
void addRow(unsigned char* row, const unsigned char* above, std::size_t size) {
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t a, b;
        std::memcpy(&a, row + i, 8);
        std::memcpy(&b, above + i, 8);
        std::uint64_t sum = ((a & ~kHigh) + (b & ~kHigh)) ^ ((a ^ b) & kHigh);
        std::memcpy(row + i, &sum, 8);
    }
    for (; i < size; ++i)
        row[i] = static_cast<unsigned char>(row[i] + above[i]);
}

int bandHeight(const PackedPicture& picture, int band) {
    return std::min(picture.bandRows, picture.height - band * picture.bandRows);
}

// Unpacks a band's rows to `rows`, room for them at the picture's bytes per line.
bool unpackBand(const PackedPicture& picture, int band, unsigned char* rows) {
    const unsigned begin = band == 0 ? 0 : picture.bandEnds[band - 1];
    const int height = bandHeight(picture, band);
    if (!unpackRuns({picture.bands + begin, picture.bandEnds[band] - begin},
                    {rows, std::size_t(height) * std::size_t(picture.bytesPerLine)}))
        return false;
    for (int y = 1; y < height; ++y, rows += picture.bytesPerLine)
        addRow(rows + picture.bytesPerLine, rows, std::size_t(picture.bytesPerLine));
    return true;
}

// An icon of a packed picture, unpacked each time a pixmap of it is asked for (a window's icon
// when the window is made): Qt keeps a window's icon as long as the window, the icon engine of a
// picture all its pixels.
class PackedIcon : public QIconEngine {
public:
    explicit PackedIcon(const PackedPicture& picture) : m_picture(picture) {}

    // The picture itself where it fits: an icon of a pixmap would keep the one it gives in
    // the pixmap cache, the very pixels this icon does not hold. Made smaller or drawn for
    // another mode it is as such an icon's.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (mode == QIcon::Normal && size.width() >= m_picture.width &&
            size.height() >= m_picture.height)
            return wholePixmap();
        return QIcon(wholePixmap()).pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        QIcon(wholePixmap()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // As an icon of the one picture answers, without unpacking it.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize own(m_picture.width, m_picture.height);
        if (own.width() > size.width() || own.height() > size.height())
            own.scale(size, Qt::KeepAspectRatio);
        return own;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Normal || state != QIcon::Off)
            return {};
        return {QSize(m_picture.width, m_picture.height)};
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("PackedIcon"); }
    QIconEngine* clone() const override { return new PackedIcon(m_picture); }

private:
    // The picture in its own format.
    QPixmap wholePixmap() const {
        QImage image(m_picture.width, m_picture.height, imageFormat(m_picture.format));
        if (image.isNull() || image.bytesPerLine() != m_picture.bytesPerLine)
            return {};
        for (int band = 0; band < m_picture.bandCount; ++band)
            if (!unpackBand(m_picture, band, image.scanLine(band * m_picture.bandRows)))
                return {};
        return QPixmap::fromImage(image, Qt::NoFormatConversion);
    }

    const PackedPicture& m_picture;
};

} // namespace

QPixmap ownPicture(const EmbeddedPicture& picture) {
    QImage image(picture.pixels, picture.width, picture.height, picture.bytesPerLine,
                 imageFormat(picture.format));
    return QPixmap::fromImage(image, Qt::NoFormatConversion);
}

QImage unpackedBand(const PackedPicture& picture, int band) {
    if (band < 0 || band >= picture.bandCount)
        return {};
    QImage image(picture.width, bandHeight(picture, band), imageFormat(picture.format));
    if (image.isNull() || image.bytesPerLine() != picture.bytesPerLine ||
        !unpackBand(picture, band, image.bits()))
        return {};
    return image;
}

QIcon packedIcon(const PackedPicture& picture) { return QIcon(new PackedIcon(picture)); }

} // namespace vetrano::app
