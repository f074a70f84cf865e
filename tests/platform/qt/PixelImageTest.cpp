/*
 * Round trips a QImage through the pixel-image byte format. PixelImageBytes writes an 8-byte
 * header, four magic bytes followed by the width and height as 16-bit little-endian values, and
 * then 4 bytes for each pixel. ImageFromPixelImage reads the bytes back as premultiplied ARGB32
 * and gives a null image when they are not exactly one such record.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <string>
#include <vector>

#include "platform/qt/QtPixelImage.h"

namespace {

QImage Sample() {
    QImage image(3, 2, QImage::Format_ARGB32);
    const std::vector<QRgb> pixels = {qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 128), qRgba(0, 0, 255, 0),
                                      qRgba(10, 20, 30, 255), qRgba(200, 100, 50, 64), qRgba(1, 2, 3, 255)};
    // Pixels are filled row by row, with column i%3 and row i/3, so index 1 is the
    // half-transparent green at (1,0).
    for (int i = 0; i < 6; ++i) image.setPixel(i % 3, i / 3, pixels[static_cast<std::size_t>(i)]);
    return image;
}

QImage Read(const QByteArray& bytes) { return ImageFromPixelImage(bytes.constData(), static_cast<std::size_t>(bytes.size())); }

}  // namespace

TEST(PixelImage, APictureComesBackPixelForPixelAfterAHeaderOfItsSize) {
    const QByteArray bytes = PixelImageBytes(Sample());
    // 8 header bytes plus 3*2 pixels at 4 bytes each gives 32.
    ASSERT_EQ(bytes.size(), 8 + 3 * 2 * 4);
    // Width 3 and height 2 follow the magic as the byte pairs 03 00 and 02 00.
    EXPECT_EQ(bytes.left(8), QByteArray("ZXPX\x03\x00\x02\x00", 8));
    // Premultiplied, little-endian: half-transparent green is 0x80 alpha over 0x80 green.
    EXPECT_EQ(bytes.mid(12, 4), QByteArray("\x00\x80\x00\x80", 4));
    const QImage back = Read(bytes);
    ASSERT_EQ(back.size(), QSize(3, 2));
    EXPECT_EQ(back.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(back, Sample().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(PixelImage, BytesThatAreNotAWholePixelImageGiveNoPicture) {
    const QByteArray good = PixelImageBytes(Sample());
    const std::vector<std::pair<std::string, QByteArray>> cases = {
        {"nothing", QByteArray()},
        {"a header only", good.left(8)},
        {"a short header", good.left(6)},
        {"one byte short", good.chopped(1)},
        {"one byte over", good + '\0'},
        {"another magic", QByteArray("ZXPY") + good.mid(4)},
        {"no width", QByteArray("ZXPX\x00\x00\x02\x00", 8)},
        {"PNG", QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16)},
    };
    // Every case must read as a null image; the case's name is printed on failure.
    for (const auto& [what, bytes] : cases) EXPECT_TRUE(Read(bytes).isNull()) << what;
}

TEST(PixelImage, APictureTooLargeForTheHeaderIsNotStored) {
    // A width of 65536 does not fit the 16-bit header field, so nothing is written; 65535 gives 8
    // + 65535*4 bytes.
    EXPECT_TRUE(PixelImageBytes(QImage(65536, 1, QImage::Format_ARGB32)).isEmpty());
    EXPECT_EQ(PixelImageBytes(QImage(65535, 1, QImage::Format_ARGB32)).size(), 8 + 65535 * 4);
    EXPECT_TRUE(PixelImageBytes(QImage()).isEmpty());
}
