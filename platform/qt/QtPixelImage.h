#pragma once
// A picture stored as its pixels, ready to show: reading it needs no image decoder, so a
// program's icons bring no image library into memory at start-up. The bytes are a header
// (the magic "ZXPX", then width and height as 16-bit little-endian numbers) and the rows
// top to bottom as premultiplied ARGB, one 32-bit little-endian number per pixel.
#include <cstddef>

#include <QByteArray>
#include <QImage>

// The picture's bytes; empty when it is too large for the header's numbers.
QByteArray PixelImageBytes(const QImage& image);
// The picture the bytes hold; a null image when they are not a whole pixel image.
QImage ImageFromPixelImage(const void* data, std::size_t size);
