/*
 * Builds a radio group out of group buttons, one for each line of items_. A change to items_ runs
 * ItemsChanged and then UpdateButtons, which adds or deletes buttons, sets their captions and
 * checks the button at itemIndex_; ArrangeButtons then places them in columns below the caption
 * line. Checking a button calls back into ButtonChecked, which unchecks the others, records the
 * index and fires OnClick. Keys pressed on a button are passed on to the group, and arrow keys
 * move the check around the group. While the form loads, ItemIndex is only stored, and Loaded
 * applies it once the items are known.
 */
#include "platform/core/stdctrls/RadioGroup.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Saturated.h"
#include "platform/core/kernel/Accelerator.h"
#include "platform/core/widgetset/WidgetSet.h"

namespace {
// The font's line height, as the group box's caption line takes it.
int LineHeight(const TFont& font) {
    TRect r{0, 0, 0, 0};
    // Measures a single "0" through the widget set when one is there, so the caption line matches
    // the real font.
    if (WidgetSet() && WidgetSet()->MeasureText(font, "0", DT_SINGLELINE, r)) return r.Height();
    const std::int64_t h = font.Height();
    // A negative height gets a fifth more, rounded: Height -10 gives (60+2)/5 = 12. A positive
    // height of 13 stays 13.
    return SaturatedInt(h < 0 ? (-h * 6 + 2) / 5 : h);  // no fonts to measure: the usual leading
}
}  // namespace

// --- TGroupButton ---

const TClassInfo& TGroupButton::StaticClass() {
    // Registers the class under TButtonControl with no published properties of its own.
    static const TClassInfo info = MakeClassInfo<TGroupButton>("TGroupButton", TButtonControl::StaticClass());
    return info;
}

// The button takes the group's enabled state when it is made; EnabledChanged keeps it in step
// after that.
TGroupButton::TGroupButton(TRadioGroup* group, int index) : TButtonControl(group), group_(group), index_(index) {
    SetParentColor(true);
    SetParentShowHint(false);
    SetEnabled(group->Enabled());
}

void TGroupButton::SetChecked(bool v) {
    // Returning on an unchanged value stops a repeated check from reaching ButtonChecked and
    // firing OnClick again.
    if (v == Checked()) return;
    TButtonControl::SetChecked(v);
    // Only the checked button of a group is a tab stop; the arrows move between them.
    SetTabStop(v);
    // Only checking tells the group; unchecking a button leaves itemIndex_ alone.
    if (v) group_->ButtonChecked(this);
}

void TGroupButton::Clicked() { SetChecked(true); }

void TGroupButton::KeyDown(Word& key, TShiftState shift) {
    TButtonControl::KeyDown(key, shift);
    // The group sees the key only if the button's own handling left it non-zero. A group handler
    // that zeroes it also stops the arrow move below.
    if (key) group_->KeyDown(key, shift);
    if (key == VK_UP || key == VK_DOWN || key == VK_LEFT || key == VK_RIGHT) group_->MoveByArrow(this, key);
}

void TGroupButton::KeyPress(char& key) {
    TButtonControl::KeyPress(key);
    if (key) group_->KeyPress(key);
}

void TGroupButton::KeyUp(Word& key, TShiftState shift) {
    TButtonControl::KeyUp(key, shift);
    if (key) group_->KeyUp(key, shift);
}

// --- TRadioGroup ---

