/*
 * Lets a control's children be scrolled by moving them. A bar's position change reaches
 * PositionChanged, which shifts every child by the difference and then calls UpdateScrollBars.
 * UpdateScrollBars measures how far the children reach from the unscrolled origin, decides which
 * bars show, sets their page and range, and pushes the visible area to the peer. The box draws the
 * bars itself and handles their arrow, track and thumb clicks, thumb drags and the mouse wheel.
 * The updating_ flag stops these steps from running inside one another.
 */
#include "platform/core/stdctrls/ScrollBox.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Saturated.h"

const TClassInfo& TScrollBox::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TScrollBox>(
        "TScrollBox", TCustomControl::StaticClass(), [](TClassBuilder<TScrollBox>& c) {
            // BorderStyle defaults to bsSingle, and both bars are published as sub-objects.
            c.Enum("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle, BorderStyleIdents(), bsSingle)
                .Obj("HorzScrollBar", &TScrollBox::HorzScrollBar)
                .Obj("VertScrollBar", &TScrollBox::VertScrollBar);
        });
    return info;
}

TScrollBox::TScrollBox(TComponent* owner) : TCustomControl(owner) {
    // A new box is 185 by 41 and has the button face colour.
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
    // Each bar hands over its old position, so PositionChanged can move the children by the
    // difference.
    horz_.OnChange = [this](int old) { PositionChanged(horz_, old); };
    vert_.OnChange = [this](int old) { PositionChanged(vert_, old); };
}

TScrollBox::~TScrollBox() {
    // Cleared so that a bar change during teardown cannot call into a box that is being destroyed.
    horz_.OnChange = nullptr;
    vert_.OnChange = nullptr;
}

// A single border is 2 pixels wide with Ctl3D and 1 without; bsNone has no border.
int TScrollBox::BorderSize() const { return borderStyle_ == bsSingle ? (Ctl3D() ? 2 : 1) : 0; }

void TScrollBox::SetBorderStyle(TBorderStyle v) {
    // Every value other than bsNone counts as bsSingle.
    v = v == bsNone ? bsNone : bsSingle;
    if (v == borderStyle_) return;
    borderStyle_ = v;
    // The border width changes the client area, so the children are aligned again.
    Realign();
    Invalidate();
}

void TScrollBox::Ctl3DChanged() {
    // The border width depends on Ctl3D, so the children are aligned again.
    Realign();
    TCustomControl::Ctl3DChanged();
}

TRect TScrollBox::ClientRect() const {
    const std::int64_t b = BorderSize();
    // Computed in 64 bits and floored at 0. Example: Width 185, border 2, vertical bar showing
    // gives 185 - 4 - 16 = 165.
    const std::int64_t w = Width() - 2 * b - (vert_.IsScrollBarVisible() ? kBarSize : 0);
    const std::int64_t h = Height() - 2 * b - (horz_.IsScrollBarVisible() ? kBarSize : 0);
    return {0, 0, SaturatedInt(std::max<std::int64_t>(0, w)), SaturatedInt(std::max<std::int64_t>(0, h))};
}

TPoint TScrollBox::ClientOrigin() const {
    const TPoint p = TCustomControl::ClientOrigin();
    // Client coordinates start inside the border.
    return {SaturatedInt(std::int64_t{p.x} + BorderSize()), SaturatedInt(std::int64_t{p.y} + BorderSize())};
}

void TScrollBox::AdjustClientRect(TRect& rect) const {
    // Children are placed in the client area itself, the border lying outside it; aligned
    // ones where the scrolled content puts them, as the bars' positions say.
    rect = rect.Offset(SaturatedInt(-std::int64_t{horz_.Position()}), SaturatedInt(-std::int64_t{vert_.Position()}));
}

TRect TScrollBox::BarRect(TScrollBarKind kind) const {
    const int b = BorderSize();
    const TRect client = ClientRect();
    // The vertical bar sits just right of the client area, inside the border. With border 2 and
    // client right 165, it spans x 167 to 183.
    if (kind == sbVertical)
        return vert_.IsScrollBarVisible() ? TRect{b + client.Right, b, b + client.Right + kBarSize, b + client.Bottom}
                                          : TRect{};
    // The horizontal bar sits just below the client area and is as wide as the client area.
    return horz_.IsScrollBarVisible() ? TRect{b, b + client.Bottom, b + client.Right, b + client.Bottom + kBarSize}
                                      : TRect{};
}

void TScrollBox::AlignControls(TRect rect) {
    TCustomControl::AlignControls(rect);
    // Once the children are aligned, their new extent sets the bars.
    UpdateScrollBars();
}

