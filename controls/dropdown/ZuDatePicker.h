#pragma once
// A date field the user types into: the flat drop-down panel holding a masked edit for a
// day, month and year, with a month calendar as its drop-down. The text is the date; it
// is read when needed, and a text that is no date is reported in a message box.
#include "controls/dropdown/CalendarDropDown.h"
#include "controls/dropdown/ZuFlatComboPanel.h"
#include "controls/edit/FlatMaskBox.h"
#include "platform/core/rtl/DateUtils.h"

class TZuDatePicker : public TCalendarDropDown<TFlatMaskBox<TZuFlatComboPanel>> {
public:
    explicit TZuDatePicker(TComponent* Owner);
    DECLARE_CLASS_INFO

    // The text as "dd", DateSeparator, "mm", DateSeparator, "yyyy".
    void SetDate(TDateTime Value);
    // The text read as day, month, year; a text that is no date is reported and gives 0.
    TDateTime GetDate() const;

protected:
    void MyButtonDown(TObject* Sender);
    void MyButtonUp(TObject* Sender);
    void MyCalendarClick(TObject* Sender);
    void MyKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    // The message box for a text that does not read as a date.
    void ReportBadText() const;
};

namespace Zudatepicker {
void Register();
}
