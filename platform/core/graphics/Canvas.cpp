#include "platform/core/graphics/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/graphics/Bitmap.h"

TRect TCanvas::ClipRect() const {
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            std::numeric_limits<int>::max()};
}

void TCanvas::Frame3D(TRect& r, TColor topLeft, TColor bottomRight, int width) {
    Pen.SetWidth(1);
    Pen.SetStyle(psSolid);
    const TRect outer = r;
    const std::int64_t rings = std::max(0, width);
    // Only the rings that cross the clip rectangle are drawn: a wide bevel on a huge
    // control would otherwise be drawn line by line where nothing shows. Ring i lies on
    // the edge of the outer rectangle shrunk by i.
    const TRect clip = ClipRect();
    const std::int64_t firstSeen = std::min({std::int64_t{clip.Left} - outer.Left, std::int64_t{clip.Top} - outer.Top,
                                             std::int64_t{outer.Right} - clip.Right,
                                             std::int64_t{outer.Bottom} - clip.Bottom});
    const std::int64_t pastSeen = std::min(
        {std::int64_t{clip.Right} - outer.Left, std::int64_t{outer.Right} - clip.Left,
         std::int64_t{clip.Bottom} - outer.Top, std::int64_t{outer.Bottom} - clip.Top});
    const std::int64_t begin = std::clamp<std::int64_t>(firstSeen, 0, rings);
    const std::int64_t end = std::clamp<std::int64_t>(pastSeen, begin, rings);
    TRect ring = outer.Deflated(SaturatedInt(begin));
    // Once the rectangle is empty there is nothing left to draw a line on.
    for (std::int64_t i = begin; i < end && ring.Left < ring.Right && ring.Top < ring.Bottom; ++i) {
        const int right = ring.Right - 1, bottom = ring.Bottom - 1;
        Pen.SetColor(topLeft);
        MoveTo(ring.Left, bottom);
        LineTo(ring.Left, ring.Top);
        LineTo(right, ring.Top);
        Pen.SetColor(bottomRight);
        LineTo(right, bottom);
        LineTo(SaturatedInt(std::int64_t{ring.Left} - 1), bottom);
        ring = ring.Deflated(1);
    }
    r = outer.Deflated(SaturatedInt(rings));
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int, int) { Rectangle(left, top, right, bottom); }

void TCanvas::DrawPart(int x, int y, const TBitmap& bitmap, const TRect& source, bool) {
    // Without a way to cut a bitmap, only a part that is the whole picture can be drawn.
    if (source == TRect{0, 0, bitmap.Width(), bitmap.Height()}) Draw(x, y, bitmap);
}
