#pragma once
// The scroll bar of a scrolling control (a scroll box, a form): published as a nested
// object of its control, which tells it the client extent and follows its position.
#include <functional>

#include "platform/core/classes/ClassInfo.h"

enum TScrollBarKind { sbHorizontal, sbVertical };
enum TScrollBarStyle { ssRegular, ssFlat, ssHotTrack };
const TIdentMap& ScrollBarStyleIdents();

class TControlScrollBar : public TPersistent {
public:
    explicit TControlScrollBar(TScrollBarKind kind) : kind_(kind) {}
    DECLARE_CLASS_INFO

    TScrollBarKind Kind() const { return kind_; }
    // Visible: the bar may show; it shows only while the content is longer than the page.
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    TScrollBarStyle Style() const { return style_; }
    void SetStyle(TScrollBarStyle v);
    // Range: the extent of the content in pixels (the control sets it from its children).
    int Range() const { return range_; }
    void SetRange(int v);
    // Position: the content's offset, clamped to 0 .. Range - Page.
    int Position() const { return position_; }
    void SetPosition(int v);
    int Increment() const { return increment_; }
    void SetIncrement(int v) { increment_ = v > 0 ? v : 1; }
    // The client extent along the bar, set by the control.
    int Page() const { return page_; }
    void SetPage(int v);
    bool IsScrollBarVisible() const { return visible_ && range_ > page_; }
    int MaxPosition() const { return range_ > page_ ? range_ - page_ : 0; }

    // Run after any change, with the position before it.
    std::function<void(int oldPosition)> OnChange;

private:
    void Changed(int oldPosition);

    TScrollBarKind kind_;
    bool visible_ = true;
    TScrollBarStyle style_ = ssRegular;
    int range_ = 0;
    int position_ = 0;
    int increment_ = 8;
    int page_ = 0;
};