void TScrollBox::UpdateScrollBars() {
    // Setting a bar's page or range can change its position, and that reaches PositionChanged; the
    // flag stops it from coming back in here.
    if (updating_) return;
    updating_ = true;
    // The content's extent, measured from the unscrolled origin.
    int right = 0, bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (!c->Visible()) continue;
        right = std::max(right, SaturatedInt(std::int64_t{c->BoundsRect().Right} + horz_.Position()));
        bottom = std::max(bottom, SaturatedInt(std::int64_t{c->BoundsRect().Bottom} + vert_.Position()));
    }
    const std::int64_t b = BorderSize();
    const int fullW = SaturatedInt(std::max<std::int64_t>(0, Width() - 2 * b));
    const int fullH = SaturatedInt(std::max<std::int64_t>(0, Height() - 2 * b));
    // Order matters, because each bar takes room from the other. Example: fullH 100, content
    // bottom 90, content too wide. The vertical bar is not needed at first; the horizontal bar
    // shows; then 90 > 84 brings the vertical bar back.
    bool vShow = vert_.Visible() && bottom > fullH;
    const bool hShow = horz_.Visible() && right > fullW - (vShow ? kBarSize : 0);
    if (hShow && !vShow) vShow = vert_.Visible() && bottom > fullH - kBarSize;
    // A bar's page is the visible length along its axis, less the other bar when that one shows.
    vert_.SetPage(fullH - (hShow ? kBarSize : 0));
    horz_.SetPage(fullW - (vShow ? kBarSize : 0));
    vert_.SetRange(bottom);
    horz_.SetRange(right);
    updating_ = false;
    PushViewport();
    Invalidate();
}

void TScrollBox::PositionChanged(TControlScrollBar& bar, int oldPosition) {
    // Saturated, so an extreme difference cannot overflow.
    const int delta = SaturatedInt(std::int64_t{bar.Position()} - oldPosition);
    if (delta != 0) {
        // Scrolling moves the children; their extent from the origin stays the same.
        const bool was = updating_;
        updating_ = true;
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            if (bar.Kind() == sbVertical)
                c->SetBounds(c->Left(), SaturatedInt(std::int64_t{c->Top()} - delta), c->Width(), c->Height());
            else
                c->SetBounds(SaturatedInt(std::int64_t{c->Left()} - delta), c->Top(), c->Width(), c->Height());
        }
        updating_ = was;
    }
    // Recomputes the bars only when not already inside UpdateScrollBars.
    if (!updating_) UpdateScrollBars();
}

void TScrollBox::ScrollInView(TControl* control) {
    // Only the box's direct children are scrolled into view.
    if (!control || control->Parent() != this) return;
    const TRect client = ClientRect(), bounds = control->BoundsRect();
    // The addition is done in 64 bits and then saturated.
    auto by = [](TControlScrollBar& bar, std::int64_t delta) { bar.SetPosition(SaturatedInt(bar.Position() + delta)); };
    // A child above the top moves the position back by that much, for example by -20 for Top -20.
    // Otherwise a child past the bottom moves it forward: bottom 130 against client bottom 100
    // gives +30. The top edge wins when both sides stick out.
    if (bounds.Top < 0)
        by(vert_, bounds.Top);
    else if (bounds.Bottom > client.Bottom)
        by(vert_, std::int64_t{bounds.Bottom} - client.Bottom);
    // The same rule applies to the horizontal bar, with the left edge winning over the right.
    if (bounds.Left < 0)
        by(horz_, bounds.Left);
    else if (bounds.Right > client.Right)
        by(horz_, std::int64_t{bounds.Right} - client.Right);
}

void TScrollBox::HandleNeeded() {
    TCustomControl::HandleNeeded();
    // A new handle gets the current viewport.
    PushViewport();
}

void TScrollBox::PushViewport() {
    // Only a peer that implements IScrollBoxPeer is told about the viewport.
    if (auto* peer = dynamic_cast<IScrollBoxPeer*>(Peer())) {
        const int b = BorderSize();
        const TRect client = ClientRect();
        // The client rectangle, moved by the border into the control's coordinates.
        peer->SetViewport({b, b, b + client.Right, b + client.Bottom});
    }
}

