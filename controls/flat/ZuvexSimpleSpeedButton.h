#pragma once
// A flat speed button whose caption takes a hot colour under the mouse, with its own
// mouse-enter and mouse-leave events and an optional menu dropped down on click.
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/stdctrls/SpeedButton.h"

class TZuvexSimpleSpeedButton : public TSpeedButton {
public:
    explicit TZuvexSimpleSpeedButton(TComponent* Owner);
    DECLARE_CLASS_INFO

    void Dispatch(void* Message) override;

    // Owners (the flat button, the caption bar) write these straight through; a change
    // shows at the next mouse enter.
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value) { FHotTrack = Value; }
    TColor HotTrackColor() const { return FHotTrackColor; }
    void SetHotTrackColor(TColor Value) { FHotTrackColor = Value; }
    TPopupMenu* DropdownMenu() const { return FDropdownMenu; }
    void SetDropdownMenu(TPopupMenu* Value);

    // Font and Enabled remember the caption colour to restore on leave.
    TFont* GetFont() { return TControl::Font(); }
    void SetFont(TFont* Value);
    bool Enabled() const override;
    void SetEnabled(bool Value) override;

    // Published. OnClick hides TControl::OnClick, which stays bound to MyButtonClick.
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnClick;

protected:
    virtual void CMMouseLeave(TMessage& Message);
    virtual void CMMouseEnter(TMessage& Message);
    void MyButtonClick(TObject* Sender);
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool FHotTrack = true;
    TColor FHotTrackColor;
    TColor FNormalColor;
    TPopupMenu* FDropdownMenu = nullptr;
    bool FHotActive = false;
};

namespace Zuvexsimplespeedbutton {
void Register();
}
