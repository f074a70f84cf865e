/*
 * A list box painted entirely by the platform. Rows are laid out from topIndex_ downward inside
 * the border, each ItemHeight high or, for lbOwnerDrawVariable, whatever OnMeasureItem returns.
 * ItemRect, ItemAtPos, PageRows, LastTopIndex, MakeVisible and Paint all walk the rows through
 * RowHeight, so they agree on where each row lies. itemIndex_ and topIndex_ are brought back into
 * range when the items change, after loading and on resize. Keys and clicks move the selection,
 * while the wheel moves only the scroll position.
 */
#include "platform/core/stdctrls/ListBox.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Saturated.h"

const TIdentMap& ListBoxStyleIdents() {
    static const TIdentMap map{{{"lbStandard", lbStandard},
                                {"lbOwnerDrawFixed", lbOwnerDrawFixed},
                                {"lbOwnerDrawVariable", lbOwnerDrawVariable}}};
    return map;
}

const TClassInfo& TListBox::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TListBox>(
        "TListBox", TCustomControl::StaticClass(), [](TClassBuilder<TListBox>& c) {
            c.Enum("BorderStyle", &TListBox::BorderStyle, &TListBox::SetBorderStyle, BorderStyleIdents(), bsSingle)
                .Ord("ItemHeight", &TListBox::ItemHeight, &TListBox::SetItemHeight, 13)
                .Ord("ItemIndex", &TListBox::ItemIndex, &TListBox::SetItemIndex, -1)
                .Obj("Items", [](TListBox* o) { return o->Items(); })
                .Ord("Sorted", &TListBox::Sorted, &TListBox::SetSorted, false)
                .Enum("Style", &TListBox::Style, &TListBox::SetStyle, ListBoxStyleIdents(), lbStandard)
                .Ord("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true)
                .Event("OnDrawItem", &TListBox::OnDrawItem, &TListBox::OnDrawItem)
                .Event("OnMeasureItem", &TListBox::OnMeasureItem, &TListBox::OnMeasureItem);
            PublishKeyEvents(c);
        });
    return info;
}

TListBox::TListBox(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    // Every change to the items reaches ItemsChanged through this hook.
    items_.OnChange = [this] { ItemsChanged(); };
}

// Clears the hook before items_ is destroyed, so it no longer calls back into this list.
TListBox::~TListBox() { items_.OnChange = nullptr; }

// Two pixels for a 3-D single border, one for a flat one and none without a border, the same
// widths Paint draws.
int TListBox::BorderSize() const { return borderStyle_ == bsSingle ? (Ctl3D() ? 2 : 1) : 0; }

TRect TListBox::RowsRect() const {
    const int b = BorderSize();
    return TRect{0, 0, Width(), Height()}.Deflated(b);
}

void TListBox::AdjustClientRect(TRect& rect) const {
    const int b = BorderSize();
    rect = rect.Deflated(b);
}

void TListBox::SetItemIndex(int v) {
    if (Loading()) {
        // Stored unchecked here; Loaded clamps it once the items are in.
        itemIndex_ = v;  // the items may follow in the file
        return;
    }
    // An empty list turns every index into -1.
    if (v < -1 || v >= items_.Count()) v = -1;  // as a native list: no item there, no selection
    if (v == itemIndex_) return;
    itemIndex_ = v;
    // Scrolls the new row into view before repainting.
    if (v >= 0) MakeVisible(v);
    Invalidate();
}

void TListBox::SetBounds(int left, int top, int width, int height) {
    TCustomControl::SetBounds(left, top, width, height);
    // Made taller, the list shows the rows above its top row rather than empty space.
    const int rows = RowsRect().Height();
    auto fromTop = [this](int first) {
        int used = 0;
        for (int i = first; i < items_.Count(); ++i) used += RowHeight(i);
        return used;
    };
    int first = topIndex_;
    while (first > 0 && fromTop(first - 1) <= rows) --first;
    if (first != topIndex_) SetTopIndex(first);
}

void TListBox::SetItemHeight(int v) {
    // Zero and negative heights are ignored.
    if (v <= 0 || v == itemHeight_) return;
    itemHeight_ = v;
    Invalidate();
}

