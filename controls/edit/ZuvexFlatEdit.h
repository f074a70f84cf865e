#pragma once
// A single-line text box drawn flat: a flat panel whose client area is filled by a
// border-less platform edit, republishing the edit's properties and events.
#include "controls/flat/ZuFlatPanel.h"
#include "platform/core/stdctrls/Edit.h"

class TZuvexFlatEdit : public TZuFlatPanel {
public:
    explicit TZuvexFlatEdit(TComponent* Owner);
    ~TZuvexFlatEdit() override;
    DECLARE_CLASS_INFO

    // Forwarded to the inner edit at every access. Those named like the panel's own
    // (Color, Hint, TabStop, TabOrder, Cursor) hide them; the panel keeps its frame
    // colour, hint, cursor and place in its parent's tab order.
    std::string GetText() const;
    void SetText(std::string Value);  // hides, not overrides: the panel's caption stays its own
    TColor GetColor() const;
    void SetColor(TColor Value);
    std::string GetHint() const;
    void SetHint(const std::string& Value);
    bool GetTabStop() const;
    void SetTabStop(bool Value);
    short GetTabOrder() const;
    void SetTabOrder(short Value);
    TCursor GetCursor() const;
    void SetCursor(TCursor Value);
    int GetMaxLength() const;
    void SetMaxLength(int Value);
    bool GetReadOnly() const;
    void SetReadOnly(bool Value);
    TEditCharCase GetCharCase() const;
    void SetCharCase(TEditCharCase Value);
    bool GetAutoSelect() const;
    void SetAutoSelect(bool Value);
    bool GetHideSelection() const;
    void SetHideSelection(bool Value);
    bool GetCanUndo() const;
    bool GetModified() const;
    void SetModified(bool Value);
    bool GetOEMConvert() const;
    void SetOEMConvert(bool Value);
    char GetPasswordChar() const;
    void SetPasswordChar(char Value);
    int GetSelLength() const;
    void SetSelLength(int Value);
    int GetSelStart() const;
    void SetSelStart(int Value);
    std::string GetSelText() const;
    void SetSelText(const std::string& Value);
    // Hide TControl's: every write raises OnResize, changed or not.
    int GetWidth() const { return Width(); }
    void SetWidth(int Value);
    int GetHeight() const { return Height(); }
    void SetHeight(int Value);

    // Whether the inner edit holds the keyboard focus.
    bool Focused() const override;

    // Published. Descendants may put their own handlers into these storages.
    TNotifyEvent OnResize;
    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

protected:
    void Resize() override;
    void MyChange(TObject* Sender);
    void MyKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void MyKeyPress(TObject* Sender, char& Key);
    void MyKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

private:
    TEdit* FInnerEdit = nullptr;
};

namespace Zuvexflatedit {
void Register();
}
