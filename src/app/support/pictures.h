// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own pictures, read from its resources in the format they are known to be in: a
// reader left to find the format asks every image plugin installed, loading each, before it
// reads a byte of the picture.
#pragma once

#include <QImage>
#include <QSize>

namespace vetrano::app {

// The picture at `path` (":/vetrano/logo.jpg") in `format` ("jpeg", "png"); with `size`, made
// that size as it is read, smoothly, as a label scaling its picture to its own size makes it.
QImage ownPicture(const char* path, const char* format, QSize size = {});

} // namespace vetrano::app
