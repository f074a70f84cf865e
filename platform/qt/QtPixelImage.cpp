/*
 * Converts a QImage to and from the pixel image layout. Writing normalises the format, then
 * appends the header and each pixel. Reading checks the magic and that the size matches the header
 * exactly before copying pixels back.
 */
#include "platform/qt/QtPixelImage.h"

#include <QtEndian>
#include <cstring>

namespace {
constexpr char kMagic[4] = {'Z', 'X', 'P', 'X'};
constexpr std::size_t kHeaderSize = 8;
// The largest side a 16-bit header field can hold; a larger side yields empty bytes.
constexpr int kLargestSide = 0xFFFF;
}  // namespace

QByteArray PixelImageBytes(const QImage& image) {
    if (image.isNull() || image.width() > kLargestSide || image.height() > kLargestSide) return {};
    // After conversion every pixel is one 32-bit premultiplied value, whatever the source format,
    // so rows can be read as QRgb.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(kMagic, sizeof kMagic);
    // A 16x16 icon reserves 8 + 4*16*16 = 1032 bytes, so appending never regrows the array.
    bytes.reserve(static_cast<qsizetype>(kHeaderSize) + qsizetype{4} * pixels.width() * pixels.height());
    char side[2];
    for (int n : {pixels.width(), pixels.height()}) {
        qToLittleEndian(static_cast<quint16>(n), side);
        bytes.append(side, 2);
    }
    char pixel[4];
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            qToLittleEndian(static_cast<quint32>(row[x]), pixel);
            bytes.append(pixel, 4);
        }
    }
    return bytes;
}

QImage ImageFromPixelImage(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (size < kHeaderSize || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) return {};
    const int width = qFromLittleEndian<quint16>(bytes + 4), height = qFromLittleEndian<quint16>(bytes + 6);
    // A 2x3 image needs exactly 8 + 24 = 32 bytes, so truncated or padded data gives a null image.
    if (width == 0 || height == 0 || size != kHeaderSize + std::size_t{4} * width * height) return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A null image here means the pixel buffer could not be allocated.
    if (image.isNull()) return {};
    const unsigned char* in = bytes + kHeaderSize;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 4) row[x] = qFromLittleEndian<quint32>(in);
    }
    return image;
}
