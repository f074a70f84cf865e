/*
 * Registers the image list's picture size and its PNG strip for streaming, and maps picture
 * indices onto the strip.
 */
#include "platform/core/graphics/ImageList.h"
#include "platform/core/classes/ClassBuilder.h"

const TClassInfo& TImageList::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TImageList>(
        "TImageList", TComponent::StaticClass(), [](TClassBuilder<TImageList>& c) {
            c.Ord("Height", &TImageList::Height, &TImageList::SetHeight, 16)
                .Ord("Width", &TImageList::Width, &TImageList::SetWidth, 16)
                .Binary("Bitmap", &TImageList::StripData, &TImageList::SetStripData);
        });
    return info;
}

int TImageList::Count() const {
    // SetWidth clamps width_ to at least 1, so the division is defined. A partial picture at the
    // strip's right end is not counted: a strip 40 wide with a width of 16 holds 2 pictures.
    if (strip_.Empty() || strip_.Height() < height_) return 0;
    return strip_.Width() / width_;
}

bool TImageList::SourceRect(int index, TRect& rect) const {
    if (index < 0 || index >= Count()) return false;
    // For example, index 2 with a width of 16 gives {32, 0, 48, height}.
    rect = {index * width_, 0, (index + 1) * width_, height_};
    return true;
}
