// The month calendar: limits and their messages, OnClick on the title band's arrows and on
// days with the date already changed, the band's height, keys, size, form files, and the
// locale's week and names.
#include "tests/support/FormFixture.h"

#include <array>
#include <climits>
#include <memory>

#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/rtl/CalendarMath.h"
#include "platform/core/rtl/Clock.h"
#include "platform/core/stdctrls/MonthCalendar.h"
#include "platform/core/stdctrls/StandardClasses.h"

namespace {

// Builds a TDateTime from a year, month and day, narrowing the test's int literals to unsigned
// short before they reach EncodeDate.
TDateTime D(int y, int m, int d) {
    return EncodeDate(static_cast<unsigned short>(y), static_cast<unsigned short>(m), static_cast<unsigned short>(d));
}
// Formats only the date part, so comparisons through Text ignore any time of day and failures
// print readable dates.
std::string Text(TDateTime d) { return FormatDateTime("yyyy-mm-dd", d); }

// A clock source that always reports 15 May 2024 at 10:00 local time. Only the year, month, day
// and hour are set.
class FixedDay : public TClockSource {
public:
    SYSTEMTIME LocalTime() const override {
        SYSTEMTIME t;
        t.wYear = 2024;
        t.wMonth = 5;
        t.wDay = 15;
        t.wHour = 10;
        return t;
    }
};

// Installs the fixed clock, then builds a calendar owned by and parented to Form, autosized at
// (10, 10). Its OnClick logs "click " and the calendar's date at the moment the event fires, and
// flags any sender other than the calendar.
class MonthCalendarTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The clock goes in before the calendar is constructed, because a new calendar takes its
        // first date from the clock. The first test expects 15 May 2024.
        SetClockSource(&clock_);
        Cal = new TMonthCalendar(Form);
        Cal->SetParent(Form);
        Cal->SetLeft(10);
        Cal->SetTop(10);
        Cal->SetAutoSize(true);
        Cal->OnClick = TNotifyEvent([this](TObject* s) {
            Events.push_back("click " + Text(Cal->Date()) + (s == Cal ? "" : " (wrong sender)"));
        });
    }
    void TearDown() override {
        // The clock source is cleared only after the fixture's own teardown has run.
        FormTest::TearDown();
        SetClockSource(nullptr);
    }
    // Clicks the middle of a rectangle given in calendar coordinates. For example, (20,0)-(40,16)
    // is clicked at (30,8).
    void ClickAt(TRect r) { ClickOn(Cal, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

    // The clock is a member, so the address handed to SetClockSource stays valid for the whole
    // test.
    FixedDay clock_;
    TMonthCalendar* Cal = nullptr;
    Log Events;
};

TEST_F(MonthCalendarTest, ADateOutsideTheLimitsIsRefusedWithTheLimitInTheMessage) {
    EXPECT_EQ(Cal->Date(), D(2024, 5, 15)) << "a new calendar shows today";
    Cal->SetMinDate(D(2024, 5, 10));
    // The maximum carries half a day. The case at 20 June + 0.9 is still accepted, so the check
    // compares whole days, and the messages show the limit's date through the "ddddd" format.
    Cal->SetMaxDate(D(2024, 6, 20) + 0.5);
    struct Case {
        TDateTime date;
        std::string error;
    } cases[] = {
        {D(2024, 6, 21), "Date exceeds maximum of " + FormatDateTime("ddddd", D(2024, 6, 20))},
        {D(2024, 5, 9), "Date is less than minimum of " + FormatDateTime("ddddd", D(2024, 5, 10))},
        {D(2024, 6, 20) + 0.9, ""},
        {D(2024, 5, 10), ""},
    };
    for (const auto& c : cases) {
        std::string error;
        try {
            Cal->SetDate(c.date);
        } catch (const EDateTimeError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error) << Text(c.date);
    }
    // Refused dates leave the date as it was. The last accepted case, 10 May, is what remains.
    EXPECT_EQ(Cal->Date(), D(2024, 5, 10));
    EXPECT_THROW(Cal->SetMinDate(D(2024, 7, 1)), EDateTimeError) << "a minimum after the maximum";
    EXPECT_THROW(Cal->SetMaxDate(D(2024, 5, 1)), EDateTimeError) << "a maximum before the minimum";
    // Both refused limits threw before storing anything, so the minimum is still 10 May.
    EXPECT_EQ(Cal->MinDate(), D(2024, 5, 10)) << "a refused limit changes nothing";
    Cal->SetMinDate(D(2024, 6, 1));
    // The date was 10 May. Raising the minimum to 1 June moves it up to the new minimum rather
    // than refusing.
    EXPECT_EQ(Cal->Date(), D(2024, 6, 1)) << "a new limit takes the date along";
    Cal->SetMinDate(0);
    Cal->SetMaxDate(0);
    Cal->SetDate(D(1990, 1, 1));
    EXPECT_EQ(Cal->Date(), D(1990, 1, 1)) << "0 is no limit";
}

TEST_F(MonthCalendarTest, EveryClickRaisesOnClickWithTheDateAlreadyChanged) {
    ShowForm();
    Cal->SetDate(D(2024, 1, 31));
    ClickAt(Cal->NextButtonRect());
    ClickAt(Cal->NextButtonRect());
    ClickAt(Cal->PrevButtonRect());
    ClickAt(Cal->CellRect(0, 0));       // 26 February, shown before March begins
    ClickOn(Cal, Cal->Width() / 2, 4);  // the title text itself
    ClickAt(Cal->TodayRect());
    // Traced with Monday first. 31 January plus one month keeps the day, clamped to February
    // 2024's 29. March keeps 29 and does not go back to 31. Back in February, cell (0,0) is Monday
    // 29 January, since 1 February is a Thursday. A click on the title leaves the date but still
    // fires OnClick. Today gives the clock's 15 May.
    EXPECT_EQ(Events, (Log{"click 2024-02-29", "click 2024-03-29", "click 2024-02-29", "click 2024-01-29",
                           "click 2024-01-29", "click 2024-05-15"}));
}

TEST_F(MonthCalendarTest, DaysAreBelowTheTitleBandAndOutOfLimitDaysCannotBePicked) {
    ShowForm();
    const int band = Cal->TitleBandHeight();
    EXPECT_GT(band, 0);
    EXPECT_LE(Cal->PrevButtonRect().Bottom, band);
    EXPECT_LE(Cal->NextButtonRect().Bottom, band);
    // Day cells start at least one row height below the band, so the weekday names fit between.
    EXPECT_GE(Cal->CellRect(0, 0).Top, band + Cal->RowHeight()) << "the weekday row lies between";
    Cal->SetMaxDate(D(2024, 5, 20));
    // With Monday first, row 3 of May 2024 runs from Monday 20 to Sunday 26. Column 1 is 21 May,
    // one day past the maximum.
    ClickAt(Cal->CellRect(3, 1));  // Tuesday 21 May
    EXPECT_EQ(Cal->Date(), D(2024, 5, 15));
    ClickAt(Cal->CellRect(3, 0));  // Monday 20 May
    EXPECT_EQ(Cal->Date(), D(2024, 5, 20));
    // The refused click on 21 May also fires OnClick, with the date unchanged at 15 May.
    EXPECT_EQ(Events.size(), 2u) << "OnClick for both clicks";
}

TEST_F(MonthCalendarTest, KeysMoveByDayWeekMonthAndToTheMonthsEndsWithinTheLimits) {
    ShowForm();
    Cal->SetFocus();
    Cal->SetDate(D(2024, 1, 31));
    Cal->SetMaxDate(D(2024, 3, 10));
    struct Step {
        int key;
        TDateTime date;
    } steps[] = {
        {Qt::Key_Right, D(2024, 2, 1)}, {Qt::Key_Left, D(2024, 1, 31)},     {Qt::Key_PageDown, D(2024, 2, 29)},
        {Qt::Key_Up, D(2024, 2, 22)},   {Qt::Key_Down, D(2024, 2, 29)},     {Qt::Key_Home, D(2024, 2, 1)},
        {Qt::Key_End, D(2024, 2, 29)},  {Qt::Key_PageDown, D(2024, 3, 10)}, {Qt::Key_PageUp, D(2024, 2, 10)},
    };
    // Starting at 31 January with a maximum of 10 March: Right and Left move a day. PageDown moves
    // a month with the day clamped to 29 February. Up and Down move a week (22 and 29 February).
    // Home and End go to the month's first and last day. PageDown toward 29 March stops at the
    // maximum, 10 March. PageUp then gives 10 February.
    for (const auto& s : steps) {
        SendKey(WidgetOf(Cal), s.key);
        EXPECT_EQ(Text(Cal->Date()), Text(s.date)) << "Qt key " << s.key;
    }
}

TEST_F(MonthCalendarTest, AutoSizeTakesTheSizeOneMonthNeeds) {
    const TPoint plain = Cal->MonthSize();
    EXPECT_EQ(Cal->Width(), plain.x);
    EXPECT_EQ(Cal->Height(), plain.y);
    Cal->SetWeekNumbers(true);
    // Week numbers add exactly one column width to the autosized width.
    EXPECT_EQ(Cal->Width(), plain.x + Cal->ColumnWidth());
    Cal->SetShowToday(false);
    // Hiding today's line removes one row height plus 2 pixels, and TodayRect becomes empty.
    EXPECT_EQ(Cal->Height(), plain.y - Cal->RowHeight() - 2);
    EXPECT_EQ(Cal->TodayRect().Width(), 0);
}

TEST_F(MonthCalendarTest, FormFilesStoreDatesAsNumbersAndOmitTheDefaults) {
    RegisterStandardClasses();
    Cal->SetName("Cal");
    Cal->SetDate(D(2024, 3, 1));
    Cal->SetMaxDate(D(2024, 12, 31));
    const std::string text = WriteComponentText(Cal);
    // Dates are written as day numbers: 1 March 2024 as 45352 and 31 December 2024 as 45657.
    EXPECT_NE(text.find("Date = 45352"), std::string::npos) << text;
    EXPECT_NE(text.find("MaxDate = 45657"), std::string::npos) << text;
    EXPECT_EQ(text.find("MinDate"), std::string::npos) << "0 is the stored default";
    auto copy = std::make_unique<TMonthCalendar>(nullptr);
    ReadComponentText(copy.get(),
                      "object Cal: TMonthCalendar\n  Date = 45352.75\n  MinDate = 45300.0\n"
                      "  WeekNumbers = True\nend\n");
    // The read keeps whole days only, so 45352.75 becomes 1 March with no time part.
    EXPECT_EQ(copy->Date(), D(2024, 3, 1)) << "whole days";
    EXPECT_EQ(copy->MinDate(), 45300.0);
    EXPECT_TRUE(copy->WeekNumbers());
}

// A form file can hold any number; the calendar shows only the years 1 to 9999, so the
// reader refuses the rest with the line rather than every paint failing.
TEST_F(MonthCalendarTest, DatesOutsideTheYears1To9999AreRefusedByTheReaderWithTheLine) {
    RegisterStandardClasses();
    struct Case {
        const char* property;
        const char* error;
    } cases[] = {
        {"Date = 1000000000", "error setting Date: 1e+09 is not a date of the years 1 to 9999"},
        {"Date = -693594", "error setting Date: -693594 is not a date of the years 1 to 9999"},
        {"MinDate = 2958466", "error setting MinDate: 2.95847e+06 is not a date of the years 1 to 9999"},
        {"MaxDate = -1e300", "error setting MaxDate: -1e+300 is not a date of the years 1 to 9999"},
    };
    // Each case reads into a fresh calendar, so an earlier refusal cannot affect the next one.
    for (const Case& c : cases) {
        auto cal = std::make_unique<TMonthCalendar>(nullptr);
        try {
            ReadComponentText(cal.get(), std::string("object Cal: TMonthCalendar\n  ") + c.property + "\nend\n");
            // Reached only when the reader did not throw for an out-of-range value.
            ADD_FAILURE() << "accepted " << c.property;
        } catch (const EReadError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Form file line 2: ") + c.error);
        }
    }
    auto cal = std::make_unique<TMonthCalendar>(nullptr);
    // The ends are inclusive: -693593 reads as 1 January 0001 and 2958465 as 31 December 9999. The
    // values one beyond them, -693594 and 2958466, were refused above.
    ReadComponentText(cal.get(), "object Cal: TMonthCalendar\n  MinDate = -693593\n  Date = 2958465\nend\n");
    EXPECT_EQ(Text(cal->Date()), "9999-12-31");
    EXPECT_EQ(Text(cal->MinDate()), "0001-01-01");
}

// The first and the last month paint, with week numbers, and steps stop at their ends
// rather than leaving the calendar for a date it cannot show.
TEST_F(MonthCalendarTest, TheFirstAndLastDaysAreShownAndStepsStopThere) {
    std::vector<std::string> errors;
    // Any exception routed to the application lands here. The test ends by expecting none, from
    // paints as well as key handling.
    Application->OnException = [&](const std::exception& e) { errors.push_back(e.what()); };
    Cal->SetWeekNumbers(true);
    ShowForm();
    Cal->SetFocus();
    struct Step {
        TDateTime from;
        int key;
        const char* to;
    } steps[] = {
        {D(9999, 12, 31), Qt::Key_Right, "9999-12-31"},
        {D(9999, 12, 31), Qt::Key_Down, "9999-12-31"},
        {D(9999, 12, 30), Qt::Key_PageDown, "9999-12-30"},
        {D(1, 1, 1), Qt::Key_Left, "0001-01-01"},
        {D(1, 1, 3), Qt::Key_Up, "0001-01-01"},
    };
    // Each step starts from its own date. At an end a key leaves the date where it is, or stops at
    // the first day: Up from 3 January 0001 gives 1 January 0001. A grab after each step paints
    // that state.
    for (const Step& s : steps) {
        Cal->SetDate(s.from);
        SendKey(WidgetOf(Cal), s.key);
        EXPECT_EQ(Text(Cal->Date()), s.to) << Text(s.from) << ", Qt key " << s.key;
        EXPECT_FALSE(WidgetOf(Cal)->grab().isNull());
    }
    Cal->SetDate(D(9999, 12, 31));
    // In December 9999's grid this cell lies past the last day. Clicking it, and then the
    // next-month arrow, must leave 31 December 9999.
    ClickAt(Cal->CellRect(5, 6));  // 9 January 10000, drawn blank
    ClickAt(Cal->NextButtonRect());
    EXPECT_EQ(Text(Cal->Date()), "9999-12-31");
    WidgetOf(Cal)->grab();
    EXPECT_EQ(errors, std::vector<std::string>{});
    // The handler captures the local errors vector by reference, so it is removed before the
    // vector goes out of scope.
    Application->OnException = nullptr;
}

// The widest calendar a form file can ask for paints: the arrows' middles are found
// without adding the two edges of a button near the end of int.
TEST_F(MonthCalendarTest, TheWidestCalendarPaints) {
    std::vector<std::string> errors;
    Application->OnException = [&](const std::exception& e) { errors.push_back(e.what()); };
    Cal->SetAutoSize(false);
    // Autosize is off first; otherwise the width would be recomputed from the month's size.
    Cal->SetWidth(INT_MAX);
    ShowForm();
    // Only a 200 by 150 corner is grabbed, so the test does not need an image as wide as the
    // control.
    EXPECT_EQ(WidgetOf(Cal)->grab(QRect(0, 0, 200, 150)).size(), QSize(200, 150));
    const TRect next = Cal->NextButtonRect();
    EXPECT_EQ(next.Center().x, next.Left + (next.Right - next.Left) / 2);
    EXPECT_EQ(errors, std::vector<std::string>{});
    Application->OnException = nullptr;
}

}  // namespace

