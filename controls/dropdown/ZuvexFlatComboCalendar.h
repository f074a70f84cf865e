#pragma once
// A read-only date field: the flat drop-down edit showing one date as day, month and year,
// with a month calendar as its drop-down. Keys in the edit step the date by days, months
// or years; the calendar gets the date at each drop-down and gives it back at each close.
#include "controls/dropdown/CalendarDropDown.h"
#include "controls/dropdown/ZuvexFlatComboForm.h"
#include "platform/core/rtl/DateUtils.h"

class TZuvexFlatComboCalendar : public TCalendarDropDown<TZuvexFlatComboForm> {
public:
    explicit TZuvexFlatComboCalendar(TComponent* Owner);
    DECLARE_CLASS_INFO

    // Writes the date into the edit: two-digit day, DateSeparator, two-digit month,
    // DateSeparator, the year.
    void ShowDate();

    TDateTime GetDate() const { return FDate; }
    void SetDate(TDateTime Value);  // shown at once; the calendar gets it at the next drop-down
    int GetFastForward() const { return FFastForward; }
    void SetFastForward(int Value) { FFastForward = Value; }
    int GetFastBackward() const { return FFastBackward; }
    void SetFastBackward(int Value) { FFastBackward = Value; }

protected:
    void MyButtonDown(TObject* Sender);
    void MyButtonUp(TObject* Sender);
    void MyCalendarClick(TObject* Sender);
    void MyKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

private:
    // The date after a key of the edit that does not drop the calendar down, before the limits.
    TDateTime Stepped(Word Key, TShiftState Shift) const;

    TDateTime FDate = 0;
    int FFastBackward = 7;
    int FFastForward = 7;
};

namespace Zuvexflatcombocalendar {
void Register();
}
