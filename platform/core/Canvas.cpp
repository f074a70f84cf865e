/*
 * Draws `width` nested one-pixel bevel rings inside r, topLeft on the left and top edges and
 * bottomRight on the right and bottom, and leaves r shrunk by `width` on every side.
 */
#include "platform/core/Canvas.h"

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