void TListBox::SetStyle(TListBoxStyle v) {
    if (v == style_) return;
    style_ = v;
    Invalidate();
}

void TListBox::SetBorderStyle(TBorderStyle v) {
    // Any style other than bsNone is treated as bsSingle; the border width changes, so the client
    // rect is realigned.
    v = v == bsNone ? bsNone : bsSingle;
    if (v == borderStyle_) return;
    borderStyle_ = v;
    Realign();
    Invalidate();
}

void TListBox::Ctl3DChanged() {
    // The 3-D setting changes the border width, so the client rect is realigned.
    Realign();
    TCustomControl::Ctl3DChanged();
}

void TListBox::SetTopIndex(int v) {
    // Held between 0 and the last item; an empty list gives 0.
    v = std::clamp(v, 0, std::max(0, items_.Count() - 1));
    if (v == topIndex_) return;
    topIndex_ = v;
    Invalidate();
}

void TListBox::ItemsChanged() {
    if (Loading()) return;
    // A selection past the end moves to the last item, or to -1 when the list is now empty.
    if (itemIndex_ >= items_.Count()) itemIndex_ = items_.Count() - 1;
    if (topIndex_ >= items_.Count()) topIndex_ = std::max(0, items_.Count() - 1);
    Invalidate();
}

void TListBox::Loaded() {
    TCustomControl::Loaded();
    // An index read before its items is clamped to -1 through Count-1.
    itemIndex_ = std::clamp(itemIndex_, -1, items_.Count() - 1);
}

int TListBox::RowHeight(int index) const {
    if (style_ != lbOwnerDrawVariable) return itemHeight_;
    int height = itemHeight_;
    // The handler starts from ItemHeight and may change the height; const_cast is there because
    // the event takes a non-const control.
    if (OnMeasureItem) OnMeasureItem(const_cast<TListBox*>(this), index, height);
    return height;
}

TRect TListBox::ItemRect(int index) const {
    const TRect client = RowsRect();
    // Rows above the top row, and negative indexes, get an empty rectangle; rows below the visible
    // area still get one, lying past the bottom.
    if (index < topIndex_ || index < 0) return {};
    int top = client.Top;
    for (int i = topIndex_; i < index; ++i) top += RowHeight(i);
    return {client.Left, top, client.Right, top + RowHeight(index)};
}

int TListBox::ItemAtPos(TPoint pos, bool existing) const {
    const TRect client = RowsRect();
    if (pos.x >= client.Left && pos.x < client.Right && pos.y >= client.Top && pos.y < client.Bottom) {
        int top = client.Top;
        // Stops at the first row that starts below the area, so a point below the last row falls
        // through to the not-found result.
        for (int i = topIndex_; i < items_.Count() && top < client.Bottom; ++i) {
            const int bottom = top + RowHeight(i);
            if (pos.y < bottom) return i;
            top = bottom;
        }
    }
    return existing ? -1 : items_.Count();
}

int TListBox::PageRows() const {
    const int height = RowsRect().Height();
    int rows = 0;
    // Counts only rows that fit completely, so a partly shown last row is left out.
    for (int i = topIndex_, used = 0; i < items_.Count(); ++i) {
        used += RowHeight(i);
        if (used > height) break;
        ++rows;
    }
    return std::max(1, rows);
}

int TListBox::LastTopIndex() const {
    const int height = RowsRect().Height();
    int first = items_.Count(), used = 0;
    while (first > 0 && used + RowHeight(first - 1) <= height) used += RowHeight(--first);
    return std::min(first, std::max(0, items_.Count() - 1));  // a row taller than the list still shows
}

bool TListBox::MouseWheel(TShiftState, int, int deltaY, int linesPerNotch) {
    const int last = LastTopIndex();
    if (deltaY == 0 || (last == 0 && topIndex_ == 0)) return false;
    // Subtracting the steps from topIndex_ makes a positive delta scroll toward the first row, and
    // the result is held between 0 and LastTopIndex.
    SetTopIndex(std::clamp(topIndex_ - wheel_.Take(deltaY, linesPerNotch), 0, last));
    return true;
}