namespace {

// The locale's names and first day of the week, as the platform's start-up takes them, for
// one test; the English and Monday are put back.
class GermanSundayFirstWeek {
public:
    // The current names and first weekday are copied in the initialiser list before the
    // constructor body changes them. Only May's long name is replaced. FirstDayOfWeek 7 is Sunday,
    // which IsoDayOfWeek also reports as 7 below.
    GermanSundayFirstWeek() : months_(LongMonthNames), days_(ShortDayNames), first_(FirstDayOfWeek) {
        LongMonthNames[4] = "Mai";
        ShortDayNames = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
        FirstDayOfWeek = 7;
    }
    // Restores all three values, even when an ASSERT ends the test early, because the locale
    // object's destructor still runs.
    ~GermanSundayFirstWeek() {
        LongMonthNames = months_;
        ShortDayNames = days_;
        FirstDayOfWeek = first_;
    }

private:
    std::array<std::string, 12> months_;
    std::array<std::string, 7> days_;
    int first_;
};

TEST_F(MonthCalendarTest, WeeksStartOnTheLocalesFirstDayAndMonthsReadInItsNames) {
    GermanSundayFirstWeek locale;
    ShowForm();
    // May 2024 begins on a Wednesday: the Sunday before opens the grid, and each row's
    // second column is a Monday.
    const TAccessibleInfo info = Cal->AccessibleInfo();
    EXPECT_EQ(info.Name, "Mai 2024");
    // 42 items are six rows of seven days.
    ASSERT_EQ(info.Items.size(), 42u);
    EXPECT_EQ(info.Items[0].Name, "28 April 2024");
    EXPECT_EQ(info.Items[3].Name, "1 Mai 2024");
    // With Sunday first, row 3 of May 2024 runs from 19 to 25 May, so column 1 is Monday 20 May.
    ClickAt(Cal->CellRect(3, 1));
    EXPECT_EQ(Cal->Date(), D(2024, 5, 20)) << "Monday 20 May";
    EXPECT_EQ(IsoDayOfWeek(Cal->CellDate(0, 0)), 7);
    // Saturday first, as some locales have it.
    FirstDayOfWeek = 6;
    // No other call comes between changing the global and CellDate, which places the grid's first
    // Saturday before 1 May on 27 April.
    EXPECT_EQ(Cal->CellDate(0, 0), D(2024, 4, 27));
}

}  // namespace
