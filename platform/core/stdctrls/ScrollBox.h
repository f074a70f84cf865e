#pragma once
// A container that scrolls its children: a border, and a vertical and a horizontal
// scroll bar that show only while the children reach past the client area.
#include "platform/core/kernel/BorderStyle.h"
#include "platform/core/kernel/ControlScrollBar.h"
#include "platform/core/kernel/CustomControl.h"
#include "platform/core/kernel/WheelSteps.h"
#include "platform/core/widgetset/ScrollBoxPeer.h"

class TScrollBox : public TCustomControl {
public:
    explicit TScrollBox(TComponent* owner);
    ~TScrollBox() override;
    DECLARE_CLASS_INFO

    static constexpr int kBarSize = 16;

    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    TControlScrollBar* HorzScrollBar() { return &horz_; }
    TControlScrollBar* VertScrollBar() { return &vert_; }

    // Inside the border and left of (above) the bars that show; children are placed in it.
    TRect ClientRect() const override;
    TPoint ClientOrigin() const override;
    // Where each bar lies in the control's coordinates; empty while it does not show.
    TRect BarRect(TScrollBarKind kind) const;
    // Scrolls so that the control's child lies inside the client area.
    void ScrollInView(TControl* control);
    TAccessibleInfo AccessibleInfo() const override;

protected:
    void Paint() override;
    void AlignControls(TRect rect) override;
    void AdjustClientRect(TRect& rect) const override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    // Lines of the vertical bar; of the horizontal one for a horizontal wheel or with Shift.
    // A bar that does not show passes the turn on.
    bool MouseWheel(TShiftState shift, int deltaX, int deltaY, int linesPerNotch) override;
    void Ctl3DChanged() override;
    void HandleNeeded() override;

private:
    int BorderSize() const;
    void UpdateScrollBars();
    void PositionChanged(TControlScrollBar& bar, int oldPosition);
    void PushViewport();
    void PaintBar(TCanvas& c, TControlScrollBar& bar);
    // The thumb within a bar's rectangle, and the track it moves in.
    void BarParts(TControlScrollBar& bar, TRect& track, TRect& thumb) const;

    TBorderStyle borderStyle_ = bsSingle;
    TControlScrollBar horz_{sbHorizontal}, vert_{sbVertical};
    bool updating_ = false;
    TControlScrollBar* dragging_ = nullptr;
    int dragOffset_ = 0;
    TWheelSteps horzWheel_, vertWheel_;
};