void TListBox::MakeVisible(int index) {
    // A row above the current top becomes the new top row; the caller repaints.
    if (index < topIndex_) {
        topIndex_ = index;
        return;
    }
    // Scroll down until the row's bottom lies inside the client area.
    const int height = RowsRect().Height();
    auto bottomOf = [&] {
        int used = 0;
        for (int i = topIndex_; i <= index; ++i) used += RowHeight(i);
        return used;
    };
    while (topIndex_ < index && bottomOf() > height) ++topIndex_;
}

void TListBox::Select(int index) {
    // An empty list ignores the move, and Click fires only when the selection really changes.
    if (items_.Count() == 0) return;
    index = std::clamp(index, 0, items_.Count() - 1);
    if (index == itemIndex_) return;
    SetItemIndex(index);
    Click();
}

void TListBox::KeyDown(Word& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);  // OnKeyDown first: a handler may take the key
    if (items_.Count() == 0) return;
    const int current = itemIndex_;
    switch (key) {
        // With no selection, Up selects the first item, and Down also gives 0 from -1.
        case VK_UP: Select(current < 0 ? 0 : current - 1); break;
        case VK_DOWN: Select(current + 1); break;
        case VK_HOME: Select(0); break;
        case VK_END: Select(items_.Count() - 1); break;
        // The page keys move by one row less than a page, so one row stays in sight; with a single
        // row per page they move by one.
        case VK_PRIOR: Select(current - (PageRows() - 1 > 0 ? PageRows() - 1 : 1)); break;
        case VK_NEXT: Select(current + (PageRows() - 1 > 0 ? PageRows() - 1 : 1)); break;
        default: return;
    }
}

void TListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft) {
        // The left button focuses the list and selects the row under the pointer, while a point
        // below the last row leaves the selection alone. This method goes through SetItemIndex
        // instead of Select, so it calls no Click itself.
        if (CanFocus() && !Focused()) SetFocus();
        const int index = ItemAtPos({x, y}, true);
        if (index >= 0) SetItemIndex(index);
    }
    TCustomControl::MouseDown(button, shift, x, y);
}

void TListBox::Paint() {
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
    const TRect client = RowsRect();
    c.Brush.SetColor(Color());
    c.FillRect(client);
    int top = client.Top;
    for (int i = topIndex_; i < items_.Count() && top < client.Bottom; ++i) {
        const TRect row{client.Left, top, client.Right, top + RowHeight(i)};
        top = row.Bottom;
        TOwnerDrawState state;
        if (i == itemIndex_) state.Include(odSelected);
        if (i == itemIndex_ && Focused()) state.Include(odFocused);
        if (!Enabled()) state.Include(odDisabled);
        // Font and brush are reset for each row, so changes made while drawing one row do not
        // carry over to the next.
        c.Font.Assign(*Font());
        c.Brush.SetColor(state.Contains(odSelected) ? clHighlight : Color());
        if (state.Contains(odSelected)) c.Font.SetColor(clHighlightText);
        // Owner-draw styles with a handler leave the whole row, background included, to that
        // handler; without a handler they are drawn as standard rows.
        if (style_ != lbStandard && OnDrawItem) {
            OnDrawItem(this, i, row, state);
            continue;
        }
        c.FillRect(row);
        if (!Enabled()) c.Font.SetColor(clGrayText);
        // The text is inset 2 pixels and centred on one line, and '&' prints as itself.
        TRect text{row.Left + 2, row.Top, row.Right, row.Bottom};
        c.DrawText(items_[i], text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

TAccessibleInfo TListBox::AccessibleInfo() const {
    // A list with a row item per string: its text, whether it is the chosen one, and where
    // it shows (nowhere while scrolled out).
    TAccessibleInfo info = TCustomControl::AccessibleInfo();
    info.Role = arList;
    info.Selectable = true;
    const TRect rows = RowsRect();
    for (int i = 0; i < items_.Count(); ++i) {
        TAccessibleItem& row = info.Items.emplace_back();
        row.Role = arListItem;
        row.Name = items_[i];
        row.Selected = i == itemIndex_;
        row.Bounds = ItemRect(i);
        // Rows lying wholly outside the row area report empty bounds; rows above the top row
        // already come back empty from ItemRect.
        if (row.Bounds.Top >= rows.Bottom || row.Bounds.Bottom <= rows.Top) row.Bounds = {};
    }
    return info;
}
