/*
 * Implements TCustomEdit with its state in one of two places: in its fields while there is no
 * native edit peer, and in the peer while there is one. Setters store the field and forward the
 * value to any peer. CreatePeer pushes every field into a new peer, and DestroyHandle pulls the
 * text, the selection and the modified flag back. Changes reach OnChange through Change: directly
 * when there is no peer, or through ChangedFromPeer once the peer reports. creatingPeer_ silences
 * both paths while a peer is being filled.
 */
#include "platform/core/stdctrls/Edit.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/MaskEngine.h"
#include "platform/core/widgetset/WidgetSet.h"

namespace {

// Selections count characters, as the native control does, never bytes.
int CharCount(const std::string& text) { return static_cast<int>(TMaskEngine::Decode(text).size()); }

std::string CharSub(const std::string& text, int start, int length = -1) {
    const std::u32string chars = TMaskEngine::Decode(text);
    // The start is clamped to 0..size, and a negative length runs to the end. With the text
    // "héllo", start 1 and length 2 give "él".
    const auto from = static_cast<size_t>(std::clamp(start, 0, static_cast<int>(chars.size())));
    return TMaskEngine::Encode(chars.substr(from, length < 0 ? std::u32string::npos : static_cast<size_t>(length)));
}

}  // namespace

const TIdentMap& EditCharCaseIdents() {
    static const TIdentMap map{{{"ecNormal", ecNormal}, {"ecUpperCase", ecUpperCase}, {"ecLowerCase", ecLowerCase}}};
    return map;
}

const TClassInfo& TCustomEdit::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TCustomEdit>(
        "TCustomEdit", TWinControl::StaticClass(), [](TClassBuilder<TCustomEdit>& c) { PublishKeyEvents(c); });
    return info;
}

