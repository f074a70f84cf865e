#pragma once
// A list of strings, one row each, painted by the platform: rows exactly ItemHeight
// pixels high (or measured per row), drawn by the list or by its owner.
#include "platform/core/classes/Strings.h"
#include "platform/core/kernel/BorderStyle.h"
#include "platform/core/kernel/CustomControl.h"
#include "platform/core/kernel/WheelSteps.h"
#include "platform/core/rtl/Set.h"

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
const TIdentMap& ListBoxStyleIdents();
enum TOwnerDrawStateFlag { odSelected, odGrayed, odDisabled, odChecked, odFocused };
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;

using TDrawItemEvent = TEvent<TWinControl*, int, TRect, TOwnerDrawState>;
using TMeasureItemEvent = TEvent<TWinControl*, int, int&>;

class TListBox : public TCustomControl {
public:
    explicit TListBox(TComponent* owner);
    ~TListBox() override;
    DECLARE_CLASS_INFO

    TStrings* Items() { return &items_; }
    void SetItems(TStrings* v) { items_.Assign(*v); }
    // -1: no item selected, also for an index outside the items.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int v);
    // Rows are exactly this high, whatever the font (owner-drawn variable rows measure).
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int v);
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool v) { items_.SetSorted(v); }
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle v);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    // The first row shown.
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int v);

    // Where the rows lie: the control less its border. Points and rows below are in the
    // control's own coordinates, border included.
    TRect RowsRect() const;
    // The item under a point. existing: -1 where there is no item;
    // otherwise Count below the last one.
    int ItemAtPos(TPoint pos, bool existing) const;
    // The row of an item (empty when it is scrolled out above).
    TRect ItemRect(int index) const;
    // Rows that fit entirely from TopIndex on (at least one).
    int PageRows() const;
    // The highest TopIndex that leaves no empty space below the last row.
    int LastTopIndex() const;

    void SetBounds(int left, int top, int width, int height) override;
    TAccessibleInfo AccessibleInfo() const override;

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

protected:
    void Paint() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    // Scrolls the rows, not the selection; a list whose rows all show passes the turn on.
    bool MouseWheel(TShiftState shift, int deltaX, int deltaY, int linesPerNotch) override;
    void AdjustClientRect(TRect& rect) const override;
    void Loaded() override;
    void Ctl3DChanged() override;

private:
    int RowHeight(int index) const;
    void ItemsChanged();
    void MakeVisible(int index);
    void Select(int index);
    int BorderSize() const;

    TStrings items_;
    int itemIndex_ = -1;
    int itemHeight_ = 13;
    int topIndex_ = 0;
    TListBoxStyle style_ = lbStandard;
    TBorderStyle borderStyle_ = bsSingle;
    TWheelSteps wheel_;
};
