/*
 * Packs a key and its modifier state into shortcut values and names them, keeps menu items in
 * parent-linked trees, and lets a pop-up menu run shortcuts or show itself through the widget set.
 * A shortcut is found by walking the tree depth first from the menu's root item; items belong to
 * their component owner, so the tree only unlinks them and never frees them.
 */
#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/widgetset/WidgetSet.h"

// The key's low byte plus one flag bit per modifier, so Ctrl+S is 'S' | scCtrl.
TShortCut ShortCut(Word key, TShiftState shift) {
    TShortCut s = key & 0xFF;
    if (shift.Contains(ssShift)) s |= scShift;
    if (shift.Contains(ssCtrl)) s |= scCtrl;
    if (shift.Contains(ssAlt)) s |= scAlt;
    return s;
}

std::string ShortCutToText(TShortCut shortCut) {
    if (!shortCut) return {};
    std::string text;
    if (shortCut & scCtrl) text += "Ctrl+";
    if (shortCut & scAlt) text += "Alt+";
    if (shortCut & scShift) text += "Shift+";
    const int key = shortCut & 0xFF;
    // F1 to F12 are written as F and their number, digits and capital letters as themselves, and
    // any other key as # and its decimal code.
    if (key >= VK_F1 && key <= VK_F12)
        text += "F" + std::to_string(key - VK_F1 + 1);
    else if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        text += static_cast<char>(key);
    else
        text += "#" + std::to_string(key);
    return text;
}

const TClassInfo& TMenuItem::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TMenuItem>("TMenuItem", TComponent::StaticClass(), [](TClassBuilder<TMenuItem>& c) {
        c.Str("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption)
            .Ord("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false)
            .Ord("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true)
            .Ord("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex, -1)
            .Ord("ShortCut", &TMenuItem::ShortCutValue, &TMenuItem::SetShortCut, 0)
            .Ord("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true)
            .Event("OnClick", &TMenuItem::OnClick, &TMenuItem::OnClick);
    });
    return info;
}

TMenuItem::~TMenuItem() {
    // The children outlive this item, so they only lose their back link; the item then leaves its
    // own parent's list.
    MarkDestroying();
    for (TMenuItem* item : items_) item->parent_ = nullptr;
    if (parent_) parent_->Remove(this);
}

void TMenuItem::Add(TMenuItem* item) {
    // Taking the item out of its old parent first keeps it in exactly one list.
    if (item->parent_) item->parent_->Remove(item);
    items_.push_back(item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    std::erase(items_, item);
    item->parent_ = nullptr;
}

void TMenuItem::Click() {
    if (enabled_ && OnClick) OnClick(this);
}

bool TMenuItem::RunShortCut(TShortCut shortCut) {
    // Walks a copy because a click handler may change this list; the first match found depth first
    // wins, a hidden or disabled item hides its whole subtree, and a separator never fires though
    // its children are still searched.
    for (TMenuItem* item : std::vector<TMenuItem*>(items_)) {
        if (!item->visible_ || !item->enabled_) continue;
        if (item->shortCut_ == shortCut && !item->IsLine()) {
            item->Click();
            return true;
        }
        if (item->RunShortCut(shortCut)) return true;
    }
    return false;
}

const TClassInfo& TPopupMenu::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TPopupMenu>("TPopupMenu", TComponent::StaticClass(), [](TClassBuilder<TPopupMenu>& c) {
        c.Ref<TImageList>("Images", &TPopupMenu::Images, &TPopupMenu::SetImages)
            .Event("OnPopup", &TPopupMenu::OnPopup, &TPopupMenu::OnPopup);
    });
    return info;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner) {}

TPopupMenu::~TPopupMenu() {
    // Removing the last item each time empties the root item without deleting anything, leaving
    // each item alive for its owner.
    MarkDestroying();
    // Items are owned by the form; they only leave this tree.
    while (items_.Count() > 0) items_.Remove(items_.Items(items_.Count() - 1));
}

void TPopupMenu::SetImages(TImageList* images) {
    // The free notification makes Notification clear images_ once the image list is freed.
    if (images_) RemoveFreeNotification(images_);
    images_ = images;
    if (images) FreeNotification(images);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == images_) images_ = nullptr;
}

void TPopupMenu::Popup(int x, int y) {
    // OnPopup runs first, so its handler can adjust the items before the menu appears.
    if (OnPopup) OnPopup(this);
    if (WidgetSet()) WidgetSet()->PopupMenu(*this, x, y);
}

bool TPopupMenu::IsShortCut(Word key, TShiftState shift) {
    // Without a key and without modifiers the packed value would be 0, the default of every item
    // that has no shortcut.
    if (key == 0) return false;
    return items_.RunShortCut(ShortCut(key, shift));
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    // Only items whose owner is root are reported, taken from a copy of the list.
    for (TMenuItem* item : std::vector<TMenuItem*>(items_))
        if (item->Owner() == root) proc(item);
}

bool TMenuItem::InsertChild(TComponent* child) {
    auto* item = dynamic_cast<TMenuItem*>(child);
    if (!item) return false;
    Add(item);
    return true;
}

void TPopupMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    items_.GetChildren(proc, root);
}

bool TPopupMenu::InsertChild(TComponent* child) { return items_.InsertChild(child); }
