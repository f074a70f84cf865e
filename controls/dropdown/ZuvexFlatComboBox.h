#pragma once
// A flat combo box: the flat drop-down edit with a list of strings on its own drop-down
// window. The open list shows at most DropDownCount rows and scrolls with a flat bar;
// a click or Enter puts an item's text into the edit. In the closed edit the arrow keys,
// Home, End, Page Up and Page Down step through the items, Alt+Up or Alt+Down opens it.
#include "controls/dropdown/ComboFormUnit.h"
#include "controls/dropdown/ZuvexFlatComboForm.h"
#include "platform/core/stdctrls/ListBox.h"
#include "platform/core/stdctrls/ScrollBox.h"

class TZuvexFlatComboBox : public TZuvexFlatComboForm {
public:
    explicit TZuvexFlatComboBox(TComponent* Owner);
    ~TZuvexFlatComboBox() override;
    DECLARE_CLASS_INFO

    TStrings* GetItems() const { return FListBox->Items(); }
    void SetItems(TStrings* Value) { FListBox->SetItems(Value); }
    int GetDropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value) { FDropDownCount = Value; }
    int GetItemHeight() const { return FListBox->ItemHeight(); }
    void SetItemHeight(int Value) { FListBox->SetItemHeight(Value); }
    bool GetSorted() const { return FListBox->Sorted(); }
    void SetSorted(bool Value) { FListBox->SetSorted(Value); }
    TListBoxStyle GetStyle() const { return FListBox->Style(); }
    void SetStyle(TListBoxStyle Value) { FListBox->SetStyle(Value); }
    TColor GetComboBoxColor() const { return FListBox->Color(); }
    void SetComboBoxColor(TColor Value) { FListBox->SetColor(Value); }
    std::string GetComboBoxHint() const { return FListBox->Hint(); }
    void SetComboBoxHint(const std::string& Value) { FListBox->SetHint(Value); }
    TFont* GetComboBoxFont() const { return FListBox->Font(); }
    void SetComboBoxFont(TFont* Value) { FListBox->Font()->Assign(*Value); }
    bool GetComboBoxHotTrack() const { return FComboBoxHotTrack; }
    void SetComboBoxHotTrack(bool Value) { FComboBoxHotTrack = Value; }

    // The selected item, -1 for none. Selecting one puts its text into the edit.
    int GetItemIndex() const { return FListBox->ItemIndex(); }
    void SetItemIndex(int Index);
    // Sizes the window and the list for the items at hand: min(items, DropDownCount) rows.
    void SetDropDownHeight();

    // The drop-down window and its contents, for the tests.
    TComboForm* ListForm() const { return FListForm; }
    TListBox* ListBox() const { return FListBox; }
    TScrollBox* ScrollBox() const { return FScrollBox; }
    int TopIndex() const { return FTopIndex; }
    bool KeyScrolled() const { return FKeyScrolled; }

    // Published. OnButtonDown, OnKeyDown and OnChange hide the bases' storages, which hold
    // this class's own handlers.
    TNotifyEvent OnButtonDown;
    TMeasureItemEvent OnMeasureItem;
    TDrawItemEvent OnDrawItem;
    TNotifyEvent OnComboBoxClick;
    TMouseMoveEvent OnComboBoxMouseMove;
    TMouseEvent OnComboBoxMouseDown;
    TMouseEvent OnComboBoxMouseUp;
    TKeyEvent OnComboBoxKeyDown;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnChange;

protected:
    void MyButtonDown(TObject* Sender);
    void MyChange(TObject* Sender);
    void MyKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void MyComboBoxKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void MyComboBoxMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void MyComboBoxMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MyComboBoxMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MyComboBoxClick(TObject* Sender);
    void MyMeasureItem(TWinControl* Control, int Index, int& Height);
    void MyDrawItem(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State);

private:
    // The edit takes the selected item's text; OnChange runs once more for the control.
    void TakeItem();
    void SelectItem(int Index);

    TComboForm* FListForm = nullptr;
    TListBox* FListBox = nullptr;
    TScrollBox* FScrollBox = nullptr;
    int FTopIndex = 0;
    bool FKeyScrolled = false;
    int FDropDownCount = 8;
    bool FComboBoxHotTrack = true;
};

namespace Zuvexflatcombobox {
void Register();
}
