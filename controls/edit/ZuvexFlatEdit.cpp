/*
 * Implements the flat text box. The constructor builds a border-less edit that fills the flat
 * panel's client area and routes its focus, change, key and mouse events back through the panel,
 * so handlers see the panel as Sender. The property accessors hold no state and forward to the
 * inner edit. Width and Height writes raise OnResize, and Resize re-applies both, so a layout pass
 * raises it too. Focused() asks the inner edit, and the panel's mouse-leave handler relies on that
 * to keep the frame dark while the user types.
 */
#include "controls/edit/ZuvexFlatEdit.h"

#include "controls/flat/FreeInner.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"

const TClassInfo& TZuvexFlatEdit::StaticClass() {
    using T = TZuvexFlatEdit;
    // CanUndo gets a setter that ignores its value, and the StoredWhen that follows it returns
    // false, so CanUndo is listed but never stored.
    static const TClassInfo info = MakeClassInfo<T>(
        "TZuvexFlatEdit", TZuFlatPanel::StaticClass(), [](TClassBuilder<T>& c) {
            // Every ordinal declares 0 as its stored default, whatever the inner edit starts with.
            c.Str("Text", &T::GetText, &T::SetText)
                .Ord("Color", &T::GetColor, &T::SetColor, 0, &ColorIdents())
                .Str("Hint", &T::GetHint, &T::SetHint)
                .Ord("TabStop", &T::GetTabStop, &T::SetTabStop, 0)
                .Ord("TabOrder", &T::GetTabOrder, &T::SetTabOrder, 0)
                .Ord("Cursor", &T::GetCursor, &T::SetCursor, 0, &CursorIdents())
                .Ord("MaxLength", &T::GetMaxLength, &T::SetMaxLength, 0)
                .Ord("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, 0)
                .Enum("CharCase", &T::GetCharCase, &T::SetCharCase, EditCharCaseIdents(), 0)
                .Ord("AutoSelect", &T::GetAutoSelect, &T::SetAutoSelect, 0)
                .Ord("HideSelection", &T::GetHideSelection, &T::SetHideSelection, 0)
                .Ord(
                    "CanUndo", &T::GetCanUndo, [](T*, bool) {}, 0)
                .StoredWhen([](T*) { return false; })  // read only
                .Ord("Modified", &T::GetModified, &T::SetModified, 0)
                .Ord("OEMConvert", &T::GetOEMConvert, &T::SetOEMConvert, 0)
                .Ord("PasswordChar", &T::GetPasswordChar, &T::SetPasswordChar, 0)
                .Ord("SelLength", &T::GetSelLength, &T::SetSelLength, 0)
                .Ord("SelStart", &T::GetSelStart, &T::SetSelStart, 0)
                .Str("SelText", &T::GetSelText, &T::SetSelText)
                .Ord("Width", &T::GetWidth, &T::SetWidth, 0)
                .Ord("Height", &T::GetHeight, &T::SetHeight, 0)
                .Event("OnResize", &T::OnResize, &T::OnResize)
                .Event("OnChange", &T::OnChange, &T::OnChange)
                .Event("OnKeyDown", &T::OnKeyDown, &T::OnKeyDown)
                .Event("OnKeyPress", &T::OnKeyPress, &T::OnKeyPress)
                .Event("OnKeyUp", &T::OnKeyUp, &T::OnKeyUp);
        });
    return info;
}

TZuvexFlatEdit::TZuvexFlatEdit(TComponent* Owner) : TZuFlatPanel(Owner) {
    // The panel is the edit's Owner and also its parent control through InsertControl.
    FInnerEdit = new TEdit(this);
    InsertControl(FInnerEdit);
    // The panel's one-pixel frame is the only border.
    FInnerEdit->SetCtl3D(false);
    // With no border and alClient, the edit covers the client area that the panel's BorderWidth of
    // 1 leaves inside the frame.
    FInnerEdit->SetBorderStyle(bsNone);
    FInnerEdit->SetAlign(alClient);
    // The panel's and the inner edit's enter/exit both reach the base's handlers: a focus
    // change from outside raises OnEnter (OnExit) twice, each after the colour change.
    FInnerEdit->OnEnter = TNotifyEvent([this](TObject* Sender) { MyEnter(Sender); });
    FInnerEdit->OnExit = TNotifyEvent([this](TObject* Sender) { MyExit(Sender); });
    // Change and key events are re-raised by the My* handlers through this class's published
    // fields, with the panel as Sender.
    FInnerEdit->OnChange = TNotifyEvent(this, &TZuvexFlatEdit::MyChange);
    FInnerEdit->OnKeyDown = TKeyEvent(this, &TZuvexFlatEdit::MyKeyDown);
    FInnerEdit->OnKeyPress = TKeyPressEvent(this, &TZuvexFlatEdit::MyKeyPress);
    FInnerEdit->OnKeyUp = TKeyEvent(this, &TZuvexFlatEdit::MyKeyUp);
    // Mouse and click events go to the panel's own TControl events, with X and Y as the edit
    // reports them.
    RelayMouseOf(FInnerEdit);
    // Runs last, once FInnerEdit is set, because Resize ends in this class's SetWidth and
    // SetHeight.
    Resize();
}

TZuvexFlatEdit::~TZuvexFlatEdit() {
    // Focused() asks the inner edit, which may be asked while it goes.
    FreeInner(FInnerEdit);
}

std::string TZuvexFlatEdit::GetText() const { return FInnerEdit->Text(); }
void TZuvexFlatEdit::SetText(std::string Value) { FInnerEdit->SetText(Value); }
TColor TZuvexFlatEdit::GetColor() const { return FInnerEdit->Color(); }
void TZuvexFlatEdit::SetColor(TColor Value) { FInnerEdit->SetColor(Value); }
std::string TZuvexFlatEdit::GetHint() const { return FInnerEdit->Hint(); }
void TZuvexFlatEdit::SetHint(const std::string& Value) { FInnerEdit->SetHint(Value); }
bool TZuvexFlatEdit::GetTabStop() const { return FInnerEdit->TabStop(); }
void TZuvexFlatEdit::SetTabStop(bool Value) { FInnerEdit->SetTabStop(Value); }
// This is the edit's tab position among the panel's children; the panel's own TabOrder is left
// untouched.
short TZuvexFlatEdit::GetTabOrder() const { return FInnerEdit->TabOrder(); }
void TZuvexFlatEdit::SetTabOrder(short Value) { FInnerEdit->SetTabOrder(Value); }
TCursor TZuvexFlatEdit::GetCursor() const { return FInnerEdit->Cursor(); }
void TZuvexFlatEdit::SetCursor(TCursor Value) { FInnerEdit->SetCursor(Value); }
int TZuvexFlatEdit::GetMaxLength() const { return FInnerEdit->MaxLength(); }
void TZuvexFlatEdit::SetMaxLength(int Value) { FInnerEdit->SetMaxLength(Value); }
bool TZuvexFlatEdit::GetReadOnly() const { return FInnerEdit->ReadOnly(); }
void TZuvexFlatEdit::SetReadOnly(bool Value) { FInnerEdit->SetReadOnly(Value); }
TEditCharCase TZuvexFlatEdit::GetCharCase() const { return FInnerEdit->CharCase(); }
void TZuvexFlatEdit::SetCharCase(TEditCharCase Value) { FInnerEdit->SetCharCase(Value); }
bool TZuvexFlatEdit::GetAutoSelect() const { return FInnerEdit->AutoSelect(); }
void TZuvexFlatEdit::SetAutoSelect(bool Value) { FInnerEdit->SetAutoSelect(Value); }
bool TZuvexFlatEdit::GetHideSelection() const { return FInnerEdit->HideSelection(); }
void TZuvexFlatEdit::SetHideSelection(bool Value) { FInnerEdit->SetHideSelection(Value); }
// There is no matching setter, which is why the class info binds a lambda that does nothing.
bool TZuvexFlatEdit::GetCanUndo() const { return FInnerEdit->CanUndo(); }
bool TZuvexFlatEdit::GetModified() const { return FInnerEdit->Modified(); }
void TZuvexFlatEdit::SetModified(bool Value) { FInnerEdit->SetModified(Value); }
bool TZuvexFlatEdit::GetOEMConvert() const { return FInnerEdit->OEMConvert(); }
void TZuvexFlatEdit::SetOEMConvert(bool Value) { FInnerEdit->SetOEMConvert(Value); }
char TZuvexFlatEdit::GetPasswordChar() const { return FInnerEdit->PasswordChar(); }
void TZuvexFlatEdit::SetPasswordChar(char Value) { FInnerEdit->SetPasswordChar(Value); }
int TZuvexFlatEdit::GetSelLength() const { return FInnerEdit->SelLength(); }
void TZuvexFlatEdit::SetSelLength(int Value) { FInnerEdit->SetSelLength(Value); }
int TZuvexFlatEdit::GetSelStart() const { return FInnerEdit->SelStart(); }
void TZuvexFlatEdit::SetSelStart(int Value) { FInnerEdit->SetSelStart(Value); }
std::string TZuvexFlatEdit::GetSelText() const { return FInnerEdit->SelText(); }
void TZuvexFlatEdit::SetSelText(const std::string& Value) { FInnerEdit->SetSelText(Value); }

// OnResize is raised on every write; for example, SetWidth(145) on a box already 145 wide still
// raises it.
void TZuvexFlatEdit::SetWidth(int Value) {
    TControl::SetWidth(Value);
    if (OnResize) OnResize(this);
}

void TZuvexFlatEdit::SetHeight(int Value) {
    TControl::SetHeight(Value);
    if (OnResize) OnResize(this);
}

// Not the descendants' setters: these two, which only re-apply the size.
void TZuvexFlatEdit::Resize() {
    TZuFlatPanel::Resize();
    // Each of the two calls raises OnResize when a handler is set, so one Resize reaches that
    // handler twice, width first.
    TZuvexFlatEdit::SetWidth(Width());
    TZuvexFlatEdit::SetHeight(Height());
}

// The null check covers teardown: FreeInner clears the field before it deletes the edit, so this
// returns false from then on.
bool TZuvexFlatEdit::Focused() const { return FInnerEdit && FInnerEdit->Focused(); }

// Re-raises the edit's change with the panel as Sender.
void TZuvexFlatEdit::MyChange(TObject*) {
    if (OnChange) OnChange(this);
}

// Key is passed by reference, so a change a handler makes to it goes back to whoever raised the
// edit's event; the same holds for key press and key up.
void TZuvexFlatEdit::MyKeyDown(TObject*, Word& Key, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TZuvexFlatEdit::MyKeyPress(TObject*, char& Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
}

void TZuvexFlatEdit::MyKeyUp(TObject*, Word& Key, TShiftState Shift) {
    if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

namespace Zuvexflatedit {
void Register() { RegisterComponents("Zuvex", {&TZuvexFlatEdit::StaticClass()}); }
}
