/*
 * Calendar arithmetic on TDateTime day numbers: month steps with day clamping, month bounds, ISO
 * weekday and week numbers, the first cell of a month grid and clamping to optional limits. Most
 * functions decode to year, month and day and encode back.
 */
#include "platform/core/rtl/CalendarMath.h"

#include <algorithm>
#include <cmath>

namespace {
// trunc drops the time of day, rounding towards zero.
TDateTime Day(TDateTime date) { return std::trunc(date); }
}  // namespace

TDateTime IncMonthClamped(TDateTime date, int months) {
    unsigned short y, m, d;
    DecodeDate(date, y, m, d);
    // Counts months from year 0: 31 Jan 2024 plus one gives year 2024, month 2, and the day
    // becomes min(31, 29) = 29.
    int total = y * 12 + (m - 1) + months;
    const int year = total / 12, month = total % 12 + 1;
    const int day = std::min<int>(d, DaysInMonth(year, month));
    TDateTime result;
    if (!TryEncodeDate(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                       static_cast<unsigned short>(day), result))
        return Day(date);  // past the calendar's ends: stay
    return result;
}

TDateTime FirstOfMonth(TDateTime date) {
    unsigned short y, m, d;
    DecodeDate(date, y, m, d);
    return EncodeDate(y, m, 1);
}

TDateTime LastOfMonth(TDateTime date) {
    unsigned short y, m, d;
    DecodeDate(date, y, m, d);
    return EncodeDate(y, m, static_cast<unsigned short>(DaysInMonth(y, m)));
}

// Maps DayOfWeek's 1..7 so that 2 becomes 1 and 1 becomes 7: (2 + 5) % 7 + 1 = 1, (1 + 5) % 7 + 1
// = 7.
int IsoDayOfWeek(TDateTime date) { return (DayOfWeek(date) + 5) % 7 + 1; }

TDateTime MonthGridStart(int year, int month, int firstDayOfWeek) {
    const TDateTime first = EncodeDate(static_cast<unsigned short>(year), static_cast<unsigned short>(month), 1);
    // Steps back to the week's start: a first that is Wednesday (3) goes back 2 days for Monday
    // weeks, (3 - 1 + 7) % 7, and 3 for Sunday (7) weeks.
    return first - (IsoDayOfWeek(first) - firstDayOfWeek + 7) % 7;
}

int IsoWeekNumber(TDateTime date) {
    const TDateTime day = Day(date);
    // The week's Thursday decides its ISO year, so days near New Year count in the right year's
    // weeks.
    const TDateTime thursday = day - IsoDayOfWeek(day) + 4;
    unsigned short y, m, d;
    DecodeDate(thursday, y, m, d);
    TDateTime newYear = 0;
    if (!TryEncodeDate(y, 1, 1, newYear)) return 0;
    // A Thursday on 4 January is 3 days past New Year: 3 / 7 + 1 = week 1.
    return static_cast<int>((thursday - newYear) / 7) + 1;
}

TDateTime ClampToLimits(TDateTime date, TDateTime minDate, TDateTime maxDate) {
    // Limits are compared as whole days; a date inside them keeps its time of day.
    if (minDate != 0 && date < Day(minDate)) return Day(minDate);
    if (maxDate != 0 && date > Day(maxDate)) return Day(maxDate);
    return date;
}