const TClassInfo& TRadioGroup::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TRadioGroup>(
        "TRadioGroup", TWinControl::StaticClass(), [](TClassBuilder<TRadioGroup>& c) {
            // Columns defaults to 1, ItemIndex to -1 and ParentColor to true. Items is published
            // as an object, not as a string value.
            c.Str("Caption", &TControl::Caption, &TControl::SetCaption)
                .Ord("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns, 1)
                .Ord("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, -1)
                .Obj("Items", [](TRadioGroup* o) { return o->Items(); })
                .Ord("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, true);
        });
    return info;
}

TRadioGroup::TRadioGroup(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 185, 105);
    SetParentColor(true);
    // From here on, every edit of the items rebuilds the buttons.
    items_.OnChange = [this] { ItemsChanged(); };
}

TRadioGroup::~TRadioGroup() {
    // Cleared first so that no later change to items_ calls ItemsChanged on a group that is being
    // destroyed.
    items_.OnChange = nullptr;
    // Each button is popped before it is deleted, so buttons_ no longer holds the pointer once it
    // is freed.
    while (!buttons_.empty()) {
        TGroupButton* b = buttons_.back();
        buttons_.pop_back();
        delete b;
    }
}

void TRadioGroup::SetItemIndex(int v) {
    // ItemIndex can come before Items in a stream, so the value is stored unclamped.
    if (Loading()) {
        itemIndex_ = v;  // the items may come later in the file; Loaded applies it
        return;
    }
    // With 3 items, 7 becomes 2 and -5 becomes -1; with no items, every value becomes -1.
    v = std::clamp(v, -1, items_.Count() - 1);
    if (v == itemIndex_) return;
    // The bounds checks cover the case where the button list and the item count differ. Checking
    // the new button goes through ButtonChecked, which sets itemIndex_ again and fires OnClick.
    if (itemIndex_ >= 0 && itemIndex_ < ButtonCount()) buttons_[static_cast<size_t>(itemIndex_)]->SetChecked(false);
    itemIndex_ = v;
    if (v >= 0 && v < ButtonCount()) buttons_[static_cast<size_t>(v)]->SetChecked(true);
}

void TRadioGroup::ButtonChecked(TGroupButton* button) {
    // Other buttons are unchecked through the base SetChecked, which skips the override and so
    // does not call back here; each also loses its tab stop.
    for (TGroupButton* b : buttons_)
        if (b != button && b->Checked()) {
            b->TButtonControl::SetChecked(false);
            b->SetTabStop(false);
        }
    // Inside UpdateButtons, itemIndex_ already holds the shown value, so it is not reassigned and
    // no OnClick is fired.
    if (updating_) return;
    itemIndex_ = button->index_;
    if (OnClick) OnClick(this);
}

TAccessibleInfo TRadioGroup::AccessibleInfo() const {
    TAccessibleInfo info = TWinControl::AccessibleInfo();
    info.Role = arGrouping;
    info.Name = StripAccelChars(Caption());
    return info;
}

void TRadioGroup::SetColumns(int v) {
    // For example, 0 becomes 1 and 20 becomes 16.
    v = std::clamp(v, 1, 16);
    if (v == columns_) return;
    columns_ = v;
    ArrangeButtons();
    Invalidate();
}

void TRadioGroup::ItemsChanged() {
    if (Loading()) return;
    // When the list shrinks, the index moves to the last item: index 4 with 3 items left becomes
    // 2; an empty list gives -1.
    if (itemIndex_ >= items_.Count()) itemIndex_ = items_.Count() - 1;
    UpdateButtons();
}

void TRadioGroup::UpdateButtons() {
    // Buttons are removed from the end and added at the end, so each button's index_ stays equal
    // to its place in buttons_.
    const auto count = static_cast<size_t>(items_.Count());
    while (buttons_.size() > count) {
        TGroupButton* b = buttons_.back();
        buttons_.pop_back();
        delete b;
    }
    while (buttons_.size() < count) {
        auto* b = new TGroupButton(this, static_cast<int>(buttons_.size()));
        buttons_.push_back(b);
        InsertControl(b);
    }
    // updating_ keeps the check below from firing OnClick.
    updating_ = true;
    for (size_t i = 0; i < count; ++i) {
        buttons_[i]->SetCaption(items_[static_cast<int>(i)]);
        if (static_cast<int>(i) != itemIndex_) buttons_[i]->SetChecked(false);
    }
    // Every caller clamps itemIndex_ to -1 .. count-1 first, so this index is in range.
    if (itemIndex_ >= 0) buttons_[static_cast<size_t>(itemIndex_)]->SetChecked(true);
    updating_ = false;
    ArrangeButtons();
    Invalidate();
}

void TRadioGroup::ArrangeButtons() {
    // Loaded runs UpdateButtons, and that arranges the buttons once loading ends.
    if (buttons_.empty() || Loading()) return;
    // The native group's layout: rows share the height below the caption line evenly,
    // columns share the width less the frame; the rest is split above and below.
    const std::int64_t lineHeight = LineHeight(*Font());
    const int count = ButtonCount();
    // Rows per column, rounded up: 5 items in 2 columns give 3 rows. perColumn is at least 1,
    // because count > 0 and columns_ >= 1.
    const int perColumn = (count + columns_ - 1) / columns_;
    // Worked example: Width 185, Height 105, line height 16, 5 items, 1 column. buttonWidth = 175,
    // inner = 84, buttonHeight = 16, and topMargin = 16 + 1 + (84 % 5) / 2 = 19.
    const std::int64_t buttonWidth = (std::int64_t{Width()} - 10) / columns_;
    const std::int64_t inner = Height() - lineHeight - 5;
    const std::int64_t buttonHeight = inner / perColumn;
    const std::int64_t topMargin = lineHeight + 1 + (inner % perColumn) / 2;
    // Each column fills from top to bottom before the next column starts. In the example, button 3
    // lands at x 8, y 3*16+19 = 67.
    for (int i = 0; i < count; ++i)
        buttons_[static_cast<size_t>(i)]->SetBounds(SaturatedInt((i / perColumn) * buttonWidth + 8),
                                                    SaturatedInt((i % perColumn) * buttonHeight + topMargin),
                                                    SaturatedInt(buttonWidth), SaturatedInt(buttonHeight));
}

void TRadioGroup::MoveByArrow(TGroupButton* from, Word& key) {
    const int count = ButtonCount();
    // An empty group ignores the key.
    if (count == 0) return;
    const bool forward = key == VK_DOWN || key == VK_RIGHT;
    // The key counts as used even when the target button cannot take focus.
    key = 0;
    // Wraps at both ends: going back from index 0 with 3 buttons gives ((-1 % 3) + 3) % 3 = 2.
    const int next = ((from->index_ + (forward ? 1 : -1)) % count + count) % count;
    TGroupButton* b = buttons_[static_cast<size_t>(next)];
    // A button that cannot take focus stops the move; the code does not skip ahead to the one
    // after it.
    if (!b->CanFocus()) return;
    b->SetFocus();
    // Clicked checks the button, which unchecks the old one and fires OnClick.
    b->Clicked();
}

void TRadioGroup::AlignControls(TRect rect) {
    TWinControl::AlignControls(rect);
    // Runs after the base alignment, so the group's own grid sets where the buttons end up.
    ArrangeButtons();
}

void TRadioGroup::AdjustClientRect(TRect& rect) const {
    TWinControl::AdjustClientRect(rect);
    // Children start below the caption line and inside the frame, which is 2 pixels wide with
    // Ctl3D and 1 without.
    rect.Top += LineHeight(*Font());
    rect = rect.Deflated(Ctl3D() ? 2 : 1);
}

void TRadioGroup::FontChanged() {
    TWinControl::FontChanged();
    ArrangeButtons();
}

void TRadioGroup::EnabledChanged() {
    TWinControl::EnabledChanged();
    // Each button follows the group's enabled state.
    for (TGroupButton* b : buttons_) b->SetEnabled(Enabled());
}

void TRadioGroup::Loaded() {
    TWinControl::Loaded();
    // Applies the ItemIndex stored while loading, clamped against the loaded items: 5 with 3 items
    // becomes 2.
    itemIndex_ = std::clamp(itemIndex_, -1, items_.Count() - 1);
    UpdateButtons();
}

void TRadioGroup::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // Any component being removed is dropped from buttons_ if it is there, so a button freed
    // elsewhere is not used or deleted again.
    if (operation == opRemove) std::erase(buttons_, component);
}

