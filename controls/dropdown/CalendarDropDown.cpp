/*
 * Helpers for TCalendarDropDown: a drop-down window that sees keys before its calendar, the
 * calendar placed at the window's corner with the window shrunk to nothing, a fit that gives the
 * window the calendar's size, and the keys that close it.
 */
#include "controls/dropdown/CalendarDropDown.h"

#include "platform/core/classes/Message.h"

TComboForm* NewCalendarWindow(TComponent* owner, TKeyEvent onKeyDown) {
    auto* window = new TComboForm(owner);
    window->OnKeyDown = onKeyDown;
    // The calendar holds the keyboard on the window; the window sees the keys first.
    window->SetKeyPreview(true);
    return window;
}

TMonthCalendar* NewCalendarOn(TComboForm* window, TComponent* owner) {
    auto* calendar = new TMonthCalendar(owner);
    window->InsertControl(calendar);
    calendar->SetTop(0);
    calendar->SetLeft(0);
    window->SetHeight(0);
    window->SetWidth(0);
    return calendar;
}

void FitCalendarWindow(TComboForm* window, TMonthCalendar* calendar) {
    // AutoSize goes on before the sizes are read, so the client area takes the calendar's own
    // height and width.
    calendar->SetAutoSize(true);
    window->SetClientHeight(calendar->Height());
    window->SetClientWidth(calendar->Width());
}

bool ClosesCalendarWindow(Word key) { return key == VK_RETURN || key == VK_ESCAPE || key == VK_SPACE; }
