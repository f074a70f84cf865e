#pragma once
// Single-line edits on the native edit control. The object keeps every property itself,
// so an edit without a window (or without a widget set) behaves the same; while the
// native control exists the text, the selection and the modified flag live there.
#include <string>

#include "platform/core/kernel/BorderStyle.h"
#include "platform/core/widgetset/EditPeer.h"
#include "platform/core/kernel/WinControl.h"

const TIdentMap& EditCharCaseIdents();

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* owner);
    ~TCustomEdit() override;
    DECLARE_CLASS_INFO

    bool TakesCharacters() const override { return true; }

    // Hides TControl::Text: read back from the native control while it exists. A masked
    // edit derives it from the text shown.
    virtual std::string Text() const { return ShownText(); }
    // The text as the control shows it.
    std::string ShownText() const;
    int GetTextLen() const { return static_cast<int>(Text().size()); }
    // A write that changes the text calls OnChange (outside form loading). CharCase
    // applies; MaxLength does not (it limits the user's typing only).
    void SetText(const std::string& v) override;

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int v);  // 0 = no limit; a negative value is taken as 0
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase v);  // converts the present text too (a change)
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool v) { autoSelect_ = v; }
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v);
    bool OEMConvert() const { return oemConvert_; }
    void SetOEMConvert(bool v) { oemConvert_ = v; }  // one character set here: kept, no effect
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char v);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);  // anything but bsNone is bsSingle

    bool Modified() const;
    void SetModified(bool v);
    bool CanUndo() const;  // false without the native control (no history is kept)
    void Undo();
    void ClearUndo();

    // Selection in characters. SelStart puts the caret there and drops the selection;
    // SelLength selects from SelStart (a negative length selects leftwards). Both are
    // clamped to the text.
    int SelStart() const;
    void SetSelStart(int v);
    int SelLength() const;
    void SetSelLength(int v);
    std::string SelText() const;
    // Replaces the selection: a change, sets Modified. A masked edit fits it to the mask.
    virtual void SetSelText(const std::string& v);
    void SelectAll();
    void ClearSelection() { SetSelText(std::string()); }
    void Clear() { SetText(std::string()); }

    // The system clipboard. Cut and paste change nothing in a read-only edit.
    virtual void CopyToClipboard();
    virtual void CutToClipboard();
    virtual void PasteFromClipboard();
    // Copies at most bufSize - 1 bytes of SelText (never part of a character) and a
    // terminating zero; returns the bytes copied. Nothing is written when bufSize < 1.
    virtual int GetSelTextBuf(char* buffer, int bufSize) const;
    void SetSelTextBuf(const char* buffer) { SetSelText(buffer ? buffer : ""); }

    TNotifyEvent OnChange;

    // The native control's text changed (typing, pasting, undo, or a write of ours).
    void ChangedFromPeer();
    IEditPeer* EditPeer() const { return dynamic_cast<IEditPeer*>(Peer()); }
    void DestroyHandle() override;

protected:
    virtual void Change();
    std::unique_ptr<IControlPeer> CreatePeer() override;
    void DoEnter() override;
    void ColorChanged() override;
    void Ctl3DChanged() override;
    void TextChanged() override {}

private:
    std::string Converted(const std::string& text) const;
    void SetSelection(int start, int length);
    void PushBorder();

    int maxLength_ = 0;
    bool readOnly_ = false;
    TEditCharCase charCase_ = ecNormal;
    bool autoSelect_ = true;
    bool hideSelection_ = true;
    bool oemConvert_ = false;
    char passwordChar_ = 0;
    TBorderStyle borderStyle_ = bsSingle;
    // Without the native control:
    bool modified_ = false;
    int selStart_ = 0, selLength_ = 0;
    bool creatingPeer_ = false;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
    DECLARE_CLASS_INFO
};
