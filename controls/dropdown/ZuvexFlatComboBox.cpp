#include "controls/dropdown/ZuvexFlatComboBox.h"

#include <algorithm>

#include "controls/flat/FreeInner.h"
#include "platform/core/classes/ClassRegistry.h"

const TClassInfo& TZuvexFlatComboBox::StaticClass() {
    using T = TZuvexFlatComboBox;
    static const TClassInfo info = MakeClassInfo<T>(
        "TZuvexFlatComboBox", TZuvexFlatComboForm::StaticClass(), [](TClassBuilder<T>& c) {
            // ComboBoxColor declares 0 as its stored default, whatever the list starts with.
            c.Obj("Items", &T::GetItems)
                .Ord("DropDownCount", &T::GetDropDownCount, &T::SetDropDownCount, 8)
                .Ord("ItemHeight", &T::GetItemHeight, &T::SetItemHeight, 13)
                .Ord("Sorted", &T::GetSorted, &T::SetSorted, false)
                .Enum("Style", &T::GetStyle, &T::SetStyle, ListBoxStyleIdents(), lbStandard)
                .Ord("ComboBoxColor", &T::GetComboBoxColor, &T::SetComboBoxColor, 0, &ColorIdents())
                .Str("ComboBoxHint", &T::GetComboBoxHint, &T::SetComboBoxHint)
                .Obj("ComboBoxFont", &T::GetComboBoxFont)
                .Ord("ComboBoxHotTrack", &T::GetComboBoxHotTrack, &T::SetComboBoxHotTrack, true)
                .Event("OnButtonDown", &T::OnButtonDown, &T::OnButtonDown)
                .Event("OnMeasureItem", &T::OnMeasureItem, &T::OnMeasureItem)
                .Event("OnDrawItem", &T::OnDrawItem, &T::OnDrawItem)
                .Event("OnComboBoxClick", &T::OnComboBoxClick, &T::OnComboBoxClick)
                .Event("OnComboBoxMouseMove", &T::OnComboBoxMouseMove, &T::OnComboBoxMouseMove)
                .Event("OnComboBoxMouseDown", &T::OnComboBoxMouseDown, &T::OnComboBoxMouseDown)
                .Event("OnComboBoxMouseUp", &T::OnComboBoxMouseUp, &T::OnComboBoxMouseUp)
                .Event("OnComboBoxKeyDown", &T::OnComboBoxKeyDown, &T::OnComboBoxKeyDown)
                .Event("OnKeyDown", &T::OnKeyDown, &T::OnKeyDown)
                .Event("OnChange", &T::OnChange, &T::OnChange);
        });
    return info;
}

TZuvexFlatComboBox::TZuvexFlatComboBox(TComponent* Owner) : TZuvexFlatComboForm(Owner) {
    FListBox = new TListBox(this);
    FScrollBox = new TScrollBox(this);
    TZuvexFlatEdit::OnKeyDown = TKeyEvent(this, &TZuvexFlatComboBox::MyKeyDown);
    TZuvexFlatComboForm::OnButtonDown = TNotifyEvent(this, &TZuvexFlatComboBox::MyButtonDown);
    TZuvexFlatEdit::OnChange = TNotifyEvent(this, &TZuvexFlatComboBox::MyChange);
    FTopIndex = 0;
    FKeyScrolled = false;
    FDropDownCount = 8;
    FComboBoxHotTrack = true;
    FListForm = new TComboForm(this);
    SetComboForm(FListForm);

    FListForm->InsertControl(FScrollBox);
    FScrollBox->SetAlign(alClient);
    FScrollBox->SetCtl3D(false);
    FScrollBox->SetBorderStyle(bsNone);
    FScrollBox->HorzScrollBar()->SetVisible(false);
    FScrollBox->VertScrollBar()->SetStyle(ssFlat);

    FScrollBox->InsertControl(FListBox);
    FListBox->SetAlign(alTop);
    FListBox->SetCtl3D(false);
    FListBox->SetBorderStyle(bsNone);
    FListBox->OnMeasureItem = TMeasureItemEvent(this, &TZuvexFlatComboBox::MyMeasureItem);
    FListBox->OnClick = TNotifyEvent(this, &TZuvexFlatComboBox::MyComboBoxClick);
    FListBox->OnDrawItem = TDrawItemEvent(this, &TZuvexFlatComboBox::MyDrawItem);
    FListBox->OnMouseMove = TMouseMoveEvent(this, &TZuvexFlatComboBox::MyComboBoxMouseMove);
    FListBox->OnMouseDown = TMouseEvent(this, &TZuvexFlatComboBox::MyComboBoxMouseDown);
    FListBox->OnMouseUp = TMouseEvent(this, &TZuvexFlatComboBox::MyComboBoxMouseUp);
    FListBox->OnKeyDown = TKeyEvent(this, &TZuvexFlatComboBox::MyComboBoxKeyDown);
}

// Innermost first, so that no parent takes down a child that is deleted afterwards.
TZuvexFlatComboBox::~TZuvexFlatComboBox() {
    FreeInner(FListBox);
    FreeInner(FScrollBox);
    FreeInner(FListForm);
}

// A negative DropDownCount counts as 0: the window shows only its frame.
void TZuvexFlatComboBox::SetDropDownHeight() {
    const int itemHeight = FListBox->ItemHeight();
    FListForm->SetClientHeight(itemHeight * std::max(0, FDropDownCount));
    FListBox->SetHeight(FListBox->Items()->Count() * itemHeight);
    if (FListForm->ClientHeight() > FListBox->Height()) FListForm->SetClientHeight(FListBox->Height());
    // The list never scrolls itself: the scroll box's lines, by the bar's arrows or the
    // wheel, are its rows.
    FScrollBox->VertScrollBar()->SetIncrement(itemHeight);
}

