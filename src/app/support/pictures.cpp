// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/pictures.h"

#include "common/byte_runs.h"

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

} // namespace

QPixmap ownPicture(const EmbeddedPicture& picture) {
    QImage image(picture.pixels, picture.width, picture.height, picture.bytesPerLine,
                 imageFormat(picture.format));
    return QPixmap::fromImage(image, Qt::NoFormatConversion);
}

QImage unpackedBand(const PackedPicture& picture, int band) {
    if (band < 0 || band >= picture.bandCount)
        return {};
    const unsigned begin = band == 0 ? 0 : picture.bandEnds[band - 1];
    const int rows = std::min(picture.bandRows, picture.height - band * picture.bandRows);
    QImage image(picture.width, rows, imageFormat(picture.format));
    if (image.isNull() || image.bytesPerLine() != picture.bytesPerLine ||
        !unpackRuns({picture.bands + begin, picture.bandEnds[band] - begin},
                    {image.bits(), std::size_t(image.sizeInBytes())}))
        return {};
    unsigned char* row = image.bits();
    for (int y = 1; y < rows; ++y, row += picture.bytesPerLine)
        addRow(row + picture.bytesPerLine, row, std::size_t(picture.bytesPerLine));
    return image;
}

} // namespace vetrano::app
