/*
 * Implements the pop-up menu: a root item holds the tree, the image list is tracked through free
 * notifications, and Popup runs OnPopup and then hands the menu to the widget set with no input
 * moment set, so a choice made inside the menu counts as input of its own.
 */
#include "platform/core/kernel/PopupMenu.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/InputMoment.h"
#include "platform/core/widgetset/WidgetSet.h"

const TClassInfo& TPopupMenu::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TPopupMenu>(
        "TPopupMenu", TComponent::StaticClass(), [](TClassBuilder<TPopupMenu>& c) {
            c.Ref<TImageList>("Images", &TPopupMenu::Images, &TPopupMenu::SetImages)
                .Event("OnPopup", &TPopupMenu::OnPopup, &TPopupMenu::OnPopup);
        });
    return info;
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner) {}

TPopupMenu::~TPopupMenu() {
    // Removing from the end detaches every item without deleting it, so the root item's destructor
    // later finds no children to unlink.
    MarkDestroying();
    // Items are owned by the form; they only leave this tree.
    while (items_.Count() > 0) items_.Remove(items_.Items(items_.Count() - 1));
}

void TPopupMenu::SetImages(TImageList* images) {
    if (images_) RemoveFreeNotification(images_);
    images_ = images;
    if (images) FreeNotification(images);
}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == images_) images_ = nullptr;
}

void TPopupMenu::Popup(int x, int y) {
    if (OnPopup) OnPopup(this);
    const TInputMomentScope notThisInput(std::nullopt);  // an item chosen is input of its own
    if (WidgetSet()) WidgetSet()->PopupMenu(*this, x, y);
}

bool TPopupMenu::IsShortCut(Word key, TShiftState shift) {
    // Key 0 without modifiers would pack to 0, the shortcut of every item that has none.
    if (key == 0) return false;
    return items_.RunShortCut(ShortCut(key, shift));
}

void TPopupMenu::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    items_.GetChildren(proc, root);
}

bool TPopupMenu::InsertChild(TComponent* child) { return items_.InsertChild(child); }
