#pragma once
// The drop-down window of the two date controls: a month calendar alone on a drop-down
// window that sees the keys before the calendar holding the keyboard does.
#include <string>

#include "controls/dropdown/ComboFormUnit.h"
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
