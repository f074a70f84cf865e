#pragma once
// A progress gauge: a bar filled to the share of Progress between MinValue and
// MaxValue, with the percentage written over it.
#include "platform/core/kernel/BorderStyle.h"
#include "platform/core/kernel/GraphicControl.h"

enum TGaugeKind { gkText, gkHorizontalBar, gkVerticalBar };
const TIdentMap& GaugeKindIdents();

class TCGauge : public TGraphicControl {
public:
    explicit TCGauge(TComponent* owner);
    DECLARE_CLASS_INFO

    // MinValue may not go above MaxValue, nor MaxValue below MinValue: such a write
    // raises EInvalidOperation and changes nothing. While a form file is read any order
    // is accepted; a MaxValue left below MinValue is then raised to it.
    int MinValue() const { return minValue_; }
    void SetMinValue(int v);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int v);
    // Always within MinValue..MaxValue: writes outside are clamped.
    int Progress() const { return progress_; }
    void SetProgress(int v);
    void AddProgress(int v);
    // (Progress - MinValue) * 100 / (MaxValue - MinValue), truncated; 0 for an empty range.
    int PercentDone() const;

    TColor ForeColor() const { return foreColor_; }
    void SetForeColor(TColor v);
    TColor BackColor() const { return backColor_; }
    void SetBackColor(TColor v);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    bool ShowText() const { return showText_; }
    void SetShowText(bool v);
    TGaugeKind Kind() const { return kind_; }
    void SetKind(TGaugeKind v);

    TAccessibleInfo AccessibleInfo() const override;

protected:
    void Paint() override;
    void Loaded() override;

private:
    int Clamped(int v) const;
    void PaintText(const TRect& r, const TRect& filled);

    int minValue_ = 0;
    int maxValue_ = 100;
    int progress_ = 0;
    TColor foreColor_ = clBlack;
    TColor backColor_ = clWhite;
    TBorderStyle borderStyle_ = bsSingle;
    bool showText_ = true;
    TGaugeKind kind_ = gkHorizontalBar;
};