void TScrollBox::BarParts(TControlScrollBar& bar, TRect& track, TRect& thumb) const {
    const TRect r = BarRect(bar.Kind());
    const bool vertical = bar.Kind() == sbVertical;
    const int length = vertical ? r.Height() : r.Width();
    // The track is the bar less the two arrow buttons, each kBarSize long.
    const int trackLength = std::max(0, length - 2 * kBarSize);
    // The thumb's length follows page/range and is kept between 8 and the track length. Its offset
    // follows position/maxPos. Range and maxPos are floored at 1 so the divisions never divide by
    // zero.
    const int range = std::max(1, bar.Range());
    const int thumbLength = std::min(trackLength, std::max(8, trackLength * bar.Page() / range));
    const int maxPos = std::max(1, bar.MaxPosition());
    // Example: a 200 pixel bar gives a 168 pixel track. Page 100 of range 400 gives a thumb of 42.
    // Position 150 of maxPos 300 gives (168-42)*150/300 = 63.
    const int offset = (trackLength - thumbLength) * bar.Position() / maxPos;
    if (vertical) {
        track = {r.Left, r.Top + kBarSize, r.Right, r.Bottom - kBarSize};
        thumb = {r.Left, track.Top + offset, r.Right, track.Top + offset + thumbLength};
    } else {
        track = {r.Left + kBarSize, r.Top, r.Right - kBarSize, r.Bottom};
        thumb = {track.Left + offset, r.Top, track.Left + offset + thumbLength, r.Bottom};
    }
}

void TScrollBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    for (TControlScrollBar* bar : {&vert_, &horz_}) {
        const TRect r = BarRect(bar->Kind());
        if (!(x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)) continue;
        TRect track, thumb;
        BarParts(*bar, track, thumb);
        const bool vertical = bar->Kind() == sbVertical;
        const int at = vertical ? y : x;
        const int trackStart = vertical ? track.Top : track.Left, trackEnd = vertical ? track.Bottom : track.Right;
        const int thumbStart = vertical ? thumb.Top : thumb.Left, thumbEnd = vertical ? thumb.Bottom : thumb.Right;
        // The arrow buttons move by Increment and the track on either side of the thumb moves by
        // Page. A press on the thumb starts a drag and keeps the grab point's distance from the
        // thumb's start.
        if (at < trackStart)
            bar->SetPosition(bar->Position() - bar->Increment());
        else if (at >= trackEnd)
            bar->SetPosition(bar->Position() + bar->Increment());
        else if (at < thumbStart)
            bar->SetPosition(bar->Position() - bar->Page());
        else if (at >= thumbEnd)
            bar->SetPosition(bar->Position() + bar->Page());
        else {
            dragging_ = bar;
            dragOffset_ = at - thumbStart;
        }
        // Only the first bar hit handles the press.
        return;
    }
}

void TScrollBox::MouseMove(TShiftState shift, int x, int y) {
    TCustomControl::MouseMove(shift, x, y);
    if (!dragging_) return;
    TRect track, thumb;
    BarParts(*dragging_, track, thumb);
    const bool vertical = dragging_->Kind() == sbVertical;
    // When the thumb fills the track, there is no room to drag, so nothing moves.
    const int free = vertical ? track.Height() - thumb.Height() : track.Width() - thumb.Width();
    if (free <= 0) return;
    const int offset = (vertical ? y - track.Top : x - track.Left) - dragOffset_;
    // Turns the thumb's offset back into a position: offset 63 of 126 free pixels, with
    // MaxPosition 300, gives 150.
    dragging_->SetPosition(offset * dragging_->MaxPosition() / free);
}

bool TScrollBox::MouseWheel(TShiftState shift, int deltaX, int deltaY, int linesPerNotch) {
    // A horizontal wheel turn, or Shift with a vertical one, scrolls the horizontal bar.
    const bool horizontal = deltaX != 0 || shift.Contains(ssShift);
    const int delta = deltaX != 0 ? deltaX : deltaY;
    TControlScrollBar& bar = horizontal ? horz_ : vert_;
    if (delta == 0 || !bar.IsScrollBarVisible()) return false;
    // Each direction keeps its own step state.
    const int lines = (horizontal ? horzWheel_ : vertWheel_).Take(delta, linesPerNotch);
    // A positive turn scrolls back: 3 lines at Increment 8 lower the position by 24.
    bar.SetPosition(SaturatedInt(bar.Position() - std::int64_t{lines} * bar.Increment()));
    return true;
}

void TScrollBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Any button release ends a thumb drag.
    dragging_ = nullptr;
    TCustomControl::MouseUp(button, shift, x, y);
}

