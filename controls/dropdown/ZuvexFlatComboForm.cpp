#include "controls/dropdown/ZuvexFlatComboForm.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"

const TClassInfo& TZuvexFlatComboForm::StaticClass() {
    using T = TZuvexFlatComboForm;
    static const TClassInfo info = MakeClassInfo<T>("TZuvexFlatComboForm", TZuvexFlatEdit::StaticClass(), [](TClassBuilder<T>& c) {
        // The stored defaults differ from the initial values on purpose: ButtonWidth 15 is
        // omitted and comes back 9, false pictures flags are omitted and come back true.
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
    });
    return info;
}

TZuvexFlatComboForm::TZuvexFlatComboForm(TComponent* Owner)
    : TZuvexFlatEdit(Owner), FHost(*this, {&OnButtonDown, &OnButtonUp, &OnButtonClick, &OnDropDown}) {
    FHost.FDropDownArmed = true;
    FHost.FAutosizeFormWidth = true;
    SetComboForm(nullptr);
    TZuFlatPanel::OnMouseEnter = TNotifyEvent(this, &TZuvexFlatComboForm::MyMouseEnter);
    FHost.CreateButton(TMouseEvent(this, &TZuvexFlatComboForm::MyMouseImageDown));
    Resize();
}

TZuvexFlatComboForm::~TZuvexFlatComboForm() {
    FHost.Detach();
    FHost.DestroyButton();
}

void TZuvexFlatComboForm::SetComboForm(TForm* Form) {
    FHost.SetComboForm(Form, TNotifyEvent(this, &TZuvexFlatComboForm::MyFormDeactivate),
                       TCloseEvent(this, &TZuvexFlatComboForm::MyFormClose));
}

void TZuvexFlatComboForm::ComboFormShow() { FHost.ComboFormShow(); }
void TZuvexFlatComboForm::ComboFormHide() { FHost.ComboFormHide(); }

void TZuvexFlatComboForm::MyMouseImageDown(TObject*, TMouseButton Button, TShiftState, int, int) {
    FHost.MouseImageDown(Button);
}

void TZuvexFlatComboForm::MyFormDeactivate(TObject*) { FHost.FormDeactivate(); }
void TZuvexFlatComboForm::MyFormClose(TObject*, TCloseAction&) { ComboFormHide(); }

void TZuvexFlatComboForm::MyMouseEnter(TObject*) {
    FHost.MouseEnter();
    if (OnMouseEnter) OnMouseEnter(this);
}

void TZuvexFlatComboForm::Notification(TComponent* Component, TOperation Operation) {
    TZuvexFlatEdit::Notification(Component, Operation);
    if (Operation == opRemove) FHost.FormFreed(Component);
}

int TZuvexFlatComboForm::GetButtonWidth() const { return FHost.FButtonPanel->Width(); }

void TZuvexFlatComboForm::SetButtonWidth(int Value) {
    FHost.FButtonPanel->SetWidth(Value);
    Resize();
}

void TZuvexFlatComboForm::SetWidth(int Value) {
    TZuvexFlatEdit::SetWidth(Value);
    if (TZuvexFlatEdit::OnResize) TZuvexFlatEdit::OnResize(this);
}

void TZuvexFlatComboForm::SetHeight(int Value) {
    TZuvexFlatEdit::SetHeight(Value);
    if (TZuvexFlatEdit::OnResize) TZuvexFlatEdit::OnResize(this);
}

void TZuvexFlatComboForm::Resize() {
    TZuvexFlatEdit::Resize();
    SetWidth(GetWidth());
    SetHeight(GetHeight());
}

TPicture* TZuvexFlatComboForm::GetPicture() const { return FHost.FButtonImage->Picture(); }
void TZuvexFlatComboForm::SetPicture(TPicture* Value) { FHost.FButtonImage->SetPicture(Value); }
bool TZuvexFlatComboForm::GetPictureCenter() const { return FHost.FButtonImage->Center(); }
void TZuvexFlatComboForm::SetPictureCenter(bool Value) { FHost.FButtonImage->SetCenter(Value); }
bool TZuvexFlatComboForm::GetPictureStretch() const { return FHost.FButtonImage->Stretch(); }
void TZuvexFlatComboForm::SetPictureStretch(bool Value) { FHost.FButtonImage->SetStretch(Value); }
bool TZuvexFlatComboForm::GetPictureTransparent() const { return FHost.FButtonImage->Transparent(); }
void TZuvexFlatComboForm::SetPictureTransparent(bool Value) { FHost.FButtonImage->SetTransparent(Value); }

namespace Zuvexflatcomboform {
void Register() { RegisterComponents("Zuvex", {&TZuvexFlatComboForm::StaticClass()}); }
}
