/*
 * Declares the brush styles and a brush holding a colour and a style, white and solid by default,
 * whose setters and Assign call Changed.
 */
#pragma once
#include "platform/core/graphics/Color.h"
#include "platform/core/graphics/GraphicsObject.h"

enum TBrushStyle { bsSolid, bsClear };

class TBrush : public TGraphicsObject {
public:
    TBrush() = default;
    DECLARE_CLASS_INFO

    TColor Color() const { return color_; }
    void SetColor(TColor v);
    TBrushStyle Style() const { return style_; }
    void SetStyle(TBrushStyle v);
    void Assign(const TBrush& other);

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};
