#pragma once
// Radio groups: a group box whose items are native radio buttons, one per line of
// Items, laid out in columns inside the frame.
#include <vector>

#include "platform/core/classes/Strings.h"
#include "platform/core/stdctrls/ButtonControl.h"

class TRadioGroup;

// One radio button of a group; made, placed and freed by the group.
class TGroupButton : public TButtonControl {
public:
    TGroupButton(TRadioGroup* group, int index);
    DECLARE_CLASS_INFO

    bool RadioStyle() const override { return true; }
    void SetChecked(bool v) override;
    int Index() const { return index_; }

protected:
    void Clicked() override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void KeyUp(Word& key, TShiftState shift) override;

private:
    friend class TRadioGroup;
    TRadioGroup* group_;
    int index_;
};

class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(TComponent* owner);
    ~TRadioGroup() override;
    DECLARE_CLASS_INFO

    TStrings* Items() { return &items_; }
    void SetItems(const TStrings& items) { items_.Assign(items); }
    int ItemIndex() const { return itemIndex_; }
    // -1 = none. Values are clamped to -1 .. Items.Count-1 (past the last item is the
    // last one). Checking a different button calls OnClick, as a click on it does.
    void SetItemIndex(int v);
    int Columns() const { return columns_; }
    void SetColumns(int v);  // clamped to 1 .. 16

    int ButtonCount() const { return static_cast<int>(buttons_.size()); }
    TGroupButton* Buttons(int index) const { return buttons_.at(static_cast<size_t>(index)); }

    // The group's own area takes no clicks; OnClick comes when a button gets checked.
    void Click() override {}
    TAccessibleInfo AccessibleInfo() const override;

protected:
    void Paint() override;
    void AdjustClientRect(TRect& rect) const override;
    void AlignControls(TRect rect) override;
    void FontChanged() override;
    void EnabledChanged() override;
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TGroupButton;
    void ItemsChanged();
    void UpdateButtons();
    void ArrangeButtons();
    void ButtonChecked(TGroupButton* button);
    void MoveByArrow(TGroupButton* from, Word& key);

    TStrings items_;
    std::vector<TGroupButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool updating_ = false;
};
