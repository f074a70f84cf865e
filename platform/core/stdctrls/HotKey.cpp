/*
 * Captures one key combination from the keyboard as a TShortCut and paints it as text in a sunken
 * box. KeyDown and KeyUp share two pieces of state. While only Shift, Ctrl or Alt are down,
 * composing_ is set and held_ carries their bits, so the box shows the partial combination. The
 * first other key ends composing and stores Combine's result in hotKey_. Combine replaces a
 * modifier set that InvalidKeys lists with the Modifiers set, and Paint shows DisplayText's result
 * with a caret while focused.
 */
#include "platform/core/stdctrls/HotKey.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Saturated.h"
#include "platform/core/rtl/Translation.h"

namespace {

// Only Shift, Ctrl and Alt are looked at; any other flag in the shift state adds no bits.
TShortCut ModifierBits(TShiftState shift) {
    TShortCut bits = 0;
    if (shift.Contains(ssShift)) bits |= scShift;
    if (shift.Contains(ssCtrl)) bits |= scCtrl;
    if (shift.Contains(ssAlt)) bits |= scAlt;
    return bits;
}

// Names the exact modifier combination so it can be looked up in InvalidKeys; for example
// scShift|scCtrl gives hcShiftCtrl and no bits give hcNone. The three-key case is tested first
// because each pair test would also match it.
THKInvalidKey Combination(TShortCut bits) {
    const bool s = bits & scShift, c = bits & scCtrl, a = bits & scAlt;
    if (s && c && a) return hcShiftCtrlAlt;
    if (c && a) return hcCtrlAlt;
    if (s && a) return hcShiftAlt;
    if (s && c) return hcShiftCtrl;
    if (a) return hcAlt;
    if (c) return hcCtrl;
    if (s) return hcShift;
    return hcNone;
}

// VK_MENU is the Alt key.
bool IsModifierKey(Word key) { return key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU; }

// Only meant for keys IsModifierKey accepts; any other key is taken as Alt.
TShortCut ModifierOf(Word key) { return key == VK_SHIFT ? scShift : key == VK_CONTROL ? scCtrl : scAlt; }

}  // namespace

// Names the InvalidKeys set members for the published property; built once on first use.
const TIdentMap& HKInvalidKeyIdents() {
    static const TIdentMap map{{{"hcNone", hcNone},
                                {"hcShift", hcShift},
                                {"hcCtrl", hcCtrl},
                                {"hcAlt", hcAlt},
                                {"hcShiftCtrl", hcShiftCtrl},
                                {"hcShiftAlt", hcShiftAlt},
                                {"hcCtrlAlt", hcCtrlAlt},
                                {"hcShiftCtrlAlt", hcShiftCtrlAlt}}};
    return map;
}

const TIdentMap& HKModifierIdents() {
    static const TIdentMap map{{{"hkShift", hkShift}, {"hkCtrl", hkCtrl}, {"hkAlt", hkAlt}, {"hkExt", hkExt}}};
    return map;
}

