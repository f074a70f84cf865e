/*
 * The drop-down behaviour both flat drop-down hosts share: a button panel with its image at the
 * control's right edge, the attached window and an armed flag deciding whether a press opens or
 * closes. Show and hide swap the button's inner bevel, place or hide the window, flip the flag and
 * raise the host's events. FAlive is shared with the window's handlers, and Detach clears it so a
 * window outliving the control calls nothing on it.
 */
#include "controls/dropdown/DropDownHost.h"

#include "controls/flat/FreeInner.h"
#include "platform/core/kernel/User32.h"

void TDropDownHost::CreateButton(const TMouseEvent& OnImageDown) {
    // The panel has no owner while the image is owned by the control; DestroyButton frees both
    // through FreeInner.
    FButtonPanel = new TPanel(nullptr);
    FButtonImage = new TImage(&FControl);
    FControl.InsertControl(FButtonPanel);
    FButtonPanel->SetBevelOuter(bvNone);
    FButtonPanel->SetWidth(9);
    FButtonPanel->SetAlign(alRight);
    FButtonPanel->InsertControl(FButtonImage);
    FButtonImage->SetAlign(alClient);
    FButtonImage->SetCenter(true);
    FButtonImage->SetTransparent(true);
    FButtonImage->OnMouseDown = OnImageDown;
    // No picture of that name leaves the button blank.
    FButtonImage->Picture()->Bitmap()->SetHandle(LoadBitmapA(HInstance, "COMBO"));
}

void TDropDownHost::DestroyButton() {
    FreeInner(FButtonImage);
    FreeInner(FButtonPanel);
}

void TDropDownHost::SetComboForm(TForm* Form, const TNotifyEvent& OnDeactivate, const TCloseEvent& OnClose) {
    if (!Form) return;
    FComboForm = Form;
    FControl.FreeNotification(Form);
    // A window may outlive the control (its owner decides): the handlers check first.
    Form->OnDeactivate = TNotifyEvent(
        [alive = FAlive, OnDeactivate](TObject* Sender) {
            if (*alive) OnDeactivate(Sender);
        },
        OnDeactivate.MethodName());
    Form->OnClose = TCloseEvent(
        [alive = FAlive, OnClose](TObject* Sender, TCloseAction& Action) {
            if (*alive) OnClose(Sender, Action);
        },
        OnClose.MethodName());
}

void TDropDownHost::ComboFormShow() {
    if (!FComboForm) return;
    Raise(FEvents.OnButtonDown);
    // The control's bottom-left corner in screen coordinates: a control at Left 10, Top 20, Height
    // 21 gives the screen point of (10, 41), and the window's top goes one pixel below it.
    const TPoint corner = FControl.Parent()->ClientToScreen({FControl.Left(), FControl.Top() + FControl.Height()});
    FComboForm->SetTop(corner.y + 1);
    FComboForm->SetLeft(corner.x);
    if (FAutosizeFormWidth) FComboForm->SetClientWidth(FControl.Width());
    FButtonPanel->SetBevelInner(bvLowered);
    FComboForm->BringToFront();
    FComboForm->SetVisible(true);
    FDropDownArmed = false;
    Raise(FEvents.OnDropDown);
}

void TDropDownHost::ComboFormHide() {
    if (!FComboForm) return;
    FButtonPanel->SetBevelInner(bvNone);
    FComboForm->SetVisible(false);
    FDropDownArmed = true;
    Raise(FEvents.OnButtonUp);
}

void TDropDownHost::MouseImageDown(TMouseButton Button) {
    Raise(FEvents.OnButtonClick);
    if (!FComboForm || Button != mbLeft) return;
    // A press while the window shows, or while it is not armed, hides instead of showing.
    if (FComboForm->Visible() || !FDropDownArmed)
        ComboFormHide();
    else
        ComboFormShow();
}

// The flag is not re-armed here: a press on the button that takes activation from the open window
// hides it first, and the press then finds the flag false and hides rather than reopening;
// MouseEnter re-arms it once the window is hidden.
void TDropDownHost::FormDeactivate() {
    if (FComboForm) FComboForm->SetVisible(false);
    FButtonPanel->SetBevelInner(bvNone);
    Raise(FEvents.OnButtonUp);
}

void TDropDownHost::MouseEnter() {
    if (FComboForm && !FComboForm->Visible()) FDropDownArmed = true;
}

void TDropDownHost::FormFreed(TComponent* Component) {
    if (Component == FComboForm) FComboForm = nullptr;
}

void TDropDownHost::Detach() {
    *FAlive = false;
    if (FComboForm) FControl.RemoveFreeNotification(FComboForm);
    FComboForm = nullptr;
}
