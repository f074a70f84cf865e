#pragma once
// A picture held as PNG data; its size is read from the data, the pixels are decoded
// by whoever draws it. The widget set keeps its decoded copy in NativeCache.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/graphics/Color.h"
#include "platform/core/graphics/GraphicsObject.h"

class TBitmap : public TGraphicsObject {
public:
    TBitmap() = default;
    DECLARE_CLASS_INFO

    // Takes PNG data; anything else empties the bitmap and returns false.
    bool LoadFromData(const std::vector<std::uint8_t>& png);
    const std::vector<std::uint8_t>& Data() const { return data_; }
    void SetData(const std::vector<std::uint8_t>& png) { LoadFromData(png); }
    bool Empty() const { return data_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Assign(const TBitmap& other);
    void Clear();

    // Pixels of this colour are not drawn when Transparent is set.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    TColor TransparentColor() const { return transparentColor_; }
    void SetTransparentColor(TColor v);

    // A platform handle: non-zero while there is a picture.
    std::uintptr_t Handle() const { return data_.empty() ? 0 : reinterpret_cast<std::uintptr_t>(this); }
    // Takes over a picture handle made by NewHandle (LoadBitmapA); 0 or a handle that is
    // not one empties the bitmap. The handle is used up.
    void SetHandle(std::uintptr_t handle);
    // A handle for PNG data that a bitmap can take over; 0 when the data is not PNG.
    static std::uintptr_t NewHandle(const std::vector<std::uint8_t>& png);

    mutable std::shared_ptr<void> NativeCache;

private:
    std::vector<std::uint8_t> data_;
    int width_ = 0, height_ = 0;
    bool transparent_ = false;
    TColor transparentColor_ = clDefault;  // clDefault: the bottom-left pixel's colour
};

// Reads the size from a PNG header; false when the data is not PNG.
bool PngSize(const std::vector<std::uint8_t>& data, int& width, int& height);
