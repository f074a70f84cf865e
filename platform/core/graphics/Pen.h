/*
 * Declares the pen: a colour, a width and a line style, with defaults of black, 1 and solid, whose
 * setters report changes through TGraphicsObject's OnChange.
 */
#pragma once
#include "platform/core/graphics/Color.h"
#include "platform/core/graphics/GraphicsObject.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };

class TPen : public TGraphicsObject {
public:
    TPen() = default;
    DECLARE_CLASS_INFO

    TColor Color() const { return color_; }
    void SetColor(TColor v);
    int Width() const { return width_; }
    void SetWidth(int v);
    TPenStyle Style() const { return style_; }
    void SetStyle(TPenStyle v);
    void Assign(const TPen& other);

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenStyle style_ = psSolid;
};
