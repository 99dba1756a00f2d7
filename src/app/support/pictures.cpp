// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/pictures.h"

namespace vetrano::app {

QPixmap ownPicture(const EmbeddedPicture& picture) {
    QImage image(picture.pixels, picture.width, picture.height, picture.bytesPerLine,
                 picture.format == EmbeddedPicture::Argb32 ? QImage::Format_ARGB32
                                                          : QImage::Format_RGB888);
    return QPixmap::fromImage(image, Qt::NoFormatConversion);
}

} // namespace vetrano::app
