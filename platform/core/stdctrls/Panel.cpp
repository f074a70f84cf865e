/*
 * Paints a panel as an outer bevel, a border band in the panel's colour and an inner bevel around
 * a filled face, with an optional caption centred vertically. AdjustClientRect takes the same
 * bands off the client area, so the bevel setters call Realign as well as Invalidate to move child
 * controls inside them.
 */
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Saturated.h"

const TIdentMap& BevelCutIdents() {
    static const TIdentMap map{
        {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}}};
    return map;
}

const TIdentMap& AlignmentIdents() {
    static const TIdentMap map{
        {{"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}}};
    return map;
}

const TClassInfo& TPanel::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TPanel>(
        "TPanel", TCustomControl::StaticClass(), [](TClassBuilder<TPanel>& c) {
            c.Enum("Alignment", &TPanel::Alignment, &TPanel::SetAlignment, AlignmentIdents(), taCenter)
                .Enum("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, BevelCutIdents(), bvNone)
                .Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, BevelCutIdents(), bvRaised)
                .Ord("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1)
                .Ord("BorderWidth", &TWinControl::BorderWidth, &TWinControl::SetBorderWidth, 0)
                .Str("Caption", &TControl::Caption, &TControl::SetCaption);
        });
    return info;
}

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::SetBevelOuter(TBevelCut v) {
    if (v == bevelOuter_) return;
    bevelOuter_ = v;
    // An unchanged value returns before both, so setting the same bevel again causes no
    // realignment or repaint.
    Realign();
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut v) {
    if (v == bevelInner_) return;
    bevelInner_ = v;
    Realign();
    Invalidate();
}

void TPanel::SetBevelWidth(int v) {
    if (v == bevelWidth_) return;
    bevelWidth_ = v;
    Realign();
    Invalidate();
}

void TPanel::SetAlignment(TAlignment v) {
    // Alignment only moves the caption within the same face, so a repaint is enough.
    alignment_ = v;
    Invalidate();
}

void TPanel::AdjustClientRect(TRect& rect) const {
    TCustomControl::AdjustClientRect(rect);  // the border
    // Each bevel that is not bvNone takes another bevelWidth_ off the border-adjusted area.
    if (bevelOuter_ != bvNone) rect = rect.Deflated(bevelWidth_);
    if (bevelInner_ != bvNone) rect = rect.Deflated(bevelWidth_);
}

void TPanel::Paint() {
    TCanvas& c = *Canvas();
    TRect r = ClientRect();
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvNone) return;
        const bool lowered = cut == bvLowered;
        c.Frame3D(r, lowered ? clBtnShadow : clBtnHighlight, lowered ? clBtnHighlight : clBtnShadow, bevelWidth_);
    };
    bevel(bevelOuter_);
    c.Frame3D(r, Color(), Color(), BorderWidth());
    bevel(bevelInner_);
    c.Brush.SetColor(Color());
    c.FillRect(r);
    if (Caption().empty()) return;
    // A clear brush keeps the caption from painting a background over the face just filled.
    c.Brush.SetStyle(bsClear);
    const int h = c.TextHeight("W");
    // The caption's line is centred by hand in 64 bits to avoid overflow: a face from 2 to 39 with
    // a text height of 16 gives a top of (39 + 2 - 16) / 2 = 12 and a bottom of 28.
    r.Top = SaturatedInt((std::int64_t{r.Bottom} + r.Top - h) / 2);
    r.Bottom = SaturatedInt(std::int64_t{r.Top} + h);
    // taLeftJustify, and any value other than taCenter or taRightJustify, falls to DT_LEFT.
    const unsigned align = alignment_ == taCenter ? DT_CENTER : alignment_ == taRightJustify ? DT_RIGHT : DT_LEFT;
    c.DrawText(Caption(), r, align | DT_VCENTER | DT_SINGLELINE);
}
