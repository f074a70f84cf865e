/*
 * Implements TCGauge. Progress is clamped again after every change of range, so it stays within
 * MinValue..MaxValue once the range is ordered. The range setters throw outside loading, and
 * Loaded repairs a range that a form file left inverted. Paint fills the background, then a bar
 * sized to PercentDone, and PaintText writes the percentage in two colours split at the bar's
 * edge.
 */
#include "platform/core/stdctrls/Gauge.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/rtl/Saturated.h"

const TIdentMap& GaugeKindIdents() {
    static const TIdentMap map{
        {{"gkText", gkText}, {"gkHorizontalBar", gkHorizontalBar}, {"gkVerticalBar", gkVerticalBar}}};
    return map;
}

const TClassInfo& TCGauge::StaticClass() {
    using T = TCGauge;
    static const TClassInfo info = MakeClassInfo<T>("TCGauge", TGraphicControl::StaticClass(), [](TClassBuilder<T>& c) {
        c.Ord("BackColor", &T::BackColor, &T::SetBackColor, clWhite, &ColorIdents())
            .Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, BorderStyleIdents(), bsSingle)
            .Ord("ForeColor", &T::ForeColor, &T::SetForeColor, clBlack, &ColorIdents())
            .Enum("Kind", &T::Kind, &T::SetKind, GaugeKindIdents(), gkHorizontalBar)
            .Ord("MinValue", &T::MinValue, &T::SetMinValue, 0)
            .Ord("MaxValue", &T::MaxValue, &T::SetMaxValue, 100)
            .Ord("Progress", &T::Progress, &T::SetProgress, 0)
            .Ord("ShowText", &T::ShowText, &T::SetShowText, true);
    });
    return info;
}

TCGauge::TCGauge(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 100, 100); }

int TCGauge::Clamped(int v) const {
    if (v > maxValue_) v = maxValue_;
    if (v < minValue_) v = minValue_;  // MinValue wins while a file leaves the range upside down
    return v;
}

void TCGauge::SetMinValue(int v) {
    if (v == minValue_) return;
    // While loading, a file may set MinValue 200 while MaxValue is still 100; Loaded raises the
    // maximum afterwards.
    if (v > maxValue_ && !Loading())
        throw EInvalidOperation("Value must be between " + std::to_string(std::numeric_limits<int>::min()) + " and " +
                                std::to_string(maxValue_));
    minValue_ = v;
    // With a range of 0..100 and Progress 10, a new MinValue of 50 moves Progress to 50.
    progress_ = Clamped(progress_);
    Invalidate();
}

void TCGauge::SetMaxValue(int v) {
    if (v == maxValue_) return;
    if (v < minValue_ && !Loading())
        throw EInvalidOperation("Value must be between " + std::to_string(minValue_) + " and " +
                                std::to_string(std::numeric_limits<int>::max()));
    maxValue_ = v;
    progress_ = Clamped(progress_);
    Invalidate();
}

void TCGauge::Loaded() {
    TGraphicControl::Loaded();
    if (maxValue_ < minValue_) maxValue_ = minValue_;
    progress_ = Clamped(progress_);
}

void TCGauge::SetProgress(int v) {
    // The percentage is taken before the change, to compare what is shown. In the range 0..1000,
    // moving from 5 to 9 stays at 0%, so there is no repaint; assistive technology still hears of
    // the value change.
    const int before = PercentDone();
    v = Clamped(v);
    if (v == progress_) return;
    progress_ = v;
    // Only a change the eye can see repaints; a hidden gauge is painted afresh when it shows.
    if (PercentDone() != before && Showing()) Invalidate();
    NotifyAccessible(acValue);
}

TAccessibleInfo TCGauge::AccessibleInfo() const {
    TAccessibleInfo info = TGraphicControl::AccessibleInfo();
    info.Role = arProgressBar;
    info.ReadOnly = true;
    // As the eye reads it: the percentage written over the bar.
    info.Value = TAccessibleValue{0, 100, PercentDone()};
    info.ValueText = std::to_string(PercentDone()) + "%";
    return info;
}