void TRadioGroup::Paint() {
    TCanvas& c = *Canvas();
    c.Brush.SetColor(Color());
    c.FillRect(ClientRect());
    // The group box: a frame whose top runs through the middle of the caption line.
    const int h = LineHeight(*Font());
    // The frame's top edge runs through the middle of the caption line: a line height of 16 puts
    // it at y 7.
    TRect r{0, h / 2 - 1, Width(), Height()};
    if (Ctl3D()) {
        // Etched look: a highlight frame one pixel down and to the right, under a shadow frame
        // that ends one pixel short on the right and bottom.
        TRect light{r.Left + 1, r.Top + 1, r.Right, r.Bottom};
        c.Frame3D(light, clBtnHighlight, clBtnHighlight, 1);
        TRect dark{r.Left, r.Top, SaturatedInt(r.Right - std::int64_t{1}), SaturatedInt(r.Bottom - std::int64_t{1})};
        c.Frame3D(dark, clBtnShadow, clBtnShadow, 1);
    } else {
        c.Frame3D(r, clWindowFrame, clWindowFrame, 1);
    }
    if (Caption().empty()) return;
    // The rectangle starts 8 pixels in with zero width; DT_CALCRECT widens it to fit the caption.
    // It is then filled to cut the frame line behind the text, and the text is drawn with a clear
    // brush.
    TRect t{8, 0, 8, h};
    c.DrawText(Caption(), t, DT_SINGLELINE | DT_CALCRECT);
    c.Brush.SetColor(Color());
    c.FillRect(t);
    c.Brush.SetStyle(bsClear);
    c.DrawText(Caption(), t, DT_SINGLELINE);
}
