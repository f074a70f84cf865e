#pragma once
// A flat control with a narrow drop-down button at its right edge. A left press on the
// button shows the drop-down window given with SetComboForm one pixel under the control;
// the next press, or the window losing activation, hides it again. The flat drop-down edit
// and the flat drop-down panel are this on their two bases; each keeps its own class info.
#include "controls/dropdown/DropDownHost.h"
#include "controls/flat/ZuFlatPanel.h"
#include "platform/core/classes/ClassBuilder.h"

template <class Base>
class TDropDownControl : public Base {
public:
    explicit TDropDownControl(TComponent* Owner)
        : Base(Owner), FHost(*this, {&OnButtonDown, &OnButtonUp, &OnButtonClick, &OnDropDown}) {
        FHost.FDropDownArmed = true;
        FHost.FAutosizeFormWidth = true;
        SetComboForm(nullptr);
        TZuFlatPanel::OnMouseEnter = TNotifyEvent(this, &TDropDownControl::MyMouseEnter);
        FHost.CreateButton(TMouseEvent(this, &TDropDownControl::MyMouseImageDown));
        Resize();
    }
    ~TDropDownControl() override {
        FHost.Detach();
        FHost.DestroyButton();
    }

    // Null keeps the current window. The window gets this control's deactivation and
    // close handlers, replacing its own; the control never frees it.
    void SetComboForm(TForm* Form) {
        FHost.SetComboForm(Form, TNotifyEvent(this, &TDropDownControl::MyFormDeactivate),
                           TCloseEvent(this, &TDropDownControl::MyFormClose));
    }
    TForm* GetComboForm() const { return FHost.FComboForm; }
    void ComboFormShow() { FHost.ComboFormShow(); }
    void ComboFormHide() { FHost.ComboFormHide(); }

    int GetButtonWidth() const { return FHost.FButtonPanel->Width(); }
    void SetButtonWidth(int Value) {
        FHost.FButtonPanel->SetWidth(Value);
        Resize();
    }
    // Every write raises OnResize once more than the base's own write does, changed or not.
    int GetWidth() const { return Base::Width(); }
    void SetWidth(int Value) {
        Base::SetWidth(Value);
        if (Base::OnResize) Base::OnResize(this);
    }
    int GetHeight() const { return Base::Height(); }
    void SetHeight(int Value) {
        Base::SetHeight(Value);
        if (Base::OnResize) Base::OnResize(this);
    }
    TPicture* GetPicture() const { return FHost.FButtonImage->Picture(); }
    void SetPicture(TPicture* Value) { FHost.FButtonImage->SetPicture(Value); }
    bool GetPictureCenter() const { return FHost.FButtonImage->Center(); }
    void SetPictureCenter(bool Value) { FHost.FButtonImage->SetCenter(Value); }
    bool GetPictureStretch() const { return FHost.FButtonImage->Stretch(); }
    void SetPictureStretch(bool Value) { FHost.FButtonImage->SetStretch(Value); }
    bool GetPictureTransparent() const { return FHost.FButtonImage->Transparent(); }
    void SetPictureTransparent(bool Value) { FHost.FButtonImage->SetTransparent(Value); }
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

    // The published properties and events both hosts add to their base's, in this order.
    // The stored defaults differ from the initial values on purpose: ButtonWidth 15 is
    // omitted and comes back 9, false picture flags are omitted and come back true.
    template <class T>
    static void Publish(TClassBuilder<T>& c) {
        c.Ord("ButtonWidth", &T::GetButtonWidth, &T::SetButtonWidth, 15)
            .Ord("Width", &T::GetWidth, &T::SetWidth, 0)
            .Ord("Height", &T::GetHeight, &T::SetHeight, 0)
            .Obj("Picture", &T::GetPicture)
            .Ord("PictureCenter", &T::GetPictureCenter, &T::SetPictureCenter, false)
            .Ord("PictureStretch", &T::GetPictureStretch, &T::SetPictureStretch, false)
            .Ord("PictureTransparent", &T::GetPictureTransparent, &T::SetPictureTransparent, false)
            .Ord("AutosizeFormWidth", &T::GetAutosizeFormWidth, &T::SetAutosizeFormWidth, true)
            .Event("OnButtonDown", &T::OnButtonDown, &T::OnButtonDown)
            .Event("OnButtonUp", &T::OnButtonUp, &T::OnButtonUp)
            .Event("OnButtonClick", &T::OnButtonClick, &T::OnButtonClick)
            .Event("OnMouseEnter", &T::OnMouseEnter, &T::OnMouseEnter)
            .Event("OnDropDown", &T::OnDropDown, &T::OnDropDown);
    }

protected:
    // The base's Resize raises OnResize; SetWidth and SetHeight raise it once each more.
    void Resize() override {
        Base::Resize();
        SetWidth(GetWidth());
        SetHeight(GetHeight());
    }
    void Notification(TComponent* Component, TOperation Operation) override {
        Base::Notification(Component, Operation);
        if (Operation == opRemove) FHost.FormFreed(Component);
    }
    void MyMouseImageDown(TObject*, TMouseButton Button, TShiftState, int, int) { FHost.MouseImageDown(Button); }
    void MyFormDeactivate(TObject*) { FHost.FormDeactivate(); }
    void MyFormClose(TObject*, TCloseAction&) { ComboFormHide(); }
    void MyMouseEnter(TObject*) {
        FHost.MouseEnter();
        if (OnMouseEnter) OnMouseEnter(this);
    }

private:
    TDropDownHost FHost;
};
