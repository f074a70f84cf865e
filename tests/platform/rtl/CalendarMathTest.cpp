// The month calendar's arithmetic: month steps onto short months, the grid's first cell,
// ISO week numbers across year ends, and the limits with 0 as no limit.
#include <gtest/gtest.h>

#include "platform/core/rtl/CalendarMath.h"

namespace {
// Casts to unsigned short so the cases can be written with int literals.
TDateTime D(int y, int m, int d) {
    return EncodeDate(static_cast<unsigned short>(y), static_cast<unsigned short>(m), static_cast<unsigned short>(d));
}
}  // namespace

// From 31 January, one month lands on 29 February in 2024 and on 28 February in 2023. From 29
// February 2024, twelve months land on 28 February 2025.
TEST(CalendarMath, AMonthStepKeepsTheDayOrTakesTheShorterMonthsLastDay) {
    struct Case {
        TDateTime from;
        int months;
        TDateTime to;
    } cases[] = {
        {D(2024, 1, 31), 1, D(2024, 2, 29)},  // leap February
        {D(2023, 1, 31), 1, D(2023, 2, 28)},        {D(2024, 3, 31), -1, D(2024, 2, 29)},
        {D(2024, 12, 15), 1, D(2025, 1, 15)},  // across the year
        {D(2025, 1, 15), -1, D(2024, 12, 15)},      {D(2024, 2, 29), 12, D(2025, 2, 28)},
        {D(2024, 5, 31) + 0.75, 1, D(2024, 6, 30)},  // the time of day is dropped
    };
    for (const auto& c : cases)
        EXPECT_EQ(IncMonthClamped(c.from, c.months), c.to) << FormatDateTime("yyyy-mm-dd", c.from);
    // A step past year 9999 returns the date unchanged.
    EXPECT_EQ(IncMonthClamped(D(9999, 12, 1), 1), D(9999, 12, 1)) << "past the last year: no step";
}

TEST(CalendarMath, TheGridStartsOnTheWeeksFirstDayOnOrBeforeTheFirst) {
    EXPECT_EQ(MonthGridStart(2024, 1), D(2024, 1, 1)) << "1 January 2024 is a Monday";
    // With the default week start, Sunday 1 September 2024 puts the grid on Monday 26 August.
    EXPECT_EQ(MonthGridStart(2024, 9), D(2024, 8, 26)) << "1 September 2024 is a Sunday";
    EXPECT_EQ(MonthGridStart(2025, 2), D(2025, 1, 27));
    // Weeks that start on another day: Sunday 7, Saturday 6.
    EXPECT_EQ(MonthGridStart(2024, 9, 7), D(2024, 9, 1)) << "a month that begins on the week's first day";
    // Monday 1 January 2024 starts a Sunday-first grid on 31 December and a Saturday-first grid on
    // 30 December.
    EXPECT_EQ(MonthGridStart(2024, 1, 7), D(2023, 12, 31));
    EXPECT_EQ(MonthGridStart(2024, 1, 6), D(2023, 12, 30));
    EXPECT_EQ(MonthGridStart(2024, 6, 6), D(2024, 6, 1)) << "1 June 2024 is a Saturday";
    EXPECT_EQ(FirstOfMonth(D(2024, 2, 17)), D(2024, 2, 1));
    EXPECT_EQ(LastOfMonth(D(2024, 2, 17)), D(2024, 2, 29));
}

TEST(CalendarMath, IsoWeeksBelongToTheYearOfTheirThursday) {
    struct Case {
        TDateTime day;
        int week;
    } cases[] = {
        {D(2024, 1, 1), 1}, {D(2023, 1, 1), 52},  {D(2020, 12, 31), 53}, {D(2021, 1, 3), 53},
        {D(2021, 1, 4), 1}, {D(2024, 12, 30), 1}, {D(2024, 6, 15), 24},
    };
    // Sunday 1 January 2023 counts as week 52 and Monday 30 December 2024 as week 1, since each
    // goes with its Thursday's year.
    for (const auto& c : cases) EXPECT_EQ(IsoWeekNumber(c.day), c.week) << FormatDateTime("yyyy-mm-dd", c.day);
}

TEST(CalendarMath, LimitsOfZeroDoNotLimit) {
    EXPECT_EQ(ClampToLimits(D(2024, 5, 5), 0, 0), D(2024, 5, 5));
    // A lower limit raises the date to it, and a zero upper limit leaves the top open.
    EXPECT_EQ(ClampToLimits(D(2024, 5, 5), D(2024, 6, 1), 0), D(2024, 6, 1));
    EXPECT_EQ(ClampToLimits(D(2024, 5, 5), 0, D(2024, 5, 1) + 0.5), D(2024, 5, 1)) << "a limit counts by its day";
    EXPECT_EQ(ClampToLimits(D(2024, 5, 5), D(2024, 5, 1), D(2024, 5, 31)), D(2024, 5, 5));
}
