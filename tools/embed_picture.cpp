// SPDX-License-Identifier: GPL-3.0-or-later
// Run at build time: reads a picture, makes it the size it is shown at (smoothly, as a label
// scaling its picture makes it) and writes its pixels as C++ source, so that the program shows
// them as they lie in its binary: nothing to decode, scale or copy at the start.
//
// usage: embed_picture INPUT FORMAT WIDTH HEIGHT NAME OUTPUT [BAND]
//   FORMAT  the picture's format ("jpeg", "png"); WIDTH HEIGHT 0 0 keeps its own size
//   NAME    the name of the `EmbeddedPicture` the source defines
//   BAND    given, the source defines a `PackedPicture` instead: the picture in bands of BAND
//           rows, each packed on its own (each row but a band's first as its bytes less those of
//           the row above, then packed as runs)
// An opaque picture is kept as 8-bit RGB, one with transparency as 32-bit ARGB.
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include "common/byte_runs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The bytes as C++ string literals, 64 to a line.
void writeBytes(std::FILE* out, const unsigned char* bytes, std::size_t count) {
    for (std::size_t x = 0; x < count; x += 64) {
        std::fputs("    \"", out);
        for (std::size_t i = x; i < x + 64 && i < count; ++i)
            std::fprintf(out, "\\x%02x", bytes[i]);
        std::fputs("\"\n", out);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7 && argc != 8) {
        std::fprintf(stderr, "usage: embed_picture INPUT FORMAT WIDTH HEIGHT NAME OUTPUT [BAND]\n");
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
    const int band = argc == 8 ? std::atoi(argv[7]) : 0;
    const char* format =
        image.hasAlphaChannel() ? "EmbeddedPicture::Argb32" : "EmbeddedPicture::Rgb888";
    std::fprintf(out, "// Made by embed_picture from %s; do not edit.\n", argv[1]);
    std::fprintf(out, "#include \"app/support/pictures.h\"\n\nnamespace vetrano::app {\n\n");
    std::vector<unsigned char> line(stride, 0);
    if (band <= 0) {
        std::fprintf(out, "namespace {\nalignas(16) const char kPixels[] =\n");
        for (int y = 0; y < image.height(); ++y) {
            std::copy_n(image.constScanLine(y), rowBytes, line.begin());
            writeBytes(out, line.data(), line.size());
        }
        std::fprintf(out, "    ;\n} // namespace\n\n");
        std::fprintf(out,
                     "const EmbeddedPicture %s = {reinterpret_cast<const unsigned char*>(kPixels), "
                     "%d, %d, %d, %s};\n\n} // namespace vetrano::app\n",
                     argv[5], image.width(), image.height(), stride, format);
        return std::fclose(out) == 0 ? 0 : 1;
    }
    std::fprintf(out, "namespace {\nconst char kBands[] =\n");
    std::vector<unsigned> ends;
    unsigned written = 0;
    for (int top = 0; top < image.height(); top += band) {
        std::vector<unsigned char> rows;
        for (int y = top; y < std::min(top + band, image.height()); ++y) {
            std::copy_n(image.constScanLine(y), rowBytes, line.begin());
            if (y > top)
                for (int i = 0; i < rowBytes; ++i)
                    line[i] = static_cast<unsigned char>(line[i] - image.constScanLine(y - 1)[i]);
            rows.insert(rows.end(), line.begin(), line.end());
        }
        std::vector<unsigned char> packed = vetrano::packRuns(rows);
        writeBytes(out, packed.data(), packed.size());
        written += static_cast<unsigned>(packed.size());
        ends.push_back(written);
    }
    std::fprintf(out, "    ;\nconst unsigned kEnds[] = {");
    for (std::size_t i = 0; i < ends.size(); ++i)
        std::fprintf(out, "%s%u", i ? ", " : "", ends[i]);
    std::fprintf(out, "};\n} // namespace\n\n");
    std::fprintf(out,
                 "const PackedPicture %s = {reinterpret_cast<const unsigned char*>(kBands), kEnds, "
                 "%zu, %d, %d, %d, %d, %s};\n\n} // namespace vetrano::app\n",
                 argv[5], ends.size(), band, image.width(), image.height(), stride, format);
    return std::fclose(out) == 0 ? 0 : 1;
}
