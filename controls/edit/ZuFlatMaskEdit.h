#pragma once
// The flat masked edit: a flat panel holding a platform masked edit whose sunken border
// is clipped by an inner panel (the edit sits at (-2, -2), four pixels larger than the
// panel), republishing the mask, the text and the edit properties, with the edit
// operations as methods.
#include "controls/flat/ZuFlatPanel.h"
#include "platform/core/stdctrls/MaskEdit.h"
#include "platform/core/stdctrls/Panel.h"

class TZuFlatMaskEdit : public TZuFlatPanel {
public:
    explicit TZuFlatMaskEdit(TComponent* Owner);
    ~TZuFlatMaskEdit() override;
    DECLARE_CLASS_INFO

    // Hide TControl's: every write raises OnResize, changed or not.
    int GetWidth() const { return Width(); }
    void SetWidth(int Value);
    int GetHeight() const { return Height(); }
    void SetHeight(int Value);

    // Published; forwarded to the inner masked edit at every access.
    std::string GetEditMask() const;
    void SetEditMask(const std::string& Value);
    int GetMaxLength() const;
    void SetMaxLength(int Value);
    std::string GetText() const;
    void SetText(std::string Value);  // hides, not overrides: the panel's caption stays its own
    bool GetAutoSelect() const;
    void SetAutoSelect(bool Value);
    TEditCharCase GetCharCase() const;
    void SetCharCase(TEditCharCase Value);
    char GetPasswordChar() const;
    void SetPasswordChar(char Value);
    bool GetReadOnly() const;
    void SetReadOnly(bool Value);

    // Run-time operations, forwarded.
    std::string GetEditText() const;
    void SetEditText(const std::string& Value);
    bool GetModified() const;
    void SetModified(bool Value);
    int GetSelLength() const;
    void SetSelLength(int Value);
    int GetSelStart() const;
    void SetSelStart(int Value);
    std::string GetSelText() const;
    void SetSelText(const std::string& Value);
    void Clear();
    int GetTextLen() const;
    void ValidateEdit();
    void ClearSelection();
    void ClearUndo();
    void CopyToClipboard();
    void CutToClipboard();
    virtual int GetSelTextBuf(char* Buffer, int BufSize);
    void PasteFromClipboard();
    void SelectAll();
    void SetSelTextBuf(const char* Buffer);
    void Undo();

    // Published.
    TNotifyEvent OnChange;

protected:
    void Resize() override;
    void MyChange(TObject* Sender);
    // Raise the key events the panel has as a windowed control (TWinControl's OnKeyDown,
    // OnKeyPress, OnKeyUp), which code may set.
    void MyKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void MyKeyPress(TObject* Sender, char& Key);
    void MyKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void MyMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MyMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void MyMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MyClick(TObject* Sender);
    void MyDblClick(TObject* Sender);

private:
    TPanel* FInnerPanel = nullptr;
    TMaskEdit* FInnerMaskEdit = nullptr;
};

namespace Zuflatmaskedit {
void Register();
}
