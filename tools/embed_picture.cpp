// SPDX-License-Identifier: GPL-3.0-or-later
// Run at build time: reads a picture, makes it the size it is shown at (smoothly, as a label
// scaling its picture makes it) and writes its pixels as C++ source, so that the program shows
// them as they lie in its binary: nothing to decode, scale or copy at the start.
//
// usage: embed_picture INPUT FORMAT WIDTH HEIGHT NAME OUTPUT
//   FORMAT  the picture's format ("jpeg", "png"); WIDTH HEIGHT 0 0 keeps its own size
//   NAME    the name of the `EmbeddedPicture` the source defines
// An opaque picture is kept as 8-bit RGB, one with transparency as 32-bit ARGB.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: embed_picture INPUT FORMAT WIDTH HEIGHT NAME OUTPUT\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    QImageReader reader(QString::fromLocal8Bit(argv[1]), argv[2]);
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "embed_picture: %s: %s\n", argv[1],
                     reader.errorString().toLocal8Bit().constData());
        return 1;
    }
    QSize size(std::atoi(argv[3]), std::atoi(argv[4]));
    if (!size.isEmpty() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32
                                                          : QImage::Format_RGB888);

    std::FILE* out = std::fopen(argv[6], "w");
    if (!out) {
        std::perror(argv[6]);
        return 1;
    }
    const int rowBytes = image.width() * image.depth() / 8;
    // Rows four-byte aligned, as a picture's lines are.
    const int stride = (rowBytes + 3) / 4 * 4;
    std::fprintf(out, "// Made by embed_picture from %s; do not edit.\n", argv[1]);
    std::fprintf(out, "#include \"app/support/pictures.h\"\n\nnamespace vetrano::app {\n\n");
    std::fprintf(out, "namespace {\nalignas(16) const char kPixels[] =\n");
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < stride; x += 64) {
            std::fputs("    \"", out);
            for (int i = x; i < x + 64 && i < stride; ++i)
                std::fprintf(out, "\\x%02x", i < rowBytes ? line[i] : 0);
            std::fputs("\"\n", out);
        }
    }
    std::fprintf(out, "    ;\n} // namespace\n\n");
    std::fprintf(out,
                 "const EmbeddedPicture %s = {reinterpret_cast<const unsigned char*>(kPixels), "
                 "%d, %d, %d, %s};\n\n} // namespace vetrano::app\n",
                 argv[5], image.width(), image.height(), stride,
                 image.hasAlphaChannel() ? "EmbeddedPicture::Argb32" : "EmbeddedPicture::Rgb888");
    return std::fclose(out) == 0 ? 0 : 1;
}