namespace {
// A small filled triangle pointing in the direction given (0 up, 1 down, 2 left, 3 right).
void Arrow(TCanvas& c, const TRect& r, int direction, TColor color) {
    c.Pen.SetColor(color);
    // Four lines of 1, 3, 5 and 7 pixels around the centre. The shortest is drawn at the tip, so
    // the triangle points the given way.
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    for (int i = 0; i < 4; ++i) {
        switch (direction) {
            case 0:
                c.MoveTo(cx - i, cy - 2 + i);
                c.LineTo(cx + i + 1, cy - 2 + i);
                break;
            case 1:
                c.MoveTo(cx - i, cy + 1 - i);
                c.LineTo(cx + i + 1, cy + 1 - i);
                break;
            case 2:
                c.MoveTo(cx - 2 + i, cy - i);
                c.LineTo(cx - 2 + i, cy + i + 1);
                break;
            default:
                c.MoveTo(cx + 1 - i, cy - i);
                c.LineTo(cx + 1 - i, cy + i + 1);
                break;
        }
    }
}

// Draws an arrow button or a thumb. A flat one gets a single shadow frame; otherwise two Frame3D
// calls are made in turn: face against dark shadow, then highlight against shadow.
void Button(TCanvas& c, TRect r, bool flat) {
    c.Brush.SetColor(clBtnFace);
    c.FillRect(r);
    if (flat) {
        c.Frame3D(r, clBtnShadow, clBtnShadow, 1);
    } else {
        c.Frame3D(r, clBtnFace, cl3DDkShadow, 1);
        c.Frame3D(r, clBtnHighlight, clBtnShadow, 1);
    }
}
}  // namespace

void TScrollBox::PaintBar(TCanvas& c, TControlScrollBar& bar) {
    const TRect r = BarRect(bar.Kind());
    // A bar that does not show has an empty rectangle and is not painted.
    if (r.Width() <= 0 || r.Height() <= 0) return;
    // Every style other than ssRegular is drawn flat.
    const bool flat = bar.Style() != ssRegular;
    TRect track, thumb;
    BarParts(bar, track, thumb);
    c.Brush.SetColor(flat ? clBtnFace : clBtnHighlight);
    c.FillRect(track);
    const bool vertical = bar.Kind() == sbVertical;
    // The arrow buttons fill the space between the bar's ends and the track's ends.
    const TRect first = vertical ? TRect{r.Left, r.Top, r.Right, track.Top}
                                 : TRect{r.Left, r.Top, track.Left, r.Bottom};
    const TRect last = vertical ? TRect{r.Left, track.Bottom, r.Right, r.Bottom}
                                : TRect{track.Right, r.Top, r.Right, r.Bottom};
    Button(c, first, flat);
    Button(c, last, flat);
    Arrow(c, first, vertical ? 0 : 2, clBtnText);
    Arrow(c, last, vertical ? 1 : 3, clBtnText);
    // The thumb is drawn only while there is something to scroll, that is, while the page is
    // smaller than the range.
    if (bar.Page() < bar.Range() && thumb.Width() > 0 && thumb.Height() > 0) Button(c, thumb, flat);
}

void TScrollBox::Paint() {
    TCanvas& c = *Canvas();
    TRect frame{0, 0, Width(), Height()};
    if (borderStyle_ == bsSingle) {
        if (Ctl3D()) {
            c.Frame3D(frame, clBtnShadow, clBtnHighlight, 1);
            c.Frame3D(frame, cl3DDkShadow, clBtnFace, 1);
        } else {
            c.Frame3D(frame, clWindowFrame, clWindowFrame, 1);
        }
    }
    c.Brush.SetColor(Color());
    c.FillRect(frame);
    PaintBar(c, vert_);
    PaintBar(c, horz_);
    const TRect v = BarRect(sbVertical), h = BarRect(sbHorizontal);
    // Where both bars show, the corner between them is filled with the button face colour.
    if (v.Width() > 0 && h.Width() > 0) {
        c.Brush.SetColor(clBtnFace);
        c.FillRect({v.Left, h.Top, v.Right, h.Bottom});
    }
}

TAccessibleInfo TScrollBox::AccessibleInfo() const {
    // A scrolling pane: its children, then the bars that show, each with its position.
    TAccessibleInfo info = TCustomControl::AccessibleInfo();
    info.Role = arPane;  // Qt has no scroll pane of its own: a pane whose children include its bars
    for (const TControlScrollBar* bar : {&vert_, &horz_}) {
        const TRect r = BarRect(bar->Kind());
        if (r.Width() <= 0 || r.Height() <= 0) continue;
        TAccessibleItem& item = info.Items.emplace_back();
        item.Role = arScrollBar;
        item.Name = bar->Kind() == sbVertical ? "Vertical" : "Horizontal";
        item.Bounds = r;
        // The value runs from 0 to the bar's MaxPosition, at its current position.
        item.Value = TAccessibleValue{0, bar->MaxPosition(), bar->Position()};
    }
    return info;
}
