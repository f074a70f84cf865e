#pragma once
// Equal-sized pictures kept as one PNG strip, left to right; the alpha channel is
// the transparency mask.
#include "platform/core/graphics/Bitmap.h"
#include "platform/core/classes/Component.h"
#include "platform/core/rtl/Types.h"

class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* owner) : TComponent(owner) {}
    DECLARE_CLASS_INFO

    int Width() const { return width_; }
    void SetWidth(int v) { width_ = v > 0 ? v : 1; }
    int Height() const { return height_; }
    void SetHeight(int v) { height_ = v > 0 ? v : 1; }
    int Count() const;
    // The whole strip; picture i is the square at (i × Width, 0).
    TBitmap* Bitmap() { return &strip_; }
    std::vector<std::uint8_t> StripData() const { return strip_.Data(); }
    void SetStripData(const std::vector<std::uint8_t>& png) { strip_.LoadFromData(png); }
    // Where picture index lies in the strip; false for an index past the list.
    bool SourceRect(int index, TRect& rect) const;

private:
    int width_ = 16, height_ = 16;
    TBitmap strip_;
};
