/*
 * Shows a TPicture's bitmap at the top-left, centred or stretched, and keeps the bitmap's
 * transparency flag and, with AutoSize, the control's size in step with it. Every picture change
 * reaches PictureChanged through the OnChange hook set in the constructor. PictureChanged first
 * forces the bitmap's transparency to match transparent_, and otherwise resizes and repaints.
 */
#include "platform/core/stdctrls/Image.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Saturated.h"

const TClassInfo& TImage::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TImage>(
        "TImage", TGraphicControl::StaticClass(), [](TClassBuilder<TImage>& c) {
            c.Ord("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize, false)
                .Ord("Center", &TImage::Center, &TImage::SetCenter, false)
                .Obj("Picture", [](TImage* o) { return o->Picture(); })
                .Ord("Stretch", &TImage::Stretch, &TImage::SetStretch, false)
                .Ord("Transparent", &TImage::Transparent, &TImage::SetTransparent, false);
        });
    return info;
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 105, 105);
    picture_.OnChange = TNotifyEvent(this, &TImage::PictureChanged);
}

void TImage::SetPicture(const TPicture* v) {
    // Passing the image's own picture returns at once instead of copying it onto itself.
    if (v == &picture_) return;
    if (v)
        picture_.Assign(*v);
    else
        picture_.SetBitmap(nullptr);
}

void TImage::SetCenter(bool v) {
    if (v == center_) return;
    center_ = v;
    Invalidate();
}

void TImage::SetStretch(bool v) {
    if (v == stretch_) return;
    stretch_ = v;
    Invalidate();
}

void TImage::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    picture_.Bitmap()->SetTransparent(v);  // repaints through PictureChanged
}

void TImage::SetAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    // Turning AutoSize off keeps the current size; only turning it on resizes.
    SizeToPicture();
}

void TImage::SizeToPicture() {
    // An empty picture leaves the bounds alone instead of shrinking the control to nothing.
    if (autoSize_ && !picture_.Empty()) SetBounds(Left(), Top(), picture_.Width(), picture_.Height());
}

void TImage::PictureChanged(TObject*) {
    // A picture assigned from elsewhere brings its own flag; the image's setting wins.
    if (picture_.Bitmap()->Transparent() != transparent_) {
        picture_.Bitmap()->SetTransparent(transparent_);  // comes back here once
        return;
    }
    SizeToPicture();
    Invalidate();
}

void TImage::Paint() {
    const TBitmap& bitmap = *picture_.Bitmap();
    // An empty bitmap draws nothing, not even a background.
    if (bitmap.Empty()) return;
    TCanvas& c = *Canvas();
    if (stretch_) {
        c.StretchDraw(ClientRect(), bitmap);
    } else if (center_) {
        // The offsets are worked in 64 bits, and a picture larger than the control gets negative
        // offsets; for example a client 105 wide and a bitmap 45 wide gives an x of 30.
        c.Draw(SaturatedInt((std::int64_t{ClientWidth()} - bitmap.Width()) / 2),
               SaturatedInt((std::int64_t{ClientHeight()} - bitmap.Height()) / 2), bitmap);
    } else {
        c.Draw(0, 0, bitmap);
    }
}

TAccessibleInfo TImage::AccessibleInfo() const {
    TAccessibleInfo info = TGraphicControl::AccessibleInfo();
    // Reported to accessibility clients as a graphic.
    info.Role = arGraphic;
    return info;
}