void TCGauge::AddProgress(int v) {
    // The sum is taken in 64 bits, so adding to a value near the int limit cannot overflow;
    // SetProgress then clamps it.
    const std::int64_t sum = std::int64_t{progress_} + v;
    SetProgress(static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

int TCGauge::PercentDone() const {
    const std::int64_t total = std::int64_t{maxValue_} - minValue_;
    // The range is empty when MinValue equals MaxValue, or inverted during loading.
    if (total <= 0) return 0;
    // With a range of 10..30 and Progress 25, this gives 15 * 100 / 20 = 75. The 64-bit product
    // cannot overflow.
    return static_cast<int>((std::int64_t{progress_} - minValue_) * 100 / total);
}

void TCGauge::SetForeColor(TColor v) {
    if (v == foreColor_) return;
    foreColor_ = v;
    Invalidate();
}

void TCGauge::SetBackColor(TColor v) {
    if (v == backColor_) return;
    backColor_ = v;
    Invalidate();
}

void TCGauge::SetBorderStyle(TBorderStyle v) {
    if (v == borderStyle_) return;
    borderStyle_ = v;
    Invalidate();
}

void TCGauge::SetShowText(bool v) {
    if (v == showText_) return;
    showText_ = v;
    Invalidate();
}

void TCGauge::SetKind(TGaugeKind v) {
    if (v == kind_) return;
    kind_ = v;
    Invalidate();
}

void TCGauge::Paint() {
    TCanvas& c = *Canvas();
    TRect r = ClientRect();
    if (borderStyle_ == bsSingle) c.Frame3D(r, clBlack, clBlack, 1);
    c.Brush.SetColor(backColor_);
    c.FillRect(r);
    // For gkText, the bar stays this empty rectangle, so PaintText draws all of the text in the
    // font colour.
    TRect filled{r.Left, r.Top, r.Left, r.Top};
    const int percent = PercentDone();
    if (kind_ == gkHorizontalBar) {
        // With a width of 200 and 37%, the bar ends 74 pixels from the left.
        filled = {r.Left, r.Top, SaturatedInt(r.Left + std::int64_t{r.Width()} * percent / 100), r.Bottom};
    } else if (kind_ == gkVerticalBar) {
        // A vertical bar grows up from the bottom edge.
        filled = {r.Left, SaturatedInt(r.Bottom - std::int64_t{r.Height()} * percent / 100), r.Right, r.Bottom};
    }
    c.Brush.SetColor(foreColor_);
    c.FillRect(filled);
    if (showText_) PaintText(r, filled);
}

void TCGauge::PaintText(const TRect& r, const TRect& filled) {
    // The text is in the font colour over the empty part and in BackColor over the
    // filled part. Text drawn into a rectangle is cut at its edges, so each part is
    // drawn into its own rectangle, anchored where the whole text would stand.
    TCanvas& c = *Canvas();
    const std::string text = std::to_string(PercentDone()) + "%";
    // A clear brush keeps the text from painting a background over the bar.
    c.Brush.SetStyle(bsClear);
    const int w = c.TextWidth(text), h = c.TextHeight(text);
    // The text's box is centred in the client area, with the arithmetic done in 64 bits.
    const int x = SaturatedInt(r.Left + (std::int64_t{r.Width()} - w) / 2);
    const int y = SaturatedInt(r.Top + (std::int64_t{r.Height()} - h) / 2);
    const TColor fontColor = c.Font.Color();
    auto draw = [&](TRect part, unsigned anchor, TColor colour) {
        // An empty part is skipped, so the text is not drawn into a rectangle of no size.
        if (part.Width() <= 0 || part.Height() <= 0) return;
        c.Font.SetColor(colour);
        c.DrawText(text, part, anchor | DT_SINGLELINE | DT_NOPREFIX);
    };
    if (kind_ == gkVerticalBar) {
        // The split is clamped into the text's box. With text from y 40 to 52 and the bar's top at
        // 46, rows 40..46 are in the font colour and rows 46..52 are in BackColor.
        const int split = std::clamp(filled.Top, y, y + h);
        draw({x, y, x + w, split}, DT_LEFT, fontColor);                   // top edge fixed
        draw({x, split, x + w, y + h}, DT_LEFT | DT_BOTTOM, backColor_);  // bottom edge fixed
    } else {
        // The same split is made across the width, at the bar's right edge.
        const int split = std::clamp(filled.Right, x, x + w);
        draw({x, y, split, y + h}, DT_LEFT, backColor_);      // left edge fixed
        draw({split, y, x + w, y + h}, DT_RIGHT, fontColor);  // right edge fixed
    }
    // The font colour is restored for later painting.
    c.Font.SetColor(fontColor);
}
