/*
 * Gives the brush its colour and style, with names for form files; both setters notify only on a
 * real change, while Assign always notifies.
 */
#include "platform/core/graphics/Brush.h"
#include "platform/core/classes/ClassBuilder.h"

namespace {
const TIdentMap kBrushStyles{{{"bsSolid", bsSolid}, {"bsClear", bsClear}}};
}

const TClassInfo& TBrush::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TBrush>(
        "TBrush", TPersistent::StaticClass(), [](TClassBuilder<TBrush>& c) {
            // Color accepts colour names and defaults to clWhite; Style accepts bsSolid or bsClear
            // and defaults to bsSolid.
            c.Ord("Color", &TBrush::Color, &TBrush::SetColor, clWhite, &ColorIdents())
                .Enum("Style", &TBrush::Style, &TBrush::SetStyle, kBrushStyles, bsSolid);
        });
    return info;
}

void TBrush::SetColor(TColor v) {
    if (v == color_) return;
    color_ = v;
    if (style_ == bsClear) style_ = bsSolid;  // a colour given means a filled brush
    Changed();
}

void TBrush::SetStyle(TBrushStyle v) {
    if (v != style_) {
        style_ = v;
        Changed();
    }
}

void TBrush::Assign(const TBrush& o) {
    color_ = o.color_;
    style_ = o.style_;
    Changed();
}
