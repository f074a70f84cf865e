/*
 * Implements a windowed static text control that paints its own caption and, with AutoSize on,
 * sizes itself to that caption. It hands accelerator keys and accessibility naming to a linked
 * focus control. The size is measured through the widget set when there is one and estimated from
 * the font height otherwise. Caption, font, border and accelerator changes all resize through
 * AdjustBounds, which waits while the control loads and runs again from Loaded.
 */
#include "platform/core/stdctrls/StaticText.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Saturated.h"
#include "platform/core/widgetset/WidgetSet.h"

const TIdentMap& StaticBorderStyleIdents() {
    static const TIdentMap map{{{"sbsNone", sbsNone}, {"sbsSingle", sbsSingle}, {"sbsSunken", sbsSunken}}};
    return map;
}

const TClassInfo& TStaticText::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TStaticText>(
        "TStaticText", TCustomControl::StaticClass(), [](TClassBuilder<TStaticText>& c) {
            c.Enum("Alignment", &TStaticText::Alignment, &TStaticText::SetAlignment, AlignmentIdents(), taLeftJustify)
                .Ord("AutoSize", &TStaticText::AutoSize, &TStaticText::SetAutoSize, true)
                .Enum("BorderStyle", &TStaticText::BorderStyle, &TStaticText::SetBorderStyle, StaticBorderStyleIdents(),
                      sbsNone)
                .Str("Caption", &TControl::Caption, &TControl::SetCaption)
                .Ref<TWinControl>("FocusControl", &TStaticText::FocusControl, &TStaticText::SetFocusControl)
                .Ord("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, true)
                .Ord("ShowAccelChar", &TStaticText::ShowAccelChar, &TStaticText::SetShowAccelChar, true);
        });
    return info;
}

TStaticText::TStaticText(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
}

namespace {
// The caption as it shows: with accelerators, "&&" is one '&' and a single '&' marks.
std::string ShownText(const std::string& caption, bool accel) {
    if (!accel) return caption;
    std::string out;
    // Example: "Save && &Quit" becomes "Save & Quit"; a trailing lone '&' is dropped.
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        out += caption[i];
    }
    return out;
}

// Width of the shown text and the font's line height.
TPoint Extent(const TFont& font, const std::string& caption, bool accel) {
    // Prefix handling during measurement follows ShowAccelChar, as it does in Paint.
    const unsigned flags = DT_SINGLELINE | (accel ? 0u : unsigned(DT_NOPREFIX));
    TRect line{0, 0, 0, 0}, text{0, 0, 0, 0};
    // Measuring "0" gives the line height, so an empty caption still gets a full-height line with
    // width 0.
    if (WidgetSet() && WidgetSet()->MeasureText(font, "0", flags, line) &&
        (caption.empty() || WidgetSet()->MeasureText(font, caption, flags, text)))
        return {text.Width(), line.Height()};
    // No fonts to measure (no widget set): a guess from the character height.
    const std::int64_t h = font.Height() < 0 ? -std::int64_t{font.Height()} : font.Height() * std::int64_t{5} / 6;
    return {SaturatedInt(static_cast<std::int64_t>(ShownText(caption, accel).size()) * ((h + 1) / 2)),
            SaturatedInt((h * 6 + 2) / 5)};
}

}  // namespace

void TStaticText::AdjustBounds() {
    // Skipped while loading; Loaded calls it once the properties are read.
    if (!autoSize_ || Loading()) return;
    const TPoint size = Extent(*Font(), Caption(), showAccelChar_);
    // Keeps the position and adds 4 to each measure, so "Hello" above becomes 34 by 18. Saturated
    // so that a huge measure cannot overflow int.
    SetBounds(Left(), Top(), SaturatedInt(std::int64_t{size.x} + 4), SaturatedInt(std::int64_t{size.y} + 4));
}

void TStaticText::SetAutoSize(bool v) {
    if (v == autoSize_) return;
    autoSize_ = v;
    AdjustBounds();
}

void TStaticText::SetAlignment(TAlignment v) {
    // Unknown values fall back to left. There is no change test, so this always repaints.
    if (v != taRightJustify && v != taCenter) v = taLeftJustify;
    alignment_ = v;
    Invalidate();
}

void TStaticText::SetBorderStyle(TStaticBorderStyle v) {
    if (v != sbsSingle && v != sbsSunken) v = sbsNone;
    borderStyle_ = v;
    AdjustBounds();
    Invalidate();
}

void TStaticText::SetShowAccelChar(bool v) {
    if (v == showAccelChar_) return;
    showAccelChar_ = v;
    AdjustBounds();
    Invalidate();
}

void TStaticText::TextChanged() {
    AdjustBounds();
    Invalidate();
}

void TStaticText::FontChanged() {
    TCustomControl::FontChanged();
    AdjustBounds();
}

void TStaticText::EnabledChanged() {
    TCustomControl::EnabledChanged();
    Invalidate();
}

void TStaticText::Loaded() {
    TCustomControl::Loaded();
    AdjustBounds();
}

void TStaticText::Notification(TComponent* component, TOperation operation) {
    TCustomControl::Notification(component, operation);
    // Lets the focus link drop a target that is being removed.
    if (operation == opRemove) focusControl_.Forget(component);
}

void TStaticText::Dispatch(void* message) {
    // The focus link sees each message first, for accelerators; only messages it leaves unhandled
    // reach the base class.
    if (!focusControl_.Dispatch(message, showAccelChar_)) TCustomControl::Dispatch(message);
}

TAccessibleInfo TStaticText::AccessibleInfo() const {
    TAccessibleInfo info = TCustomControl::AccessibleInfo();
    focusControl_.Describe(info, showAccelChar_);
    return info;
}

void TStaticText::Paint() {
    TCanvas& c = *Canvas();
    TRect r = ClientRect();
    if (borderStyle_ == sbsSingle) c.Frame3D(r, clWindowFrame, clWindowFrame, 1);
    if (borderStyle_ == sbsSunken) c.Frame3D(r, clBtnShadow, clBtnHighlight, 1);
    c.Brush.SetColor(Color());
    c.FillRect(r);
    if (Caption().empty()) return;
    // The text sits at the top like the native static control's, clipped to the box.
    unsigned flags = DT_SINGLELINE;
    // Alignment only picks the horizontal DrawText flag.
    flags |= alignment_ == taCenter ? DT_CENTER : alignment_ == taRightJustify ? DT_RIGHT : DT_LEFT;
    // Without accelerators, '&' is drawn as it stands.
    if (!showAccelChar_) flags |= DT_NOPREFIX;
    c.Brush.SetStyle(bsClear);
    if (!Enabled()) {
        // Disabled text is embossed: a light copy one pixel down-right under a shadow.
        TRect light = r.Offset(1, 1);
        c.Font.SetColor(clBtnHighlight);
        c.DrawText(Caption(), light, flags);
        c.Font.SetColor(clBtnShadow);
    }
    c.DrawText(Caption(), r, flags);
}
