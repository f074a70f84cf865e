#pragma once
// A control that shows a picture, at its size, centred or stretched.
#include "platform/core/kernel/GraphicControl.h"
#include "platform/core/graphics/Picture.h"

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* owner);
    DECLARE_CLASS_INFO

    TAccessibleInfo AccessibleInfo() const override;

    TPicture* Picture() { return &picture_; }
    const TPicture* Picture() const { return &picture_; }
    // Copies the picture; null empties it.
    void SetPicture(const TPicture* v);
    // Centre: the picture sits in the middle rather than at the top-left corner.
    bool Center() const { return center_; }
    void SetCenter(bool v);
    // Stretch: the picture fills the control (Center no longer matters).
    bool Stretch() const { return stretch_; }
    void SetStretch(bool v);
    // Transparent: the picture's transparent colour (its bottom-left pixel) is not drawn.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);
    // AutoSize: the control takes the picture's size whenever the picture changes.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool v);

protected:
    void Paint() override;

private:
    void PictureChanged(TObject* sender);
    void SizeToPicture();

    TPicture picture_;
    bool center_ = false;
    bool stretch_ = false;
    bool transparent_ = false;
    bool autoSize_ = false;
};
