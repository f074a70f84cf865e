#pragma once
// A clipped box around a platform masked edit, republishing its mask, text and edit
// properties, with the edit operations as methods. The flat masked edit is this on the flat
// panel, the date picker on the flat drop-down panel; each keeps its own class info and
// publishes the shared properties with PublishMaskEdit.
#include <string>

#include "controls/edit/ClippedBox.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/stdctrls/MaskEdit.h"

template <class Base>
class TFlatMaskBox : public TClippedBox<Base, TMaskEdit> {
    using Box = TClippedBox<Base, TMaskEdit>;

public:
    explicit TFlatMaskBox(TComponent* Owner) : Box(Owner) {
        TMaskEdit* edit = this->FInner;
        edit->OnEnter = TNotifyEvent([this](TObject* Sender) { this->MyEnter(Sender); });
        edit->OnExit = TNotifyEvent([this](TObject* Sender) { this->MyExit(Sender); });
        edit->OnChange = TNotifyEvent(this, &TFlatMaskBox::MyChange);
        edit->OnKeyDown = TKeyEvent(this, &TFlatMaskBox::MyKeyDown);
        edit->OnKeyPress = TKeyPressEvent(this, &TFlatMaskBox::MyKeyPress);
        edit->OnKeyUp = TKeyEvent(this, &TFlatMaskBox::MyKeyUp);
        this->RelayMouseOf(edit);
    }

    // Published; forwarded to the inner masked edit at every access.
    std::string GetEditMask() const { return this->FInner->EditMask(); }
    void SetEditMask(const std::string& Value) { this->FInner->SetEditMask(Value); }
    int GetMaxLength() const { return this->FInner->MaxLength(); }
    void SetMaxLength(int Value) { this->FInner->SetMaxLength(Value); }
    std::string GetText() const { return this->FInner->Text(); }
    // Hides, not overrides: the panel's caption stays its own.
    void SetText(std::string Value) { this->FInner->SetText(Value); }
    bool GetAutoSelect() const { return this->FInner->AutoSelect(); }
    void SetAutoSelect(bool Value) { this->FInner->SetAutoSelect(Value); }
    TEditCharCase GetCharCase() const { return this->FInner->CharCase(); }
    void SetCharCase(TEditCharCase Value) { this->FInner->SetCharCase(Value); }
    char GetPasswordChar() const { return this->FInner->PasswordChar(); }
    void SetPasswordChar(char Value) { this->FInner->SetPasswordChar(Value); }
    bool GetReadOnly() const { return this->FInner->ReadOnly(); }
    void SetReadOnly(bool Value) { this->FInner->SetReadOnly(Value); }

    // Run-time operations, forwarded.
    std::string GetEditText() const { return this->FInner->EditText(); }
    void SetEditText(const std::string& Value) { this->FInner->SetEditText(Value); }
    bool GetModified() const { return this->FInner->Modified(); }
    void SetModified(bool Value) { this->FInner->SetModified(Value); }
    int GetSelLength() const { return this->FInner->SelLength(); }
    void SetSelLength(int Value) { this->FInner->SetSelLength(Value); }
    int GetSelStart() const { return this->FInner->SelStart(); }
    void SetSelStart(int Value) { this->FInner->SetSelStart(Value); }
    std::string GetSelText() const { return this->FInner->SelText(); }
    void SetSelText(const std::string& Value) { this->FInner->SetSelText(Value); }
    void Clear() { this->FInner->Clear(); }
    int GetTextLen() const { return this->FInner->GetTextLen(); }
    void ValidateEdit() { this->FInner->ValidateEdit(); }
    void ClearSelection() { this->FInner->ClearSelection(); }
    void ClearUndo() { this->FInner->ClearUndo(); }
    void CopyToClipboard() { this->FInner->CopyToClipboard(); }
    void CutToClipboard() { this->FInner->CutToClipboard(); }
    virtual int GetSelTextBuf(char* Buffer, int BufSize) { return this->FInner->GetSelTextBuf(Buffer, BufSize); }
    void PasteFromClipboard() { this->FInner->PasteFromClipboard(); }
    void SelectAll() { this->FInner->SelectAll(); }
    void SetSelTextBuf(const char* Buffer) { this->FInner->SetSelTextBuf(Buffer); }
    void Undo() { this->FInner->Undo(); }

    TMaskEdit* InnerMaskEdit() const { return this->FInner; }

    // Published: raised when the masked edit's text changes.
    TNotifyEvent OnChange;

    // The published properties both boxes add first, in this order. AutoSelect is the one
    // stored default of true among the flat edit boxes.
    template <class T>
    static void PublishMaskEdit(TClassBuilder<T>& c) {
        c.Ord("Width", &T::GetWidth, &T::SetWidth, 0)
            .Ord("Height", &T::GetHeight, &T::SetHeight, 0)
            .Str("EditMask", &T::GetEditMask, &T::SetEditMask)
            .Ord("MaxLength", &T::GetMaxLength, &T::SetMaxLength, 0)
            .Str("Text", &T::GetText, &T::SetText)
            .Ord("AutoSelect", &T::GetAutoSelect, &T::SetAutoSelect, true)
            .Enum("CharCase", &T::GetCharCase, &T::SetCharCase, EditCharCaseIdents(), ecNormal)
            .Ord("PasswordChar", &T::GetPasswordChar, &T::SetPasswordChar, 0)
            .Ord("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, false);
    }

protected:
    void MyChange(TObject*) {
        if (OnChange) OnChange(this);
    }
    // The key events the panel has as a windowed control, which code may set.
    void MyKeyDown(TObject*, Word& Key, TShiftState Shift) {
        if (this->TWinControl::OnKeyDown) this->TWinControl::OnKeyDown(this, Key, Shift);
    }
    void MyKeyPress(TObject*, char& Key) {
        if (this->TWinControl::OnKeyPress) this->TWinControl::OnKeyPress(this, Key);
    }
    void MyKeyUp(TObject*, Word& Key, TShiftState Shift) {
        if (this->TWinControl::OnKeyUp) this->TWinControl::OnKeyUp(this, Key, Shift);
    }
};
