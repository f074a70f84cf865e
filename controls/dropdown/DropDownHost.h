#pragma once
// The show-and-hide logic of a drop-down window under a control, with its button and its
// arming flag, shared by the flat drop-down edit and the flat drop-down panel. Each of
// them embeds one and keeps its own published events, which this object raises with the
// control as Sender.
#include <memory>

#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/Image.h"
#include "platform/core/stdctrls/Panel.h"

struct TDropDownEvents {
    TNotifyEvent* OnButtonDown;
    TNotifyEvent* OnButtonUp;
    TNotifyEvent* OnButtonClick;
    TNotifyEvent* OnDropDown;
};

class TDropDownHost {
public:
    TDropDownHost(TWinControl& Control, TDropDownEvents Events) : FControl(Control), FEvents(Events) {}

    // The button: a panel without owner at the control's right edge, 9 pixels wide, and
    // an image owned by the control filling it, showing the "COMBO" picture if there is one.
    void CreateButton(const TMouseEvent& OnImageDown);
    // The image, then the panel.
    void DestroyButton();

    TForm* FComboForm = nullptr;  // not owned
    TPanel* FButtonPanel = nullptr;
    TImage* FButtonImage = nullptr;
    bool FDropDownArmed = true;
    bool FAutosizeFormWidth = true;

    void SetComboForm(TForm* Form, const TNotifyEvent& OnDeactivate, const TCloseEvent& OnClose);
    void ComboFormShow();
    void ComboFormHide();
    void MouseImageDown(TMouseButton Button);
    void FormDeactivate();
    void MouseEnter();  // the control's mouse enter: re-arms a closed drop-down
    // The window is being destroyed: forget it.
    void FormFreed(TComponent* Component);
    // The control is going: the handlers it gave to any window do nothing from now on.
    void Detach();

private:
    void Raise(TNotifyEvent* Event) {
        if (*Event) (*Event)(&FControl);
    }
    TWinControl& FControl;
    TDropDownEvents FEvents;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};
