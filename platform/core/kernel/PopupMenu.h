#pragma once
// A pop-up menu: a tree of items, their pictures from an image list, shown at a point.
#include "platform/core/graphics/ImageList.h"
#include "platform/core/kernel/MenuItem.h"

class TControl;

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;
    DECLARE_CLASS_INFO

    TMenuItem* Items() { return &items_; }
    TImageList* Images() const { return images_; }
    void SetImages(TImageList* images);
    TComponent* PopupComponent() const { return popupComponent_; }
    void SetPopupComponent(TComponent* c) { popupComponent_ = c; }
    TNotifyEvent OnPopup;

    // Shows the menu with its top-left corner at the screen point; returns when it closes.
    virtual void Popup(int x, int y);
    bool IsShortCut(Word key, TShiftState shift);
    void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
    bool InsertChild(TComponent* child) override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TMenuItem items_{nullptr};
    TImageList* images_ = nullptr;
    TComponent* popupComponent_ = nullptr;
};