const TClassInfo& TEdit::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TEdit>(
        "TEdit", TCustomEdit::StaticClass(), [](TClassBuilder<TEdit>& c) {
            // Each property is published with its default. Color is stored only when it is not
            // taken from the parent. PasswordChar goes through unsigned char, so a byte above 127
            // is stored as 128..255 and not as a negative number.
            c.Ord("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect, true)
                .Enum("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle, BorderStyleIdents(),
                      bsSingle)
                .Enum("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase, EditCharCaseIdents(), ecNormal)
                .Ord("Color", &TControl::Color, &TControl::SetColor, clWindow, &ColorIdents())
                .StoredWhen([](TEdit* o) { return !o->ParentColor(); })
                .Ord("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection, true)
                .Ord("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0)
                .Ord("OEMConvert", &TCustomEdit::OEMConvert, &TCustomEdit::SetOEMConvert, false)
                .Ord(
                    "PasswordChar", [](TEdit* o) { return static_cast<unsigned char>(o->PasswordChar()); },
                    [](TEdit* o, int v) { o->SetPasswordChar(static_cast<char>(v)); }, 0)
                .Ord("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false)
                .Ord("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true)
                .Str(
                    "Text", [](TEdit* o) { return o->Text(); }, [](TEdit* o, const std::string& v) { o->SetText(v); })
                .Event("OnChange", &TCustomEdit::OnChange, &TCustomEdit::OnChange);
        });
    return info;
}

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetBounds(0, 0, 121, 21);
    SetTabStop(true);
    SetColor(clWindow);
}

TCustomEdit::~TCustomEdit() = default;

std::string TCustomEdit::Converted(const std::string& text) const {
    // For example, "abcé" in upper case becomes "ABCé".
    if (charCase_ == ecNormal) return text;
    std::string out = text;
    // ASCII letters only: bytes of multi-byte characters stay as they are.
    for (char& ch : out) {
        if (charCase_ == ecUpperCase && ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (charCase_ == ecLowerCase && ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return out;
}

std::string TCustomEdit::ShownText() const {
    if (IEditPeer* p = EditPeer()) return p->Text();
    return TControl::Text();
}

void TCustomEdit::SetText(const std::string& v) {
    const std::string text = Converted(v);
    if (IEditPeer* p = EditPeer()) {
        // With a peer, no field changes here; ChangedFromPeer copies the text and fires Change
        // once the peer reports. The modified flag and the selection are left to the peer.
        if (p->Text() != text) p->SetText(text);  // the peer reports the change back
        return;
    }
    // Text that is equal after conversion is no change. A written text clears Modified and the
    // selection, unlike SetSelText.
    if (text == TControl::Text()) return;
    TControl::SetText(text);
    modified_ = false;
    selStart_ = selLength_ = 0;
    Change();
}

void TCustomEdit::ChangedFromPeer() {
    IEditPeer* p = EditPeer();
    // During CreatePeer, the peer's report of the text just pushed is dropped, so the object's
    // text stays and OnChange does not fire.
    if (creatingPeer_ || !p) return;
    TControl::SetText(p->Text());
    Change();
}

void TCustomEdit::Change() {
    // Change also stays silent while a form is read.
    if (Loading() || creatingPeer_) return;
    if (OnChange) OnChange(this);
}

void TCustomEdit::SetMaxLength(int v) {
    // A value of -5, for example, is stored as 0.
    maxLength_ = std::max(0, v);
    if (IEditPeer* p = EditPeer()) p->SetMaxLength(maxLength_);
}

void TCustomEdit::SetReadOnly(bool v) {
    readOnly_ = v;
    if (IEditPeer* p = EditPeer()) p->SetReadOnly(v);
}

void TCustomEdit::SetCharCase(TEditCharCase v) {
    // A value other than the three named ones is treated as ecNormal.
    if (v != ecUpperCase && v != ecLowerCase) v = ecNormal;
    if (v == charCase_) return;
    charCase_ = v;
    if (IEditPeer* p = EditPeer()) p->SetCharCase(v);
    // The present text is written back through SetText, which converts it. The write fires
    // OnChange if the case of a letter changes.
    SetText(ShownText());
}

void TCustomEdit::SetHideSelection(bool v) {
    hideSelection_ = v;
    if (IEditPeer* p = EditPeer()) p->SetHideSelection(v);
}

void TCustomEdit::SetPasswordChar(char v) {
    passwordChar_ = v;
    if (IEditPeer* p = EditPeer()) p->SetPasswordChar(v);
}

void TCustomEdit::SetBorderStyle(TBorderStyle v) {
    borderStyle_ = v == bsNone ? bsNone : bsSingle;
    PushBorder();
}

void TCustomEdit::Ctl3DChanged() {
    TWinControl::Ctl3DChanged();
    PushBorder();
}

void TCustomEdit::PushBorder() {
    if (IEditPeer* p = EditPeer()) p->SetBorder(borderStyle_ == bsSingle, Ctl3D());
}

void TCustomEdit::ColorChanged() {
    TWinControl::ColorChanged();
    if (IEditPeer* p = EditPeer()) p->SetColor(Color());
}

bool TCustomEdit::Modified() const {
    if (IEditPeer* p = EditPeer()) return p->Modified();
    return modified_;
}

void TCustomEdit::SetModified(bool v) {
    if (IEditPeer* p = EditPeer())
        p->SetModified(v);
    else
        modified_ = v;
}

bool TCustomEdit::CanUndo() const {
    IEditPeer* p = EditPeer();
    // Without a peer, there is no undo history.
    return p && p->CanUndo();
}

void TCustomEdit::Undo() {
    if (IEditPeer* p = EditPeer()) p->Undo();
}

void TCustomEdit::ClearUndo() {
    if (IEditPeer* p = EditPeer()) p->ClearUndo();
}

int TCustomEdit::SelStart() const {
    if (IEditPeer* p = EditPeer()) {
        int start = 0, length = 0;
        p->GetSelection(start, length);
        return start;
    }
    // The stored start is held within the text's length in characters.
    return std::min(selStart_, CharCount(TControl::Text()));
}

int TCustomEdit::SelLength() const {
    if (IEditPeer* p = EditPeer()) {
        int start = 0, length = 0;
        p->GetSelection(start, length);
        return length;
    }
    // With 5 characters, a start of 3 and a stored length of 4, the length reads as 2.
    return std::clamp(selLength_, 0, CharCount(TControl::Text()) - SelStart());
}

// The max keeps a negative length from meaning "to the end" in CharSub.
std::string TCustomEdit::SelText() const { return CharSub(ShownText(), SelStart(), std::max(0, SelLength())); }

void TCustomEdit::SetSelStart(int v) { SetSelection(v, 0); }

// The length is set from the present start, which stays the anchor.
void TCustomEdit::SetSelLength(int v) { SetSelection(SelStart(), v); }

void TCustomEdit::SelectAll() { SetSelection(0, CharCount(ShownText())); }

void TCustomEdit::SetSelection(int start, int length) {
    const int size = CharCount(ShownText());
    // Both ends are clamped to the text; the caret goes to the end named last.
    const long long anchor = std::clamp<long long>(start, 0, size);
    // These are computed in long long, so start + length cannot overflow. With 5 characters, a
    // start of 4 and a length of -3 give an anchor of 4 and a caret of 1.
    const long long caret = std::clamp<long long>(static_cast<long long>(start) + length, 0, size);
    if (IEditPeer* p = EditPeer()) {
        // The peer gets (4, -3), so it knows which end holds the caret.
        p->SetSelection(static_cast<int>(anchor), static_cast<int>(caret - anchor));
        return;
    }
    // Without a peer, the selection is stored as a start and a non-negative length: (4, -3)
    // becomes start 1 and length 3.
    selStart_ = static_cast<int>(std::min(anchor, caret));
    selLength_ = static_cast<int>(std::max(anchor, caret) - selStart_);
}

void TCustomEdit::SetSelText(const std::string& v) {
    const std::string insert = Converted(v);
    if (IEditPeer* p = EditPeer()) {
        p->ReplaceSelection(insert);
        return;
    }
    const std::string old = TControl::Text();
    const int start = SelStart(), length = SelLength();
    // With the text "hello", "ell" selected and "A" inserted, the result is "hAo", and the caret
    // goes to 2.
    std::string text = CharSub(old, 0, start) + insert + CharSub(old, start + length);
    selStart_ = start + CharCount(insert);
    selLength_ = 0;
    // The caret moves even when the text is unchanged; only a real change sets Modified and fires
    // OnChange.
    if (text == old) return;
    modified_ = true;
    TControl::SetText(text);
    Change();
}

void TCustomEdit::DoEnter() {
    // Focus that comes by the keyboard or by code selects the whole text; a click that
    // brings the focus then puts the caret where it falls, which drops this selection.
    if (autoSelect_) SelectAll();
    TWinControl::DoEnter();
}

std::unique_ptr<IControlPeer> TCustomEdit::CreatePeer() {
    std::unique_ptr<IEditPeer> peer = WidgetSet()->Peers().CreateAs<IEditPeer>(*this);
    if (!peer) return nullptr;
    // Set before the first peer write, so the peer's reports are ignored. The catch clears it if a
    // call throws, so later changes are not silenced.
    creatingPeer_ = true;
    try {
        peer->SetBorder(borderStyle_ == bsSingle, Ctl3D());
        peer->SetColor(Color());
        peer->SetMaxLength(maxLength_);
        peer->SetReadOnly(readOnly_);
        peer->SetCharCase(charCase_);
        peer->SetPasswordChar(passwordChar_);
        peer->SetHideSelection(hideSelection_);
        peer->SetText(TControl::Text());
        // The selection follows the text it refers to. Modified comes last, so it ends as the
        // object had it, whatever the earlier writes did.
        peer->SetSelection(SelStart(), SelLength());
        peer->SetModified(modified_);
    } catch (...) {
        creatingPeer_ = false;
        throw;
    }
    creatingPeer_ = false;
    return peer;
}

void TCustomEdit::DestroyHandle() {
    if (IEditPeer* p = EditPeer()) {
        // The state goes back into the object for a later window.
        TControl::SetText(p->Text());
        // The peer's selection is written straight into the fields.
        p->GetSelection(selStart_, selLength_);
        modified_ = p->Modified();
    }
    TWinControl::DestroyHandle();
}

void TCustomEdit::CopyToClipboard() {
    const std::string text = SelText();
    // An empty selection, or no widget set, leaves the clipboard as it was.
    if (!text.empty() && WidgetSet()) WidgetSet()->SetClipboardText(text);
}

void TCustomEdit::CutToClipboard() {
    // In a read-only edit, nothing is copied either.
    if (readOnly_) return;
    CopyToClipboard();
    // Clearing goes through SetSelText, so it counts as a change.
    ClearSelection();
}

void TCustomEdit::PasteFromClipboard() {
    if (readOnly_ || !WidgetSet()) return;
    const std::string text = WidgetSet()->ClipboardText();
    // Pasted text goes through SetSelText, so CharCase applies to it.
    if (!text.empty()) SetSelText(text);
}

int TCustomEdit::GetSelTextBuf(char* buffer, int bufSize) const {
    if (!buffer || bufSize < 1) return 0;
    const std::string text = SelText();
    // With SelText "aé" (bytes 61 C3 A9) and a bufSize of 3, n is first 2. Byte A9 is a
    // continuation byte, so n backs off to 1, and "a" is written.
    size_t n = std::min(text.size(), static_cast<size_t>(bufSize - 1));
    // Back off to the start of a character rather than cut one in two.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    text.copy(buffer, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}