// Runs first in every ComboFormShow. The list opens where it was left: its selection,
// scroll position and FTopIndex stay from the last time, even when the edit's keys have
// moved the selection out of the rows it shows.
void TZuvexFlatComboBox::MyButtonDown(TObject*) {
    SetDropDownHeight();
    if (OnButtonDown) OnButtonDown(this);
}

void TZuvexFlatComboBox::MyChange(TObject*) {
    if (OnChange) OnChange(this);
}

void TZuvexFlatComboBox::TakeItem() {
    SetText((*FListBox->Items())[FListBox->ItemIndex()]);
    if (OnChange) OnChange(this);
}

void TZuvexFlatComboBox::SelectItem(int Index) {
    FListBox->SetItemIndex(Index);
    TakeItem();
}

void TZuvexFlatComboBox::SetItemIndex(int Index) {
    FListBox->SetItemIndex(Index);
    if (FListBox->ItemIndex() >= 0) TakeItem();
}

void TZuvexFlatComboBox::MyKeyDown(TObject*, Word& Key, TShiftState Shift) {
    const int index = FListBox->ItemIndex();
    const int count = FListBox->Items()->Count();
    switch (Key) {
        case VK_UP:
            if (Shift.Contains(ssAlt))
                ComboFormShow();
            else if (index > 0)
                SelectItem(index - 1);
            break;
        case VK_DOWN:
            if (Shift.Contains(ssAlt))
                ComboFormShow();
            else if (index + 1 < count)
                SelectItem(index + 1);
            break;
        case VK_HOME:
        case VK_PRIOR:
            if (count > 0 && index != 0) SelectItem(0);
            break;
        case VK_END:
        case VK_NEXT:
            if (count > 0 && index != count - 1) SelectItem(count - 1);
            break;
        default: break;
    }
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

// Runs before the list moves its selection, with the index from before the move; keeps
// the scroll position in step with that move, one row at a time or to an end. FTopIndex
// follows only these keys: after the scroll bar or the wheel has moved the list, the keys
// go on from the old value, and the scroll position moves by their rows from where it is.
void TZuvexFlatComboBox::MyComboBoxKeyDown(TObject*, Word& Key, TShiftState Shift) {
    const int index = FListBox->ItemIndex();
    const int count = FListBox->Items()->Count();
    const int itemHeight = FListBox->ItemHeight();
    TControlScrollBar* bar = FScrollBox->VertScrollBar();
    int shift = 0;
    switch (Key) {
        case VK_RETURN:
        case VK_SPACE:
            if (index >= 0) TakeItem();
            ComboFormHide();
            return;
        case VK_ESCAPE: ComboFormHide(); return;
        case VK_HOME:
        case VK_PRIOR:
            shift = -count;
            FTopIndex = 0;
            break;
        case VK_END:
        case VK_NEXT:
            shift = count;
            FTopIndex = count - FDropDownCount;  // negative when all items fit
            break;
        case VK_UP:
            if (index - 1 < FTopIndex) {
                shift = -1;
                if (FTopIndex > 0) FTopIndex = index - 1;
            }
            break;
        case VK_DOWN:
            if (index > FTopIndex + FDropDownCount - 2) {
                shift = 1;
                if (count > FTopIndex + FDropDownCount) FTopIndex = index - FDropDownCount + 2;
            }
            break;
        default: break;
    }
    if (shift != 0) {
        FKeyScrolled = true;
        bar->SetPosition(bar->Position() + shift * itemHeight);
    }
    if (OnComboBoxKeyDown) OnComboBoxKeyDown(this, Key, Shift);
}

// After a key scroll the list moved under a resting pointer: that one move keeps the
// selection the keys made.
void TZuvexFlatComboBox::MyComboBoxMouseMove(TObject*, TShiftState Shift, int X, int Y) {
    if (FKeyScrolled || !FComboBoxHotTrack)
        FKeyScrolled = false;
    else
        FListBox->SetItemIndex(FListBox->ItemAtPos({X, Y}, true));
    if (OnComboBoxMouseMove) OnComboBoxMouseMove(FListBox, Shift, X, Y);
}

void TZuvexFlatComboBox::MyComboBoxMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (OnComboBoxMouseDown) OnComboBoxMouseDown(this, Button, Shift, X, Y);
}

void TZuvexFlatComboBox::MyComboBoxMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (Button == mbLeft) {
        if (FListBox->ItemIndex() >= 0) TakeItem();
        ComboFormHide();
    }
    if (OnComboBoxMouseUp) OnComboBoxMouseUp(this, Button, Shift, X, Y);
}

void TZuvexFlatComboBox::MyComboBoxClick(TObject*) {
    if (OnComboBoxClick) OnComboBoxClick(FListBox);
}

void TZuvexFlatComboBox::MyMeasureItem(TWinControl* Control, int Index, int& Height) {
    if (OnMeasureItem) OnMeasureItem(Control, Index, Height);
}

void TZuvexFlatComboBox::MyDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State) {
    if (OnDrawItem) OnDrawItem(Control, Index, Rect, State);
}

namespace Zuvexflatcombobox {
void Register() { RegisterComponents("Zuvex", {&TZuvexFlatComboBox::StaticClass()}); }
}
