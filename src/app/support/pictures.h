// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures, built into it as pixels at the size they are shown at (made so
// at build time from the pictures in data/): shown from where they lie in the binary, with
// nothing to decode, scale or copy at the start, and no image plugin to load.
#pragma once

#include <QPixmap>

namespace vetrano::app {

struct EmbeddedPicture {
    enum Format { Rgb888, Argb32 };
    const unsigned char* pixels;
    int width;
    int height;
    int bytesPerLine;
    Format format;
};

// The About page's logo at its label's size, the maker's picture and the window's icon.
extern const EmbeddedPicture kLogoPicture;
extern const EmbeddedPicture kMakerPicture;
extern const EmbeddedPicture kIconPicture;

// The picture over its pixels in the binary, not a copy of them: kept in their own format, which
// the window's painting draws as it is.
QPixmap ownPicture(const EmbeddedPicture& picture);

} // namespace vetrano::app