// The defaults registered here match the values the constructor sets: Alt+A, InvalidKeys {hcNone,
// hcShift}, Modifiers {hkAlt} and TabStop on.
const TClassInfo& THotKey::StaticClass() {
    static const TClassInfo info = MakeClassInfo<THotKey>(
        "THotKey", TCustomControl::StaticClass(), [](TClassBuilder<THotKey>& c) {
            c.Ord("HotKey", &THotKey::HotKey, &THotKey::SetHotKey, scAlt | 'A')
                .Set("InvalidKeys", &THotKey::InvalidKeys, &THotKey::SetInvalidKeys, HKInvalidKeyIdents(),
                     THKInvalidKeys{hcNone, hcShift}.Mask())
                .Set("Modifiers", &THotKey::Modifiers, &THotKey::SetModifiers, HKModifierIdents(),
                     THKModifiers{hkAlt}.Mask())
                .Ord("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true);
        });
    return info;
}

// With these defaults, Combine turns a bare key or Shift+key into Alt+key.
THotKey::THotKey(TComponent* owner)
    : TCustomControl(owner), hotKey_(scAlt | 'A'), invalidKeys_{hcNone, hcShift}, modifiers_{hkAlt} {
    SetBounds(0, 0, 121, 25);
    SetTabStop(true);
    SetColor(clWindow);
}

// Ends any half-typed combination so the new value shows at once.
void THotKey::SetHotKey(TShortCut v) {
    hotKey_ = v;
    composing_ = false;
    Invalidate();
}

// Example with the defaults: Shift+A gives hcShift, which InvalidKeys holds, so the bits become
// scAlt and the result is Alt+A; Ctrl+A passes through unchanged. Only the low byte of key is kept
// as the key part.
TShortCut THotKey::Combine(Word key, TShiftState shift) const {
    TShortCut bits = ModifierBits(shift);
    if (invalidKeys_.Contains(Combination(bits))) {
        bits = 0;
        if (modifiers_.Contains(hkShift)) bits |= scShift;
        if (modifiers_.Contains(hkCtrl)) bits |= scCtrl;
        if (modifiers_.Contains(hkAlt)) bits |= scAlt;
    }
    return static_cast<TShortCut>(bits | (key & 0xFF));
}

// While composing only the held modifiers show; a zero hotKey_ shows the translated word for none.
std::string THotKey::DisplayText() const {
    if (composing_) return ShortCutToText(held_);
    return hotKey_ ? ShortCutToText(hotKey_) : ControlsTextInContext("hot key", "None");
}

// Repaints so the caret appears.
void THotKey::DoEnter() {
    Invalidate();
    TCustomControl::DoEnter();
}

// Leaving in the middle of a combination drops the held modifiers, so the stored hot key shows
// again.
void THotKey::DoExit() {
    composing_ = false;
    Invalidate();
    TCustomControl::DoExit();
}

// The base handler runs first and may set key to 0, which makes this method ignore it.
void THotKey::KeyDown(Word& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    if (key == 0 || key == VK_TAB) return;  // Tab moves the focus on
    if (IsModifierKey(key)) {
        // ORing in ModifierOf(key) makes the pressed modifier show even when shift does not list
        // it.
        held_ = static_cast<TShortCut>(ModifierBits(shift) | ModifierOf(key));
        composing_ = true;
    } else if (key == VK_BACK && !ModifierBits(shift)) {
        hotKey_ = 0;
        composing_ = false;
    } else {
        hotKey_ = Combine(key, shift);
        composing_ = false;
    }
    // Zeroing key marks it as handled.
    key = 0;
    Invalidate();
}

void THotKey::KeyUp(Word& key, TShiftState shift) {
    TCustomControl::KeyUp(key, shift);
    if (key == 0 || !IsModifierKey(key) || !composing_) return;
    // Modifiers let go before any key came: the box holds nothing.
    held_ = static_cast<TShortCut>(ModifierBits(shift) & ~ModifierOf(key));
    // Releasing the last held modifier also clears the stored hot key, while releasing one of
    // several only shortens the shown text.
    if (!held_) {
        composing_ = false;
        hotKey_ = 0;
    }
    key = 0;
    Invalidate();
}

void THotKey::Paint() {
    TCanvas& c = *Canvas();
    TRect r = ClientRect();
    // The sunken edge of the platform's 3-D controls, two pixels wide.
    c.Frame3D(r, clBtnShadow, clBtnHighlight, 1);
    c.Frame3D(r, cl3DDkShadow, cl3DLight, 1);
    // A disabled box fills with the button face colour and draws grey text.
    c.Brush.SetColor(Enabled() ? Color() : clBtnFace);
    c.FillRect(r);
    c.Brush.SetStyle(bsClear);
    c.Font.SetColor(Enabled() ? Font()->Color() : clGrayText);
    const std::string text = DisplayText();
    // Placed as the edit places its text: one pixel in, centred in height.
    const int height = c.TextHeight("Ag");
    const int x = SaturatedInt(std::int64_t{r.Left} + 1);
    // The vertical offset is worked in 64 bits and never goes below zero, so text taller than the
    // box starts at its top; for example a height of 25 and a text height of 15 puts the text 5
    // pixels below r.Top.
    const int y = SaturatedInt(r.Top + std::max<std::int64_t>(0, (std::int64_t{r.Height()} - height) / 2));
    c.TextOut(x, y, text);
    if (Focused()) {
        // The caret after the text.
        const int caret = x + c.TextWidth(text);
        c.Pen.SetColor(Font()->Color());
        c.MoveTo(caret, y);
        c.LineTo(caret, y + height);
    }
}
