#pragma once
// A drawing surface. The widget set supplies the real one; controls paint through it.
#include <string>

#include "platform/core/graphics/Brush.h"
#include "platform/core/graphics/Font.h"
#include "platform/core/graphics/Pen.h"
#include "platform/core/rtl/Types.h"

class TBitmap;

// Text layout flags for DrawText.
enum : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_NOPREFIX = 0x800,
    DT_CALCRECT = 0x400,
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    virtual void FillRect(const TRect& r) = 0;                             // with Brush
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;  // Pen outline, Brush fill
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;  // excludes the end point
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    // Draws (or with DT_CALCRECT measures) text inside r; '&' marks an accelerator
    // unless DT_NOPREFIX. Returns the height of the text.
    virtual int DrawText(const std::string& text, TRect& r, unsigned flags) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;
    virtual void Draw(int x, int y, const TBitmap& bitmap) = 0;
    virtual void StretchDraw(const TRect& r, const TBitmap& bitmap) = 0;
    // Outlined with Pen and filled with Brush inside the rectangle, like Rectangle. A
    // canvas that draws no curves draws the rectangle instead.
    virtual void Ellipse(int left, int top, int right, int bottom) { Rectangle(left, top, right, bottom); }
    // Corners rounded by an ellipse of cornerWidth x cornerHeight.
    virtual void RoundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    // Draws the source part of a bitmap (one picture of a strip) at x, y; greyed draws it
    // as a disabled picture: its dark pixels embossed in the button highlight and shadow.
    virtual void DrawPart(int x, int y, const TBitmap& bitmap, const TRect& source, bool greyed = false);

    // The part of the surface that drawing can change: everything unless the widget set
    // knows better (the part being repainted).
    virtual TRect ClipRect() const;

    // A one-pixel bevel: top-left in one colour, bottom-right in another, drawn `width`
    // times inwards; r shrinks to the area inside it.
    void Frame3D(TRect& r, TColor topLeft, TColor bottomRight, int width);
};
