#pragma once
// The arithmetic of a month calendar: month steps, the grid of a month whose weeks start
// on a given day, ISO week numbers and date limits. Dates are whole days.
#include "platform/core/rtl/DateUtils.h"

// The same day so many months on (negative: back); a day the target month lacks becomes
// its last day. Whole days only: the time of day is dropped.
TDateTime IncMonthClamped(TDateTime date, int months);
TDateTime FirstOfMonth(TDateTime date);
TDateTime LastOfMonth(TDateTime date);
// The first day of a week (Monday 1 .. Sunday 7) on or before the first of the month: the
// first cell of its grid.
TDateTime MonthGridStart(int year, int month, int firstDayOfWeek = 1);
// Monday 1 .. Sunday 7.
int IsoDayOfWeek(TDateTime date);
// The ISO 8601 week (1..53) that holds the date; 0 when its Thursday is past 31.12.9999.
int IsoWeekNumber(TDateTime date);
// The date moved into the limits; a limit of 0 is no limit.
TDateTime ClampToLimits(TDateTime date, TDateTime minDate, TDateTime maxDate);
