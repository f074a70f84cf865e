/*
 * Implements the scroll bar's published properties and setters. Each setter stores or clamps its
 * value, keeps Position within 0 .. MaxPosition, and reports through Changed, which calls OnChange
 * with the position held before the change.
 */
#include "platform/core/kernel/ControlScrollBar.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"

const TIdentMap& ScrollBarStyleIdents() {
    static const TIdentMap map{{{"ssRegular", ssRegular}, {"ssFlat", ssFlat}, {"ssHotTrack", ssHotTrack}}};
    return map;
}

const TClassInfo& TControlScrollBar::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TControlScrollBar>(
        "TControlScrollBar", TPersistent::StaticClass(), [](TClassBuilder<TControlScrollBar>& c) {
            // The defaults given here match the fields' initial values: Increment 8, Position and
            // Range 0, Style ssRegular, Visible true.
            c.Ord("Increment", &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement, 8)
                .Ord("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition, 0)
                .Ord("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange, 0)
                .Enum("Style", &TControlScrollBar::Style, &TControlScrollBar::SetStyle, ScrollBarStyleIdents(),
                      ssRegular)
                .Ord("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible, true);
        });
    return info;
}

void TControlScrollBar::SetVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    Changed(position_);
}

void TControlScrollBar::SetStyle(TScrollBarStyle v) {
    if (v == style_) return;
    style_ = v;
    Changed(position_);
}

// SetRange reports every call, even when the position does not move. SetPosition and SetPage
// report only when the position moves. Example: with Range 500, Page 200 and Position 250, setting
// Range to 300 gives MaxPosition 100, Position clamps to 100, and OnChange receives 250.
void TControlScrollBar::SetRange(int v) {
    const int old = position_;
    range_ = std::max(0, v);
    position_ = std::clamp(position_, 0, MaxPosition());
    Changed(old);
}

void TControlScrollBar::SetPosition(int v) {
    const int old = position_;
    position_ = std::clamp(v, 0, MaxPosition());
    if (position_ != old) Changed(old);
}

// A larger page lowers MaxPosition, so the position may be clamped down; OnChange runs only if it
// moved.
void TControlScrollBar::SetPage(int v) {
    const int old = position_;
    page_ = std::max(0, v);
    position_ = std::clamp(position_, 0, MaxPosition());
    if (position_ != old) Changed(old);
}

void TControlScrollBar::Changed(int oldPosition) {
    if (OnChange) OnChange(oldPosition);
}
