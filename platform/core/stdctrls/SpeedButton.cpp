/*
 * Implements a windowless push button that paints its own face, a glyph picked from a strip of
 * pictures, and a caption. It can belong to a group whose buttons stay down one at a time. Mouse
 * release, keyboard accelerator and accessibility presses all end in the same toggle-then-Click
 * steps, because the base class's own click events are switched off. Group changes travel as
 * CM_BUTTONPRESSED messages sent to every control of the parent, and each button of the matching
 * index lets go and copies the sender's AllowAllUp. The field state_ holds the current look, which
 * Paint reads through State() so that being disabled overrides it.
 */
#include "platform/core/stdctrls/SpeedButton.h"

#include <algorithm>
#include <vector>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Saturated.h"
#include "platform/core/kernel/Accelerator.h"
#include "platform/core/kernel/WinControl.h"

const TIdentMap& ButtonLayoutIdents() {
    static const TIdentMap map{{{"blGlyphLeft", blGlyphLeft},
                                {"blGlyphRight", blGlyphRight},
                                {"blGlyphTop", blGlyphTop},
                                {"blGlyphBottom", blGlyphBottom}}};
    return map;
}

const TClassInfo& TSpeedButton::StaticClass() {
    using T = TSpeedButton;
    // Each default here matches the initial value of its field in the header. Glyph has only a
    // getter, which returns the member bitmap itself.
    static const TClassInfo info = MakeClassInfo<T>(
        "TSpeedButton", TGraphicControl::StaticClass(), [](TClassBuilder<T>& c) {
            // The group comes before Down, so that a file's Down = True finds its group.
            c.Ord("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, false)
                .Ord("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0)
                .Ord("Down", &T::Down, &T::SetDown, false)
                .Str("Caption", &TControl::Caption, &TControl::SetCaption)
                .Ord("Flat", &T::Flat, &T::SetFlat, false)
                .Obj("Glyph", [](T* o) { return o->Glyph(); })
                .Enum("Layout", &T::Layout, &T::SetLayout, ButtonLayoutIdents(), blGlyphLeft)
                .Ord("Margin", &T::Margin, &T::SetMargin, -1)
                .Ord("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1)
                .Ord("Spacing", &T::Spacing, &T::SetSpacing, 4)
                .Ord("Transparent", &T::Transparent, &T::SetTransparent, true);
        });
    return info;
}

// The glyph is made transparent before OnChange is hooked, so that first change does not reach
// GlyphChanged. After that, every change of the bitmap goes through GlyphChanged.
TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
    SetBounds(0, 0, 23, 22);
    SetColor(clBtnFace);
    SetClickEvents(false);  // clicks come from MouseUp, after the toggle
    glyph_.SetTransparent(true);
    glyph_.OnChange = [this] { GlyphChanged(); };
}

void TSpeedButton::SetFlat(bool v) {
    if (v == flat_) return;
    flat_ = v;
    Invalidate();
}

// A button outside a group is forced up. A down button whose group forbids all-up ignores a
// request to go up, so only another button's press, through ButtonPressed, lifts it. Example:
// GroupIndex 1, AllowAllUp false and Down true, then SetDown(false) returns at the third check.
void TSpeedButton::SetDown(bool v) {
    if (groupIndex_ == 0) v = false;
    if (v == down_) return;
    if (down_ && !allowAllUp_) return;
    down_ = v;
    state_ = v ? bsExclusive : bsUp;
    Invalidate();
    NotifyAccessible(acState);
    // Only going down has to tell the group; the other down button, if any, then goes up.
    if (v) UpdateExclusive();
}

// The group is told even when this button is up, so buttons of the new index take on this button's
// AllowAllUp.
void TSpeedButton::SetGroupIndex(int v) {
    if (v == groupIndex_) return;
    groupIndex_ = v;
    UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool v) {
    if (v == allowAllUp_) return;
    allowAllUp_ = v;
    UpdateExclusive();
}

// Without a group or a parent there is no one to tell.
void TSpeedButton::UpdateExclusive() {
    if (groupIndex_ == 0 || !Parent()) return;
    // The parent's controls are copied first, so handlers that add or remove controls cannot
    // disturb the loop.
    std::vector<TControl*> siblings;
    for (int i = 0; i < Parent()->ControlCount(); ++i) siblings.push_back(Parent()->Controls(i));
    // Every control gets the message, this one included, with the sender's pointer in LParam;
    // ButtonPressed ignores its own broadcast.
    for (TControl* c : siblings) c->Perform(CM_BUTTONPRESSED, groupIndex_, reinterpret_cast<std::intptr_t>(this));
}

// If both buttons are down, this one goes up directly, bypassing the AllowAllUp check in SetDown.
// It always adopts the sender's AllowAllUp, so the flag stays shared across the group.
void TSpeedButton::ButtonPressed(TSpeedButton* sender) {
    if (!sender || sender == this) return;
    if (sender->Down() && down_) {
        down_ = false;
        state_ = bsUp;
        Invalidate();
        NotifyAccessible(acState);
    }
    allowAllUp_ = sender->AllowAllUp();
}

void TSpeedButton::SetGlyph(const TBitmap* v) {
    if (v == &glyph_) return;
    if (v)
        glyph_.Assign(*v);
    else
        glyph_.Clear();
}

void TSpeedButton::GlyphChanged() {
    // Assign brings the source's flag; the glyph is always keyed by its bottom-left pixel.
    if (!glyph_.Transparent()) {
        glyph_.SetTransparent(true);  // comes back here once
        return;
    }
    // A strip of square pictures says how many it holds.
    if (glyph_.Height() > 0 && glyph_.Width() % glyph_.Height() == 0) {
        const int count = glyph_.Width() / glyph_.Height();
        SetNumGlyphs(count <= 4 ? count : 1);
    }
    // Invalidated even when SetNumGlyphs already did, because a new picture with the same count
    // still needs repainting.
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(int v) {
    // The clamp comes before the no-change test, so 0 becomes 1 and 9 becomes 4.
    v = std::clamp(v, 1, 4);
    if (v == numGlyphs_) return;
    numGlyphs_ = v;
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout v) {
    if (v == layout_) return;
    layout_ = v;
    Invalidate();
}

void TSpeedButton::SetMargin(int v) {
    if (v == margin_ || v < -1) return;
    margin_ = v;
    Invalidate();
}

void TSpeedButton::SetSpacing(int v) {
    if (v == spacing_) return;
    spacing_ = v;
    Invalidate();
}

void TSpeedButton::SetTransparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    Invalidate();
}

TButtonState TSpeedButton::State() const { return Enabled() ? state_ : bsDisabled; }

void TSpeedButton::Dispatch(void* message) {
    auto* m = static_cast<TMessage*>(message);
    switch (m->Msg) {
        // Only a flat button looks different on hover, so other buttons skip the repaint. Enter
        // repaints at once; leave only invalidates.
        case CM_MOUSEENTER:
            TGraphicControl::Dispatch(message);  // hands it on to the parent
            if (!mouseInControl_) {
                mouseInControl_ = true;
                if (flat_ && Enabled()) Repaint();
            }
            return;
        case CM_MOUSELEAVE:
            TGraphicControl::Dispatch(message);
            if (mouseInControl_) {
                mouseInControl_ = false;
                if (flat_ && Enabled()) Invalidate();
            }
            return;
        // Result 1 marks the key as used. The message goes no further than this button, whether it
        // matched or not.
        case CM_DIALOGCHAR:
            if (IsAccel(static_cast<unsigned>(m->WParam), Caption()) && Answering()) {
                Press();
                m->Result = 1;
            }
            return;
        case CM_BUTTONPRESSED:
            // The button acts only on broadcasts for its own group index.
            if (m->WParam == groupIndex_) ButtonPressed(reinterpret_cast<TSpeedButton*>(m->LParam));
            return;
        default: TGraphicControl::Dispatch(message);
    }
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    // Base handling runs for every mouse button, but only a left press on an enabled button starts
    // a press here.
    if (button != mbLeft || !Enabled()) return;
    // A button that is already down keeps its exclusive look while it is pressed.
    if (!down_) {
        state_ = bsDown;
        Invalidate();
    }
    dragging_ = true;
    // The second press of a double click: a double click counts only on a down button.
    if (shift.Contains(ssDouble) && down_) DblClick();
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (!dragging_) return;
    // Held down, the button looks pressed while the mouse is on it.
    TButtonState look = down_ ? bsExclusive : bsUp;
    // Inside and not down, the button looks pressed; outside, or when it is down, it keeps its
    // resting look. It invalidates only when the look changes.
    if (ClientRect().Contains({x, y}) && !down_) look = bsDown;
    if (look != state_) {
        state_ = look;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    // Only a left release that ends a press begun on this button counts.
    if (button != mbLeft || !dragging_) return;
    dragging_ = false;
    // Releasing outside the button cancels the press: no toggle and no Click.
    const bool inside = ClientRect().Contains({x, y});
    if (groupIndex_ != 0 && inside) {
        SetDown(!down_);  // may stay down: see AllowAllUp
    }
    // The look is reset after SetDown, which may leave down_ as it was when AllowAllUp forbids
    // going up.
    state_ = down_ ? bsExclusive : bsUp;
    Invalidate();
    // Because base click events are off, this is the only mouse source of Click. It comes after
    // the toggle, so a handler sees the new Down.
    if (inside) Click();
}

// Pressed follows the visible look, so a disabled button reports not pressed. Checked follows
// down_, and only grouped buttons are checkable.
TAccessibleInfo TSpeedButton::AccessibleInfo() const {
    TAccessibleInfo info = TGraphicControl::AccessibleInfo();
    info.Role = arPushButton;
    info.Name = StripAccelChars(Caption());
    info.Accelerator = AcceleratorText(Caption());
    const TButtonState state = State();
    info.Pressed = state == bsDown || state == bsExclusive;
    info.Checkable = groupIndex_ != 0;
    info.Checked = down_;
    info.Pressable = true;
    return info;
}

void TSpeedButton::AccessiblePress() {
    if (Enabled()) Press();
}

// These are the same steps as a release inside the button, without the drag state.
void TSpeedButton::Press() {
    if (groupIndex_ != 0) SetDown(!down_);  // may stay down: see AllowAllUp
    state_ = down_ ? bsExclusive : bsUp;
    Invalidate();
    Click();
}

void TSpeedButton::SetKeyHeld(bool held) {
    // A down button keeps its exclusive look, and a disabled one never shows pressed.
    if (down_) return;
    const TButtonState look = held && Enabled() ? bsDown : bsUp;
    if (look == state_) return;
    state_ = look;
    Invalidate();
    NotifyAccessible(acState);
}

// Any press in progress is dropped, so a later MouseMove or MouseUp does nothing.
void TSpeedButton::EnabledChanged() {
    TGraphicControl::EnabledChanged();
    dragging_ = false;
    state_ = down_ ? bsExclusive : bsUp;
}

void TSpeedButton::Paint() {
    const TButtonState state = State();
    TRect r = ClientRect();
    PaintFace(r, state);
    const bool sunken = state == bsDown || state == bsExclusive;
    // A pressed button shifts its glyph and caption one pixel right and down.
    PaintGlyphAndCaption(r, sunken ? TPoint{1, 1} : TPoint{0, 0}, state);
}

namespace {
// Half way between two colours: stands in for the classic checkered face of a button
// that stays down.
TColor Blend(TColor a, TColor b) {
    // System colour constants are turned into RGB before each channel is averaged. Example: red
    // channels of 200 and 255 give 227.
    const auto x = static_cast<std::uint32_t>(ColorToRGB(a)), y = static_cast<std::uint32_t>(ColorToRGB(b));
    return RGB((GetRValue(x) + GetRValue(y)) / 2, (GetGValue(x) + GetGValue(y)) / 2, (GetBValue(x) + GetBValue(y)) / 2);
}
}  // namespace

// Draws the bevels, or a flat button's fill and frame, and leaves r as the area for the glyph and
// caption.
void TSpeedButton::PaintFace(TRect& r, TButtonState state) {
    TCanvas& c = *Canvas();
    const bool sunken = state == bsDown || state == bsExclusive;
    if (!flat_) {
        // A push button's two bevels, then its face.
        if (sunken) {
            c.Frame3D(r, cl3DDkShadow, clBtnHighlight, 1);
            c.Frame3D(r, clBtnShadow, cl3DLight, 1);
        } else {
            c.Frame3D(r, clBtnHighlight, cl3DDkShadow, 1);
            c.Frame3D(r, cl3DLight, clBtnShadow, 1);
        }
        c.Brush.SetColor(clBtnFace);
        c.FillRect(r);
    } else {
        // A transparent flat button leaves whatever is behind it showing through its face.
        if (!transparent_) {
            c.Brush.SetColor(Color());
            c.FillRect(r);
        }
        if (sunken || (mouseInControl_ && state != bsDisabled)) {
            c.Frame3D(r, sunken ? clBtnShadow : clBtnHighlight, sunken ? clBtnHighlight : clBtnShadow, 1);
        } else {
            // With no frame, r still shrinks by the one pixel a frame takes.
            r = r.Deflated(1);
        }
    }
    // A down button gets the blended face, except a flat one under the mouse, which keeps its
    // sunken frame only.
    if (state == bsExclusive && (!flat_ || !mouseInControl_)) {
        c.Brush.SetColor(Blend(clBtnFace, clBtnHighlight));
        c.FillRect(r);
    }
}

void TSpeedButton::PaintGlyphAndCaption(const TRect& r, TPoint offset, TButtonState state) {
    TCanvas& c = *Canvas();
    TPoint glyphSize{0, 0};
    // One picture is the strip's width divided by NumGlyphs. A strip narrower than NumGlyphs gives
    // width 0, and then no glyph is drawn.
    if (!glyph_.Empty() && glyph_.Width() / numGlyphs_ > 0) glyphSize = {glyph_.Width() / numGlyphs_, glyph_.Height()};
    TPoint textSize{0, 0};
    if (!Caption().empty()) {
        TRect t{0, 0, std::max(0, r.Width()), 0};
        c.DrawText(Caption(), t, DT_CALCRECT | DT_SINGLELINE);
        textSize = {t.Width(), t.Height()};
    }
    const TPoint client{r.Width(), r.Height()};
    const bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
    TPoint glyphPos, textPos;
    if (horizontal) {
        // Centring across the axis rounds up. Example: a client height of 22 and a glyph height of
        // 16 give (22-16+1)/2 = 3.
        glyphPos.y = (client.y - glyphSize.y + 1) / 2;
        textPos.y = (client.y - textSize.y + 1) / 2;
    } else {
        glyphPos.x = (client.x - glyphSize.x + 1) / 2;
        textPos.x = (client.x - textSize.x + 1) / 2;
    }
    // With only a glyph or only a caption there is nothing to space apart.
    int spacing = textSize.x == 0 || glyphSize.x == 0 ? 0 : spacing_;
    int margin = margin_;
    const int along = horizontal ? client.x : client.y;
    const int glyphAlong = horizontal ? glyphSize.x : glyphSize.y;
    const int textAlong = horizontal ? textSize.x : textSize.y;
    // Example along a width of 100, with glyph 16, caption 40 and spacing 4: margin = (100-60+1)/2
    // = 20, so the glyph starts at 20, the caption at 40, and 20 is left on the right. With margin
    // and spacing both -1, (100-16-40)/3 = 14 goes to each gap.
    if (margin == -1) {
        if (spacing == -1) {
            margin = (along - glyphAlong - textAlong) / 3;
            spacing = margin;
        } else {
            margin = (along - (glyphAlong + spacing + textAlong) + 1) / 2;
        }
    } else if (spacing == -1) {
        spacing = (along - (margin + glyphAlong) - textAlong) / 2;
    }
    switch (layout_) {
        case blGlyphLeft:
            glyphPos.x = margin;
            textPos.x = glyphPos.x + glyphSize.x + spacing;
            break;
        case blGlyphRight:
            // The right and bottom layouts measure the margin from the far edge and place the
            // caption before the glyph.
            glyphPos.x = client.x - margin - glyphSize.x;
            textPos.x = glyphPos.x - spacing - textSize.x;
            break;
        case blGlyphTop:
            glyphPos.y = margin;
            textPos.y = glyphPos.y + glyphSize.y + spacing;
            break;
        case blGlyphBottom:
            glyphPos.y = client.y - margin - glyphSize.y;
            textPos.y = glyphPos.y - spacing - textSize.y;
            break;
    }
    const int dx = SaturatedInt(std::int64_t{r.Left} + offset.x), dy = SaturatedInt(std::int64_t{r.Top} + offset.y);

    if (glyphSize.x > 0) {
        // Pictures the strip lacks fall back to the first; a missing disabled one is greyed.
        const int index = static_cast<int>(state) < numGlyphs_ ? static_cast<int>(state) : 0;
        const bool greyed = state == bsDisabled && numGlyphs_ == 1;
        const TRect source{index * glyphSize.x, 0, (index + 1) * glyphSize.x, glyphSize.y};
        c.DrawPart(glyphPos.x + dx, glyphPos.y + dy, glyph_, source, greyed);
    }
    if (textSize.x > 0) {
        TRect text{textPos.x + dx, textPos.y + dy, textPos.x + dx + textSize.x, textPos.y + dy + textSize.y};
        const unsigned flags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        c.Brush.SetStyle(bsClear);
        // Disabled text is embossed as a highlight copy one pixel down-right, under a shadow copy.
        // The font colour is restored afterwards.
        if (state == bsDisabled) {
            const TColor saved = c.Font.Color();
            TRect shifted = text.Offset(1, 1);
            c.Font.SetColor(clBtnHighlight);
            c.DrawText(Caption(), shifted, flags);
            c.Font.SetColor(clBtnShadow);
            c.DrawText(Caption(), text, flags);
            c.Font.SetColor(saved);
        } else {
            c.DrawText(Caption(), text, flags);
        }
    }
}
