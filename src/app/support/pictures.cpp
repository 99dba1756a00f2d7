// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/support/pictures.h"

#include <QImageReader>

namespace vetrano::app {

QImage ownPicture(const char* path, const char* format, QSize size) {
    QImageReader reader(QString::fromLatin1(path), format);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (size.isValid() && !image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace vetrano::app
