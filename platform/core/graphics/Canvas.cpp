#include "platform/core/graphics/Canvas.h"

#include "platform/core/graphics/Bitmap.h"

void TCanvas::Frame3D(TRect& r, TColor topLeft, TColor bottomRight, int width) {
    Pen.SetWidth(1);
    Pen.SetStyle(psSolid);
    for (int i = 0; i < width; ++i) {
        const int right = r.Right - 1, bottom = r.Bottom - 1;
        Pen.SetColor(topLeft);
        MoveTo(r.Left, bottom);
        LineTo(r.Left, r.Top);
        LineTo(right, r.Top);
        Pen.SetColor(bottomRight);
        LineTo(right, bottom);
        LineTo(r.Left - 1, bottom);
        r = r.Inflated(-1);
    }
}

void TCanvas::RoundRect(int left, int top, int right, int bottom, int, int) { Rectangle(left, top, right, bottom); }

void TCanvas::DrawPart(int x, int y, const TBitmap& bitmap, const TRect& source, bool) {
    // Without a way to cut a bitmap, only a part that is the whole picture can be drawn.
    if (source == TRect{0, 0, bitmap.Width(), bitmap.Height()}) Draw(x, y, bitmap);
}
