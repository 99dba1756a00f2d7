// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures, built into it as pixels at the size they are shown at (made so
// at build time from the pictures in data/): shown from where they lie in the binary, with
// nothing to decode, scale or copy at the start, and no image plugin to load. The large logo is
// painted from a packed copy, a band of rows at a time.
#pragma once

#include <QIcon>
#include <QImage>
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

// A picture packed a band of rows at a time, each band unpacked alone: for a large picture
// painted at the start, of which only a band's pixels are then in memory at once, not the
// whole picture read from the binary.
struct PackedPicture {
    const unsigned char* bands; // one after another, each packed as runs (common/byte_runs)
    const unsigned* bandEnds;   // where each band ends in `bands`
    int bandCount;
    int bandRows; // the last band may have fewer
    int width;
    int height;
    int bytesPerLine;
    EmbeddedPicture::Format format;
};

// The About page's logo at its label's size (its label's picture, drawn whole only where the
// label is not painted by bands) and packed, the maker's picture and the window's icon (packed:
// its pixels are read once, as the window is made).
extern const EmbeddedPicture kLogoPicture;
extern const PackedPicture kLogoBands;
extern const EmbeddedPicture kMakerPicture;
extern const PackedPicture kIconBands;

// The picture over its pixels in the binary, not a copy of them: kept in their own format, which
// the window's painting draws as it is.
QPixmap ownPicture(const EmbeddedPicture& picture);

// An icon of a packed picture: unpacked each time a pixmap of it is asked for, not held.
QIcon packedIcon(const PackedPicture& picture);

// The rows of one band of a packed picture, `band` from 0: a null image if the band does not
// unpack to them.
QImage unpackedBand(const PackedPicture& picture, int band);

} // namespace vetrano::app
