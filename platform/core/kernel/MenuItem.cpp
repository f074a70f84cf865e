/*
 * Implements the menu item tree: class registration for streaming, parent-linked adding and
 * removing, clicks and a depth-first shortcut search. Add keeps an item in at most one parent's
 * list, with parent_ naming the item whose list holds it.
 */
#include "platform/core/kernel/MenuItem.h"
#include "platform/core/classes/ClassBuilder.h"

const TClassInfo& TMenuItem::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TMenuItem>(
        "TMenuItem", TComponent::StaticClass(), [](TClassBuilder<TMenuItem>& c) {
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
    MarkDestroying();
    // Children are not freed here; clearing their back links stops them from calling Remove on
    // this dying item.
    for (TMenuItem* item : items_) item->parent_ = nullptr;
    if (parent_) parent_->Remove(this);
}

void TMenuItem::Add(TMenuItem* item) {
    if (item->parent_) item->parent_->Remove(item);
    items_.push_back(item);
    item->parent_ = this;
}

void TMenuItem::Remove(TMenuItem* item) {
    std::erase(items_, item);
    item->parent_ = nullptr;
}

void TMenuItem::Click() {
    // A disabled item ignores a click even when Click is called directly.
    if (enabled_ && OnClick) OnClick(this);
}

bool TMenuItem::RunShortCut(TShortCut shortCut) {
    // A copy guards against handlers changing the list; the first enabled, visible, non-separator
    // match found depth first is clicked.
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

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    for (TMenuItem* item : std::vector<TMenuItem*>(items_))
        if (item->Owner() == root) proc(item);
}

bool TMenuItem::InsertChild(TComponent* child) {
    // Anything but a menu item is refused with false.
    auto* item = dynamic_cast<TMenuItem*>(child);
    if (!item) return false;
    Add(item);
    return true;
}
