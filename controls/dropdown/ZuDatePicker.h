#pragma once
// A date field the user types into: the flat drop-down panel holding a masked edit for a
// day, month and year, with a month calendar as its drop-down. The text is the date; it
// is read when needed, and a text that is no date is reported in a message box.
#include "controls/dropdown/ComboFormUnit.h"
#include "controls/dropdown/ZuFlatComboPanel.h"
#include "platform/core/rtl/DateUtils.h"
#include "platform/core/stdctrls/MaskEdit.h"
#include "platform/core/stdctrls/MonthCalendar.h"
#include "platform/core/stdctrls/Panel.h"

class TZuDatePicker : public TZuFlatComboPanel {
public:
    explicit TZuDatePicker(TComponent* Owner);
    ~TZuDatePicker() override;
    DECLARE_CLASS_INFO

    // Hide the host's: the masked edit follows, and OnResize comes once more.
    int GetWidth() const { return TZuFlatComboPanel::GetWidth(); }
    void SetWidth(int Value);
    int GetHeight() const { return TZuFlatComboPanel::GetHeight(); }
    void SetHeight(int Value);

    // The text as "dd", DateSeparator, "mm", DateSeparator, "yyyy".
    void SetDate(TDateTime Value);
    // The text read as day, month, year; a text that is no date is reported and gives 0.
    TDateTime GetDate() const;

    // Published; forwarded to the masked edit or the calendar at every access.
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
    TDateTime GetMinDate() const;
    void SetMinDate(TDateTime Value);
    TDateTime GetMaxDate() const;
    void SetMaxDate(TDateTime Value);
    bool GetShowToday() const;
    void SetShowToday(bool Value);
    bool GetShowTodayCircle() const;
    void SetShowTodayCircle(bool Value);
    bool GetWeekNumbers() const;
    void SetWeekNumbers(bool Value);
    TFont* GetCalendarFont() const;
    void SetCalendarFont(TFont* Value);  // copies

    // Run-time operations of the masked edit, forwarded.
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
    int GetSelTextBuf(char* Buffer, int BufSize);
    void PasteFromClipboard();
    void SelectAll();
    void SetSelTextBuf(const char* Buffer);
    void Undo();

    // The parts, for the tests.
    TPanel* InnerPanel() const { return FInnerPanel; }
    TMaskEdit* InnerMaskEdit() const { return FInnerMaskEdit; }
    TComboForm* CalendarForm() const { return FCalendarForm; }
    TMonthCalendar* Calendar() const { return FCalendar; }

    // Published. The drop-down events hide the host's, which hold this class's handlers.
    TNotifyEvent OnButtonDown;
    TNotifyEvent OnButtonUp;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCalendarClick;
    TNotifyEvent OnChange;

protected:
    void Resize() override;
    void MyButtonDown(TObject* Sender);
    void MyDropDown(TObject* Sender);
    void MyButtonUp(TObject* Sender);
    void MyCalendarClick(TObject* Sender);
    void MyFormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void MyChange(TObject* Sender);
    void MyKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    // The key-press and key-up events the panel has as a windowed control, for code only.
    void MyKeyPress(TObject* Sender, char& Key);
    void MyKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void MyMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MyMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void MyMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MyClick(TObject* Sender);
    void MyDblClick(TObject* Sender);

private:
    // The message box for a text that does not read as a date.
    void ReportBadText() const;

    TPanel* FInnerPanel = nullptr;
    TMaskEdit* FInnerMaskEdit = nullptr;
    TComboForm* FCalendarForm = nullptr;
    TMonthCalendar* FCalendar = nullptr;
};

namespace Zudatepicker {
void Register();
}
