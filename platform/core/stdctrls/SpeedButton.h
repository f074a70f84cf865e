#pragma once
// A button without a window of its own: glyph and caption, flat or raised, and
// grouped buttons that stay down exclusively.
#include "platform/core/graphics/Bitmap.h"
#include "platform/core/kernel/GraphicControl.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
const TIdentMap& ButtonLayoutIdents();
// The looks of a speed button; also the order of the pictures in a glyph strip.
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* owner);
    DECLARE_CLASS_INFO

    // Flat: no border at rest, a raised one while the mouse is over the enabled button.
    bool Flat() const { return flat_; }
    void SetFlat(bool v);
    // Down: the sunken look of a grouped button. A button outside a group (GroupIndex 0)
    // never stays down; a grouped one goes up only when AllowAllUp says it may.
    bool Down() const { return down_; }
    void SetDown(bool v);
    // Buttons of one parent with the same non-zero index are down one at a time.
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int v);
    // Whether the down button of a group goes up when clicked again; shared by the group.
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool v);

    // The glyph: a strip of NumGlyphs equal pictures (up, disabled, down, stays down).
    // Its bottom-left pixel's colour is transparent. SetGlyph copies; null clears.
    TBitmap* Glyph() { return &glyph_; }
    const TBitmap* Glyph() const { return &glyph_; }
    void SetGlyph(const TBitmap* v);
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int v);  // clamped into 1..4
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout v);
    // Pixels between the edge and the glyph; -1 centres glyph and caption together.
    // Values below -1 are ignored.
    int Margin() const { return margin_; }
    void SetMargin(int v);
    // Pixels between the glyph and the caption; -1 spreads them evenly.
    int Spacing() const { return spacing_; }
    void SetSpacing(int v);
    // Transparent: a flat button at rest leaves its face unpainted.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v);

    // What a whole click with the mouse does, for the keyboard: a grouped button toggles,
    // then Click.
    void Press();
    // The pressed look while a key holds the button, as while the mouse does.
    void SetKeyHeld(bool held);

    // The look now: disabled, pressed while the mouse is held on it, down, or up.
    TButtonState State() const;

    // Enter and leave: the parent hears of them first, then the button notes where the
    // mouse is and, flat and enabled, changes its look. Its caption's accelerator clicks it.
    void Dispatch(void* message) override;
    TAccessibleInfo AccessibleInfo() const override;
    void AccessiblePress() override;

protected:
    // Whether the mouse is over the button, as told by the enter and leave notifications.
    bool MouseInControl() const { return mouseInControl_; }
    void Paint() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void EnabledChanged() override;
    // Tells the group of a change, through CM_BUTTONPRESSED.
    void UpdateExclusive();

private:
    void ButtonPressed(TSpeedButton* sender);
    void GlyphChanged();
    void PaintFace(TRect& r, TButtonState state);
    void PaintGlyphAndCaption(const TRect& r, TPoint offset, TButtonState state);

    bool flat_ = false;
    bool down_ = false;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    TBitmap glyph_;
    int numGlyphs_ = 1;
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    bool transparent_ = true;
    bool mouseInControl_ = false;
    bool dragging_ = false;      // the left button went down on it and is held
    TButtonState state_ = bsUp;  // the look, apart from being disabled
};
