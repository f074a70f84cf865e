#pragma once
// The flat edit with a narrow drop-down button at its right edge. A left press on the
// button shows the drop-down window given with SetComboForm one pixel under the control;
// the next press, or the window losing activation, hides it again.
#include "controls/dropdown/DropDownHost.h"
#include "controls/edit/ZuvexFlatEdit.h"

class TZuvexFlatComboForm : public TZuvexFlatEdit {
public:
    explicit TZuvexFlatComboForm(TComponent* Owner);
    ~TZuvexFlatComboForm() override;
    DECLARE_CLASS_INFO

    // Null keeps the current window. The window gets this control's deactivation and
    // close handlers, replacing its own; the control never frees it.
    void SetComboForm(TForm* Form);
    TForm* GetComboForm() const { return FHost.FComboForm; }
    void ComboFormShow();
    void ComboFormHide();

    int GetButtonWidth() const;
    void SetButtonWidth(int Value);
    // Every write raises OnResize twice: once through the flat edit, once here.
    int GetWidth() const { return TZuvexFlatEdit::GetWidth(); }
    void SetWidth(int Value);
    int GetHeight() const { return TZuvexFlatEdit::GetHeight(); }
    void SetHeight(int Value);
    TPicture* GetPicture() const;
    void SetPicture(TPicture* Value);
    bool GetPictureCenter() const;
    void SetPictureCenter(bool Value);
    bool GetPictureStretch() const;
    void SetPictureStretch(bool Value);
    bool GetPictureTransparent() const;
    void SetPictureTransparent(bool Value);
    bool GetAutosizeFormWidth() const { return FHost.FAutosizeFormWidth; }
    void SetAutosizeFormWidth(bool Value) { FHost.FAutosizeFormWidth = Value; }

    // The button and the arming flag, for the descendants and the tests.
    TPanel* ButtonPanel() const { return FHost.FButtonPanel; }
    TImage* ButtonImage() const { return FHost.FButtonImage; }
    bool DropDownArmed() const { return FHost.FDropDownArmed; }

    // Published. OnMouseEnter hides the flat panel's, which stays bound to MyMouseEnter.
    TNotifyEvent OnButtonDown;
    TNotifyEvent OnButtonUp;
    TNotifyEvent OnButtonClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnDropDown;

protected:
    void Resize() override;
    void Notification(TComponent* Component, TOperation Operation) override;
    void MyMouseImageDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MyFormDeactivate(TObject* Sender);
    void MyFormClose(TObject* Sender, TCloseAction& Action);
    void MyMouseEnter(TObject* Sender);

private:
    TDropDownHost FHost;
};

namespace Zuvexflatcomboform {
void Register();
}
