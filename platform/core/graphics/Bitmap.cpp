/*
 * Stores a picture as PNG bytes and reads only its size from the header; drawing code decodes it
 * and keeps the result in NativeCache, which changes to data or transparency reset. Handles made
 * by NewHandle park PNG data in a static table until SetHandle moves it into a bitmap and removes
 * the entry.
 */
#include "platform/core/graphics/Bitmap.h"
#include "platform/core/classes/ClassBuilder.h"

#include <array>
#include <cstring>
#include <map>

namespace {
// Picture handles not yet taken over by a bitmap.
std::map<std::uintptr_t, std::vector<std::uint8_t>>& LooseHandles() {
    // Keyed by handle number; an entry lives until one SetHandle call consumes it.
    static std::map<std::uintptr_t, std::vector<std::uint8_t>> handles;
    return handles;
}
}  // namespace

const TClassInfo& TBitmap::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TBitmap>(
        "TBitmap", TPersistent::StaticClass(),
        [](TClassBuilder<TBitmap>& c) { c.Binary("Data", &TBitmap::Data, &TBitmap::SetData); });
    return info;
}

bool PngSize(const std::vector<std::uint8_t>& data, int& width, int& height) {
    static constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Needs at least 24 bytes: the signature, then a first chunk that must be IHDR, with the width
    // at offset 16 and the height at 20.
    if (data.size() < 24 || std::memcmp(data.data(), kSignature.data(), 8) != 0 ||
        std::memcmp(data.data() + 12, "IHDR", 4) != 0)
        return false;
    // Reads four bytes big-endian: 00 00 01 00 at offset 16 gives a width of 256.
    auto be32 = [&](size_t at) {
        return (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) |
               (std::uint32_t{data[at + 2]} << 8) | std::uint32_t{data[at + 3]};
    };
    const std::uint32_t w = be32(16), h = be32(20);
    // Zero sizes and sizes above 32767 are refused, which keeps both within int.
    if (w == 0 || h == 0 || w > 0x7FFF || h > 0x7FFF) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool TBitmap::LoadFromData(const std::vector<std::uint8_t>& png) {
    int w = 0, h = 0;
    const bool ok = PngSize(png, w, h);
    // On failure the old picture is dropped as well.
    data_ = ok ? png : std::vector<std::uint8_t>{};
    width_ = ok ? w : 0;
    height_ = ok ? h : 0;
    NativeCache.reset();
    Changed();
    return ok;
}

void TBitmap::Assign(const TBitmap& other) {
    data_ = other.data_;
    width_ = other.width_;
    height_ = other.height_;
    transparent_ = other.transparent_;
    transparentColor_ = other.transparentColor_;
    // Shares the other bitmap's decoded cache instead of decoding again.
    NativeCache = other.NativeCache;
    Changed();
}

void TBitmap::Clear() { LoadFromData({}); }

std::uintptr_t TBitmap::NewHandle(const std::vector<std::uint8_t>& png) {
    int w = 0, h = 0;
    if (!PngSize(png, w, h)) return 0;
    // Counts from 1, so 0 stays free to mean failure.
    static std::uintptr_t last = 0;
    const std::uintptr_t handle = ++last;
    LooseHandles()[handle] = png;
    return handle;
}

void TBitmap::SetHandle(std::uintptr_t handle) {
    auto it = LooseHandles().find(handle);
    if (it == LooseHandles().end()) {
        Clear();
        return;
    }
    // Moved out before the erase, since erasing destroys the entry's vector.
    const std::vector<std::uint8_t> png = std::move(it->second);
    LooseHandles().erase(it);
    LoadFromData(png);
}

void TBitmap::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    NativeCache.reset();
    Changed();
}

void TBitmap::SetTransparentColor(TColor v) {
    if (v == transparentColor_) return;
    transparentColor_ = v;
    NativeCache.reset();
    Changed();
}
