/*
 * Registers the pen's colour, style and width for streaming, with their defaults, and keeps those
 * three values. Each setter fires Changed only on a real change. Assign copies all three fields
 * and always fires Changed, even when nothing differs.
 */
#include "platform/core/graphics/Pen.h"
#include "platform/core/classes/ClassBuilder.h"

namespace {
// The identifier names let streaming read and write Style by name.
const TIdentMap kPenStyles{{{"psSolid", psSolid},
                            {"psDash", psDash},
                            {"psDot", psDot},
                            {"psDashDot", psDashDot},
                            {"psDashDotDot", psDashDotDot},
                            {"psClear", psClear}}};
}

const TClassInfo& TPen::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TPen>("TPen", TPersistent::StaticClass(), [](TClassBuilder<TPen>& c) {
        c.Ord("Color", &TPen::Color, &TPen::SetColor, clBlack, &ColorIdents())
            .Enum("Style", &TPen::Style, &TPen::SetStyle, kPenStyles, psSolid)
            .Ord("Width", &TPen::Width, &TPen::SetWidth, 1);
    });
    return info;
}

void TPen::SetColor(TColor v) {
    if (v != color_) {
        color_ = v;
        Changed();
    }
}
void TPen::SetWidth(int v) {
    if (v != width_) {
        width_ = v;
        Changed();
    }
}
void TPen::SetStyle(TPenStyle v) {
    if (v != style_) {
        style_ = v;
        Changed();
    }
}

// There is no sameness check here, unlike TFont::Assign, so every call notifies the listener.
void TPen::Assign(const TPen& o) {
    color_ = o.color_;
    width_ = o.width_;
    style_ = o.style_;
    Changed();
}
