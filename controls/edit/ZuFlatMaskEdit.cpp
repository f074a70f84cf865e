#include "controls/edit/ZuFlatMaskEdit.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/rtl/Saturated.h"

const TClassInfo& TZuFlatMaskEdit::StaticClass() {
    using T = TZuFlatMaskEdit;
    static const TClassInfo info = MakeClassInfo<T>("TZuFlatMaskEdit", TZuFlatPanel::StaticClass(), [](TClassBuilder<T>& c) {
        c.Ord("Width", &T::GetWidth, &T::SetWidth, 0)
            .Ord("Height", &T::GetHeight, &T::SetHeight, 0)
            .Str("EditMask", &T::GetEditMask, &T::SetEditMask)
            .Ord("MaxLength", &T::GetMaxLength, &T::SetMaxLength, 0)
            .Str("Text", &T::GetText, &T::SetText)
            // The one stored default of true among the flat edit boxes.
            .Ord("AutoSelect", &T::GetAutoSelect, &T::SetAutoSelect, 1)
            .Enum("CharCase", &T::GetCharCase, &T::SetCharCase, EditCharCaseIdents(), ecNormal)
            .Ord("PasswordChar", &T::GetPasswordChar, &T::SetPasswordChar, 0)
            .Ord("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, 0)
            .Event("OnChange", &T::OnChange, &T::OnChange)
            // The key events the inner edit raises are the windowed control's, for code only.
            .Unpublish("OnKeyDown")
            .Unpublish("OnKeyPress")
            .Unpublish("OnKeyUp");
    });
    return info;
}

TZuFlatMaskEdit::TZuFlatMaskEdit(TComponent* Owner) : TZuFlatPanel(Owner) {
    FInnerPanel = new TPanel(this);
    FInnerMaskEdit = new TMaskEdit(this);
    InsertControl(FInnerPanel);
    FInnerPanel->SetBevelOuter(bvNone);
    FInnerPanel->SetAlign(alClient);
    // The edit keeps its sunken border; the inner panel clips it.
    FInnerPanel->InsertControl(FInnerMaskEdit);
    FInnerMaskEdit->SetLeft(-2);
    FInnerMaskEdit->SetTop(-2);
    FInnerMaskEdit->OnEnter = TNotifyEvent([this](TObject* Sender) { MyEnter(Sender); });
    FInnerMaskEdit->OnExit = TNotifyEvent([this](TObject* Sender) { MyExit(Sender); });
    FInnerMaskEdit->OnChange = TNotifyEvent(this, &TZuFlatMaskEdit::MyChange);
    FInnerMaskEdit->OnKeyDown = TKeyEvent(this, &TZuFlatMaskEdit::MyKeyDown);
    FInnerMaskEdit->OnKeyPress = TKeyPressEvent(this, &TZuFlatMaskEdit::MyKeyPress);
    FInnerMaskEdit->OnKeyUp = TKeyEvent(this, &TZuFlatMaskEdit::MyKeyUp);
    FInnerMaskEdit->OnMouseDown = TMouseEvent(this, &TZuFlatMaskEdit::MyMouseDown);
    FInnerMaskEdit->OnMouseMove = TMouseMoveEvent(this, &TZuFlatMaskEdit::MyMouseMove);
    FInnerMaskEdit->OnMouseUp = TMouseEvent(this, &TZuFlatMaskEdit::MyMouseUp);
    FInnerMaskEdit->OnClick = TNotifyEvent(this, &TZuFlatMaskEdit::MyClick);
    FInnerMaskEdit->OnDblClick = TNotifyEvent(this, &TZuFlatMaskEdit::MyDblClick);
    Resize();
}

TZuFlatMaskEdit::~TZuFlatMaskEdit() {
    // Cleared before deleting: taking a window down may bring a mouse leave here.
    if (FInnerMaskEdit) {
        TMaskEdit* inner = FInnerMaskEdit;
        FInnerMaskEdit = nullptr;
        delete inner;
    }
    if (FInnerPanel) {
        TPanel* panel = FInnerPanel;
        FInnerPanel = nullptr;
        delete panel;
    }
}

void TZuFlatMaskEdit::SetWidth(int Value) {
    TControl::SetWidth(Value);
    if (FInnerMaskEdit) FInnerMaskEdit->SetWidth(SaturatedInt(std::int64_t{FInnerPanel->Width()} + 4));
    if (TControl::OnResize) TControl::OnResize(this);
}

void TZuFlatMaskEdit::SetHeight(int Value) {
    TControl::SetHeight(Value);
    if (FInnerMaskEdit) FInnerMaskEdit->SetHeight(SaturatedInt(std::int64_t{FInnerPanel->Height()} + 4));
    if (TControl::OnResize) TControl::OnResize(this);
}

void TZuFlatMaskEdit::Resize() {
    TZuFlatPanel::Resize();
    TZuFlatMaskEdit::SetWidth(Width());
    TZuFlatMaskEdit::SetHeight(Height());
}

std::string TZuFlatMaskEdit::GetEditMask() const { return FInnerMaskEdit->EditMask(); }
void TZuFlatMaskEdit::SetEditMask(const std::string& Value) { FInnerMaskEdit->SetEditMask(Value); }
int TZuFlatMaskEdit::GetMaxLength() const { return FInnerMaskEdit->MaxLength(); }
void TZuFlatMaskEdit::SetMaxLength(int Value) { FInnerMaskEdit->SetMaxLength(Value); }
std::string TZuFlatMaskEdit::GetText() const { return FInnerMaskEdit->Text(); }
void TZuFlatMaskEdit::SetText(std::string Value) { FInnerMaskEdit->SetText(Value); }
bool TZuFlatMaskEdit::GetAutoSelect() const { return FInnerMaskEdit->AutoSelect(); }
void TZuFlatMaskEdit::SetAutoSelect(bool Value) { FInnerMaskEdit->SetAutoSelect(Value); }
TEditCharCase TZuFlatMaskEdit::GetCharCase() const { return FInnerMaskEdit->CharCase(); }
void TZuFlatMaskEdit::SetCharCase(TEditCharCase Value) { FInnerMaskEdit->SetCharCase(Value); }
char TZuFlatMaskEdit::GetPasswordChar() const { return FInnerMaskEdit->PasswordChar(); }
void TZuFlatMaskEdit::SetPasswordChar(char Value) { FInnerMaskEdit->SetPasswordChar(Value); }
bool TZuFlatMaskEdit::GetReadOnly() const { return FInnerMaskEdit->ReadOnly(); }
void TZuFlatMaskEdit::SetReadOnly(bool Value) { FInnerMaskEdit->SetReadOnly(Value); }

std::string TZuFlatMaskEdit::GetEditText() const { return FInnerMaskEdit->EditText(); }
void TZuFlatMaskEdit::SetEditText(const std::string& Value) { FInnerMaskEdit->SetEditText(Value); }
bool TZuFlatMaskEdit::GetModified() const { return FInnerMaskEdit->Modified(); }
void TZuFlatMaskEdit::SetModified(bool Value) { FInnerMaskEdit->SetModified(Value); }
int TZuFlatMaskEdit::GetSelLength() const { return FInnerMaskEdit->SelLength(); }
void TZuFlatMaskEdit::SetSelLength(int Value) { FInnerMaskEdit->SetSelLength(Value); }
int TZuFlatMaskEdit::GetSelStart() const { return FInnerMaskEdit->SelStart(); }
void TZuFlatMaskEdit::SetSelStart(int Value) { FInnerMaskEdit->SetSelStart(Value); }
std::string TZuFlatMaskEdit::GetSelText() const { return FInnerMaskEdit->SelText(); }
void TZuFlatMaskEdit::SetSelText(const std::string& Value) { FInnerMaskEdit->SetSelText(Value); }
void TZuFlatMaskEdit::Clear() { FInnerMaskEdit->Clear(); }
int TZuFlatMaskEdit::GetTextLen() const { return FInnerMaskEdit->GetTextLen(); }
void TZuFlatMaskEdit::ValidateEdit() { FInnerMaskEdit->ValidateEdit(); }
void TZuFlatMaskEdit::ClearSelection() { FInnerMaskEdit->ClearSelection(); }
void TZuFlatMaskEdit::ClearUndo() { FInnerMaskEdit->ClearUndo(); }
void TZuFlatMaskEdit::CopyToClipboard() { FInnerMaskEdit->CopyToClipboard(); }
void TZuFlatMaskEdit::CutToClipboard() { FInnerMaskEdit->CutToClipboard(); }
int TZuFlatMaskEdit::GetSelTextBuf(char* Buffer, int BufSize) { return FInnerMaskEdit->GetSelTextBuf(Buffer, BufSize); }
void TZuFlatMaskEdit::PasteFromClipboard() { FInnerMaskEdit->PasteFromClipboard(); }
void TZuFlatMaskEdit::SelectAll() { FInnerMaskEdit->SelectAll(); }
void TZuFlatMaskEdit::SetSelTextBuf(const char* Buffer) { FInnerMaskEdit->SetSelTextBuf(Buffer); }
void TZuFlatMaskEdit::Undo() { FInnerMaskEdit->Undo(); }

void TZuFlatMaskEdit::MyChange(TObject*) {
    if (OnChange) OnChange(this);
}

void TZuFlatMaskEdit::MyKeyDown(TObject*, Word& Key, TShiftState Shift) {
    if (TWinControl::OnKeyDown) TWinControl::OnKeyDown(this, Key, Shift);
}

void TZuFlatMaskEdit::MyKeyPress(TObject*, char& Key) {
    if (TWinControl::OnKeyPress) TWinControl::OnKeyPress(this, Key);
}

void TZuFlatMaskEdit::MyKeyUp(TObject*, Word& Key, TShiftState Shift) {
    if (TWinControl::OnKeyUp) TWinControl::OnKeyUp(this, Key, Shift);
}

// The panel's own mouse and click events: a click on the frame raises the same ones.
void TZuFlatMaskEdit::MyMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (TControl::OnMouseDown) TControl::OnMouseDown(this, Button, Shift, X, Y);
}

void TZuFlatMaskEdit::MyMouseMove(TObject*, TShiftState Shift, int X, int Y) {
    if (TControl::OnMouseMove) TControl::OnMouseMove(this, Shift, X, Y);
}

void TZuFlatMaskEdit::MyMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (TControl::OnMouseUp) TControl::OnMouseUp(this, Button, Shift, X, Y);
}

void TZuFlatMaskEdit::MyClick(TObject*) {
    if (TControl::OnClick) TControl::OnClick(this);
}

void TZuFlatMaskEdit::MyDblClick(TObject*) {
    if (TControl::OnDblClick) TControl::OnDblClick(this);
}

namespace Zuflatmaskedit {
void Register() { RegisterComponents("Zuvex", {&TZuFlatMaskEdit::StaticClass()}); }
}
