#pragma once
// The picture a control shows: a bitmap, written to form files as its PNG data.
#include <cstdint>
#include <vector>

#include "platform/core/graphics/Bitmap.h"
#include "platform/core/classes/Event.h"

class TPicture : public TPersistent {
public:
    TPicture();
    DECLARE_CLASS_INFO

    TBitmap* Bitmap() { return &bitmap_; }
    const TBitmap* Bitmap() const { return &bitmap_; }
    // Copies the bitmap; null empties the picture.
    void SetBitmap(const TBitmap* v);
    void Assign(const TPicture& other) { SetBitmap(&other.bitmap_); }

    // PNG bytes; anything else leaves the picture empty.
    const std::vector<std::uint8_t>& Data() const { return bitmap_.Data(); }
    void SetData(const std::vector<std::uint8_t>& png) { bitmap_.LoadFromData(png); }
    bool Empty() const { return bitmap_.Empty(); }
    int Width() const { return bitmap_.Width(); }
    int Height() const { return bitmap_.Height(); }

    // Fired after every change of the picture or of its bitmap.
    TNotifyEvent OnChange;

private:
    TBitmap bitmap_;
};
