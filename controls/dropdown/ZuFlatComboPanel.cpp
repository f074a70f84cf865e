#include "controls/dropdown/ZuFlatComboPanel.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"

const TClassInfo& TZuFlatComboPanel::StaticClass() {
    using T = TZuFlatComboPanel;
    static const TClassInfo info = MakeClassInfo<T>("TZuFlatComboPanel", TZuFlatPanel::StaticClass(), [](TClassBuilder<T>& c) {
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

TZuFlatComboPanel::TZuFlatComboPanel(TComponent* Owner)
    : TZuFlatPanel(Owner), FHost(*this, {&OnButtonDown, &OnButtonUp, &OnButtonClick, &OnDropDown}) {
    FHost.FDropDownArmed = true;
    FHost.FAutosizeFormWidth = true;
    SetComboForm(nullptr);
    TZuFlatPanel::OnMouseEnter = TNotifyEvent(this, &TZuFlatComboPanel::MyMouseEnter);
    FHost.CreateButton(TMouseEvent(this, &TZuFlatComboPanel::MyMouseImageDown));
    Resize();
}

TZuFlatComboPanel::~TZuFlatComboPanel() {
    FHost.Detach();
    FHost.DestroyButton();
}

void TZuFlatComboPanel::SetComboForm(TForm* Form) {
    FHost.SetComboForm(Form, TNotifyEvent(this, &TZuFlatComboPanel::MyFormDeactivate),
                       TCloseEvent(this, &TZuFlatComboPanel::MyFormClose));
}

void TZuFlatComboPanel::ComboFormShow() { FHost.ComboFormShow(); }
void TZuFlatComboPanel::ComboFormHide() { FHost.ComboFormHide(); }

void TZuFlatComboPanel::MyMouseImageDown(TObject*, TMouseButton Button, TShiftState, int, int) {
    FHost.MouseImageDown(Button);
}

void TZuFlatComboPanel::MyFormDeactivate(TObject*) { FHost.FormDeactivate(); }
void TZuFlatComboPanel::MyFormClose(TObject*, TCloseAction&) { ComboFormHide(); }

void TZuFlatComboPanel::MyMouseEnter(TObject*) {
    FHost.MouseEnter();
    if (OnMouseEnter) OnMouseEnter(this);
}

void TZuFlatComboPanel::Notification(TComponent* Component, TOperation Operation) {
    TZuFlatPanel::Notification(Component, Operation);
    if (Operation == opRemove) FHost.FormFreed(Component);
}

int TZuFlatComboPanel::GetButtonWidth() const { return FHost.FButtonPanel->Width(); }

void TZuFlatComboPanel::SetButtonWidth(int Value) {
    FHost.FButtonPanel->SetWidth(Value);
    Resize();
}

void TZuFlatComboPanel::SetWidth(int Value) {
    TControl::SetWidth(Value);
    if (TControl::OnResize) TControl::OnResize(this);
}

void TZuFlatComboPanel::SetHeight(int Value) {
    TControl::SetHeight(Value);
    if (TControl::OnResize) TControl::OnResize(this);
}

// The platform's Resize raises OnResize; SetWidth and SetHeight raise it once each more.
void TZuFlatComboPanel::Resize() {
    TZuFlatPanel::Resize();
    SetWidth(Width());
    SetHeight(Height());
}

TPicture* TZuFlatComboPanel::GetPicture() const { return FHost.FButtonImage->Picture(); }
void TZuFlatComboPanel::SetPicture(TPicture* Value) { FHost.FButtonImage->SetPicture(Value); }
bool TZuFlatComboPanel::GetPictureCenter() const { return FHost.FButtonImage->Center(); }
void TZuFlatComboPanel::SetPictureCenter(bool Value) { FHost.FButtonImage->SetCenter(Value); }
bool TZuFlatComboPanel::GetPictureStretch() const { return FHost.FButtonImage->Stretch(); }
void TZuFlatComboPanel::SetPictureStretch(bool Value) { FHost.FButtonImage->SetStretch(Value); }
bool TZuFlatComboPanel::GetPictureTransparent() const { return FHost.FButtonImage->Transparent(); }
void TZuFlatComboPanel::SetPictureTransparent(bool Value) { FHost.FButtonImage->SetTransparent(Value); }

namespace Zuflatcombopanel {
void Register() { RegisterComponents("Zuvex", {&TZuFlatComboPanel::StaticClass()}); }
}
