// Stores a picture as its pixels (QtPixelImage) for a program's resources:
//   zuvex_pixel_image <picture> <output>
#include <QFile>
#include <QImageReader>
#include <cstdio>

#include "platform/qt/QtPixelImage.h"

// Exits with 2 on wrong usage and with 1 on any read, size or write failure, reporting the problem
// on stderr.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <picture> <output>\n", argv[0]);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    const QByteArray bytes = PixelImageBytes(image);
    // Empty bytes here can only mean a side over 65535, since a null image was already rejected.
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "%s: %s: too large for a pixel image\n", argv[0], argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    // Checking the written count and the flush catches short writes before success is reported.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
