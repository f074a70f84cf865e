#pragma once
// The drop-down of the two date controls: a month calendar alone on a drop-down window
// that sees the keys before the calendar holding the keyboard does, and the calendar's
// properties that both republish. The combo calendar is this on the flat drop-down edit,
// the date picker on the flat masked box over the flat drop-down panel.
#include <string>

#include "controls/dropdown/ComboFormUnit.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/stdctrls/MonthCalendar.h"

// The order both date controls write their text in and read it back in, whatever the
// user's short date order.
inline const std::string DateControlsOrder = "dd/mm/yyyy";

// The window, owned by owner, its keys going to onKeyDown first.
TComboForm* NewCalendarWindow(TComponent* owner, TKeyEvent onKeyDown);
// The calendar, owned by owner, at the window's corner; the window has no size until
// FitCalendarWindow gives it the calendar's.
TMonthCalendar* NewCalendarOn(TComboForm* window, TComponent* owner);
void FitCalendarWindow(TComboForm* window, TMonthCalendar* calendar);
// Enter, Escape and Space on the open window close it.
bool ClosesCalendarWindow(Word key);

template <class Base>
class TCalendarDropDown : public Base {
public:
    using Base::Base;
    ~TCalendarDropDown() override {
        delete FCalendar;
        delete FCalendarForm;
    }

    // Forwarded to the calendar.
    TDateTime GetMinDate() const { return FCalendar->MinDate(); }
    void SetMinDate(TDateTime Value) { FCalendar->SetMinDate(Value); }
    TDateTime GetMaxDate() const { return FCalendar->MaxDate(); }
    void SetMaxDate(TDateTime Value) { FCalendar->SetMaxDate(Value); }
    bool GetShowToday() const { return FCalendar->ShowToday(); }
    void SetShowToday(bool Value) { FCalendar->SetShowToday(Value); }
    bool GetShowTodayCircle() const { return FCalendar->ShowTodayCircle(); }
    void SetShowTodayCircle(bool Value) { FCalendar->SetShowTodayCircle(Value); }
    bool GetWeekNumbers() const { return FCalendar->WeekNumbers(); }
    void SetWeekNumbers(bool Value) { FCalendar->SetWeekNumbers(Value); }
    TFont* GetCalendarFont() const { return FCalendar->Font(); }
    void SetCalendarFont(TFont* Value) { FCalendar->SetFont(Value); }  // copies

    // The drop-down window and its calendar, for the tests.
    TComboForm* CalendarForm() const { return FCalendarForm; }
    TMonthCalendar* Calendar() const { return FCalendar; }

    // Published by both, each in its own order. The drop-down events hide the host's, which
    // hold the concrete control's handlers (MyDropDown here); OnKeyDown hides the edit's or
    // the windowed control's, which the concrete control raises it from.
    TKeyEvent OnKeyDown;
    TNotifyEvent OnButtonDown;
    TNotifyEvent OnButtonUp;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCalendarClick;

    // The calendar's properties as both controls publish them after Date, in this order.
    // ShowToday and ShowTodayCircle are omitted when false and come back true.
    template <class T>
    static void PublishCalendar(TClassBuilder<T>& c) {
        c.Float("MinDate", &T::GetMinDate, &T::SetMinDate, 0.0)
            .Float("MaxDate", &T::GetMaxDate, &T::SetMaxDate, 0.0)
            .Ord("ShowToday", &T::GetShowToday, &T::SetShowToday, false)
            .Ord("ShowTodayCircle", &T::GetShowTodayCircle, &T::SetShowTodayCircle, false)
            .Ord("WeekNumbers", &T::GetWeekNumbers, &T::SetWeekNumbers, false)
            .Obj("CalendarFont", &T::GetCalendarFont);
    }

protected:
    // Makes the window, hands it to the host and puts the calendar on it; the window is as
    // wide as the calendar, not as the control, and fits it at every drop-down. The concrete
    // control calls it where its construction needs the calendar.
    void MakeCalendar() {
        FCalendarForm = NewCalendarWindow(this, TKeyEvent(this, &TCalendarDropDown::MyFormKeyDown));
        this->SetComboForm(FCalendarForm);
        FCalendar = NewCalendarOn(FCalendarForm, this);
        this->SetAutosizeFormWidth(false);
        Base::OnDropDown = TNotifyEvent(this, &TCalendarDropDown::MyDropDown);
    }
    void MyDropDown(TObject*) {
        FitCalendarWindow(FCalendarForm, FCalendar);
        if (OnDropDown) OnDropDown(this);
    }
    void MyFormKeyDown(TObject*, Word& Key, TShiftState) {
        if (ClosesCalendarWindow(Key)) this->ComboFormHide();
    }

    TComboForm* FCalendarForm = nullptr;
    TMonthCalendar* FCalendar = nullptr;
};
