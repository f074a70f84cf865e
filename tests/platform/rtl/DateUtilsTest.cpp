/*
 * Checks date serial arithmetic and its text forms. A serial counts days with 30.12.1899 as 0, and
 * its fraction is the time of day even before that day. Stateless functions such as EncodeDate,
 * DecodeDate, EncodeTime and DayOfWeek run in plain TESTs. Tests of Date, Now, FormatDateTime and
 * the StrToDate family use DateTest, which fixes the clock and restores the process-wide
 * DateSeparator, TimeSeparator and ShortDateFormat, because several of these tests change them.
 * Errors are compared by their EConvertError message through ConvertErrorOf.
 */
#include "platform/core/rtl/DateUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/core/rtl/Exceptions.h"
#include "platform/core/rtl/Clock.h"

namespace {

// Hands back the public now field as local time, so a test can change the date between calls.
class TFixedClock : public TClockSource {
public:
    SYSTEMTIME now;
    SYSTEMTIME LocalTime() const override { return now; }
};

// Fixes "now" at Sunday 15.06.2025 13:45:30.250 and restores the process-wide settings.
class DateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The SYSTEMTIME fields in order are year, month, day of week, day, hour, minute, second
        // and millisecond.
        clock_.now = SYSTEMTIME{2025, 6, 0, 15, 13, 45, 30, 250};
        SetClockSource(&clock_);
    }
    void TearDown() override {
        SetClockSource(nullptr);
        DateSeparator = savedDateSeparator_;
        TimeSeparator = savedTimeSeparator_;
        ShortDateFormat = savedShortDateFormat_;
    }

    TFixedClock clock_;

private:
    // These are set when the fixture is built, before SetUp and the test body, so they hold the
    // settings in force before the test.
    char savedDateSeparator_ = DateSeparator;
    char savedTimeSeparator_ = TimeSeparator;
    std::string savedShortDateFormat_ = ShortDateFormat;
};

struct YMD {
    unsigned short year, month, day;
};

// Writes day.month.year unpadded, so an all-zero date shows as 0.0.0.
std::string Show(YMD d) { return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year); }

YMD Decoded(TDateTime dt) {
    YMD d{};
    DecodeDate(dt, d.year, d.month, d.day);
    return d;
}

std::string DecodedTime(TDateTime dt) {
    unsigned short h, m, s, ms;
    DecodeTime(dt, h, m, s, ms);
    return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s) + "." + std::to_string(ms);
}

// Returns the message of an EConvertError thrown by f. If f returns normally, it gives a marker
// that matches no expected message. Other exceptions pass through.
template <class F>
std::string ConvertErrorOf(F&& f) {
    try {
        f();
    } catch (const EConvertError& e) {
        return e.Message();
    }
    return "(no EConvertError)";
}

// 1900 has no 29 February, so 28 February is 60 and 1 March is 61. 2000 is divisible by 400 and
// has one.
TEST(EncodeDate, KnownDayNumbersAndBackAgain) {
    const struct {
        YMD date;
        TDateTime serial;
    } cases[] = {
        {{1899, 12, 30}, 0},   {{1899, 12, 31}, 1},  {{1900, 1, 1}, 2},         {{1899, 12, 29}, -1},
        {{1900, 2, 28}, 60},   {{1900, 3, 1}, 61},   {{2000, 1, 1}, 36526},     {{2000, 2, 29}, 36585},
        {{2000, 3, 1}, 36586}, {{1, 1, 1}, -693593}, {{9999, 12, 31}, 2958465},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeDate(c.date.year, c.date.month, c.date.day), c.serial) << Show(c.date);
        EXPECT_EQ(Show(Decoded(c.serial)), Show(c.date)) << c.serial;
    }
}

// Every day of the range, in order: serials are consecutive and decode to the same date.
TEST(EncodeDate, EveryValidDateRoundTrips) {
    // Walks every year and month with days up to 31, letting TryEncodeDate skip impossible days.
    // expected rises by one per valid day, so any gap or repeat fails.
    TDateTime expected = EncodeDate(1, 1, 1);
    for (unsigned short y = 1; y <= 9999; ++y)
        for (unsigned short m = 1; m <= 12; ++m)
            for (unsigned short d = 1; d <= 31; ++d) {
                TDateTime dt = 0;
                if (!TryEncodeDate(y, m, d, dt)) continue;
                ASSERT_EQ(dt, expected) << Show({y, m, d});
                // 18:00 that day; before the epoch the time counts away from zero.
                const YMD back = Decoded(dt < 0 ? dt - 0.75 : dt + 0.75);
                ASSERT_TRUE(back.year == y && back.month == m && back.day == d) << Show({y, m, d});
                ++expected;
            }
    // After the loop, expected is one past the last day, which must be 31.12.9999.
    EXPECT_EQ(expected - 1, EncodeDate(9999, 12, 31));
}

TEST(EncodeDate, RejectsInvalidDates) {
    // 1900 and 2100 are century years not divisible by 400, so neither is a leap year. Years 0 and
    // 10000 lie outside 1 to 9999.
    const YMD invalid[] = {{1900, 2, 29}, {2023, 2, 29}, {2100, 2, 29}, {2023, 4, 31}, {2023, 1, 32},
                           {2023, 1, 0},  {2023, 0, 1},  {2023, 13, 1}, {0, 1, 1},     {10000, 1, 1}};
    for (const YMD& d : invalid)
        EXPECT_EQ(ConvertErrorOf([&] { EncodeDate(d.year, d.month, d.day); }), "Invalid argument to date encode")
            << Show(d);
}

TEST(DecodeDate, BeforeTheEpochTheFractionIsStillTheTimeOfDay) {
    // -1.25 has integer part -1 (29.12.1899) and fraction 0.25 (6:00), not 18:00.
    EXPECT_EQ(Show(Decoded(-1.25)), "29.12.1899");
    EXPECT_EQ(DecodedTime(-1.25), "6:0:0.0");
    // -0.5 truncates to day 0 with half a day, which is 12:00.
    EXPECT_EQ(Show(Decoded(-0.5)), "30.12.1899");
    EXPECT_EQ(DecodedTime(-0.5), "12:0:0.0");
}

TEST(DecodeDate, ATimeRoundingToMidnightBelongsToTheNextDay) {
    // This is 0.4 ms short of a full day. Rounding to whole milliseconds gives 86,400,000 ms,
    // which carries into the next day.
    const double almostMidnight = (86400000.0 - 0.4) / 86400000.0;
    EXPECT_EQ(Show(Decoded(EncodeDate(2023, 12, 31) + almostMidnight)), "1.1.2024");
    EXPECT_EQ(DecodedTime(EncodeDate(2023, 12, 31) + almostMidnight), "0:0:0.0");
}

TEST(DecodeDate, AcrossTheEpochATimeRoundingToMidnightStillMovesForward) {
    // Before 30.12.1899 the integer part is the day and the fraction the time from its
    // midnight, so a time that rounds up to midnight belongs to the following day there too.
    const struct {
        double value;
        const char* date;
        const char* time;
        int dayOfWeek;
    } cases[] = {
        {-2.0, "28.12.1899", "0:0:0.0", 5},          {-1.9999999999, "30.12.1899", "0:0:0.0", 7},
        {-1.5, "29.12.1899", "12:0:0.0", 6},         {-1.0, "29.12.1899", "0:0:0.0", 6},
        {-0.9999999999, "31.12.1899", "0:0:0.0", 1}, {-0.5, "30.12.1899", "12:0:0.0", 7},
        {-0.0000000001, "30.12.1899", "0:0:0.0", 7}, {0.0, "30.12.1899", "0:0:0.0", 7},
        {0.9999999999, "31.12.1899", "0:0:0.0", 1},  {1.0, "31.12.1899", "0:0:0.0", 1},
    };
    // -1.9999999999 has day -1 (29.12.1899) and a fraction that rounds to midnight, so it decodes
    // as 30.12.1899 0:00, a Saturday (7). -0.9999999999 likewise moves from 30.12 to 31.12, a
    // Sunday (1).
    for (const auto& c : cases) {
        EXPECT_EQ(Show(Decoded(c.value)), c.date) << c.value;
        EXPECT_EQ(DecodedTime(c.value), c.time) << c.value;
        EXPECT_EQ(DayOfWeek(c.value), c.dayOfWeek) << c.value;
    }
    // The first day the platform holds, and the day before it.
    EXPECT_EQ(Show(Decoded(EncodeDate(1, 1, 1) - 0.9999999999)), "2.1.1");
    EXPECT_EQ(Show(Decoded(EncodeDate(1, 1, 1) - 1.5)), "0.0.0");
}

TEST(DecodeDate, OutOfRangeGivesZeros) {
    // NaN, the infinities and 1e300 come out as zeros, just like the day before 1.1.1 and the day
    // after 31.12.9999.
    for (const double dt : {EncodeDate(1, 1, 1) - 1, EncodeDate(9999, 12, 31) + 1, 1e300,
                            std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(Show(Decoded(dt)), "0.0.0") << dt;
}

TEST(EncodeTime, RoundTripsAndRejectsInvalidTimes) {
    const struct {
        unsigned short h, m, s, ms;
        const char* shown;
    } valid[] = {{0, 0, 0, 0, "0:0:0.0"},
                 {6, 0, 0, 0, "6:0:0.0"},
                 {12, 34, 56, 789, "12:34:56.789"},
                 {23, 59, 59, 999, "23:59:59.999"}};
    for (const auto& t : valid) EXPECT_EQ(DecodedTime(EncodeTime(t.h, t.m, t.s, t.ms)), t.shown);
    // 6:00 and 18:00 are a quarter and three quarters of a day, which are exact in binary, so
    // plain equality holds.
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    EXPECT_EQ(EncodeTime(18, 0, 0, 0), 0.75);

    const struct {
        unsigned short h, m, s, ms;
    } invalid[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}};
    // Each case puts one component one past its limit.
    for (const auto& t : invalid)
        EXPECT_EQ(ConvertErrorOf([&] { EncodeTime(t.h, t.m, t.s, t.ms); }), "Invalid argument to time encode")
            << t.h << ":" << t.m << ":" << t.s << "." << t.ms;
}

TEST(DayOfWeek, CountsFromSunday) {
    // Numbering runs from 1 for Sunday to 7 for Saturday; 30.12.1899 is a Saturday and 1.1.1 a
    // Monday.
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 3)), 1);  // a Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(2024, 3, 9)), 7);
    EXPECT_EQ(DayOfWeek(EncodeDate(1899, 12, 30)), 7);
    EXPECT_EQ(DayOfWeek(EncodeDate(1, 1, 1)), 2);
}

TEST_F(DateTest, TodayAndNowComeFromTheClock) {
    EXPECT_EQ(Date(), EncodeDate(2025, 6, 15));
    EXPECT_EQ(Now(), EncodeDate(2025, 6, 15) + EncodeTime(13, 45, 30, 250));
    // The clock is read on each call, so changing the day moves Date at once.
    clock_.now.wDay = 16;
    EXPECT_EQ(Date(), EncodeDate(2025, 6, 16));
}

// The expected texts rest on the starting separators being '.' and ':' and on ShortDateFormat
// writing 05.03.2024. A '/' or ':' in a format stands for the current separator.
TEST_F(DateTest, FormatDateTime) {
    const TDateTime dt = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);  // a Tuesday
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"dd/mm/yyyy", "05.03.2024"},
        {"d/m/yy", "5.3.24"},
        {"ddddd", "05.03.2024"},
        {"dddddd", "Tuesday, 5. March 2024"},
        {"hh:nn", "14:07"},
        {"h:n:s.z", "14:7:9.45"},
        {"hh:nn:ss.zzz", "14:07:09.045"},
        {"h:m", "14:7"},  // m after h is the minute
        {"dd.mm hh:mm", "05.03 14:07"},
        {"mm hh mm dd mm", "03 14 07 05 03"},
        {"ddd dddd", "Tue Tuesday"},
        {"mmm mmmm MM", "Mar March 03"},
        {"yyyy-mm-dd", "2024-03-05"},
        {"y yyy", "24 2024"},
        {"hh:nn am/pm", "02:07 pm"},
        {"h AM/PM", "2 PM"},
        {"h a/p", "2 p"},
        {"h ampm", "2 PM"},
        {"hh 'h' \"mm\" nn", "14 h mm 07"},
        {"'unterminated dd", "unterminated dd"},
        {"t|tt", "14:07|14:07:09"},
        {"c", "05.03.2024 14:07:09"},
        {"", "05.03.2024 14:07:09"},
        {"[x] dd", "[x] 05"},
    };
    // mm reads as minutes right after an hour field and as months otherwise. z is unpadded
    // milliseconds and zzz padded. An unclosed quote runs to the end. t, tt, c and the empty
    // format give preset forms.
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, dt), c.expected) << c.format;
}

TEST_F(DateTest, FormatDateTimeEdgeValues) {
    EXPECT_EQ(FormatDateTime("c", EncodeDate(2024, 3, 5)), "05.03.2024");  // midnight: no time
    EXPECT_EQ(FormatDateTime("h am/pm|h a/p", EncodeTime(0, 30, 0, 0)), "12 am|12 a");
    EXPECT_EQ(FormatDateTime("h am/pm", EncodeTime(12, 0, 0, 0)), "12 pm");
    // An am/pm anywhere in the format switches hours to the 12-hour clock, so 13:00 becomes 01.
    EXPECT_EQ(FormatDateTime("am/pm hh", EncodeTime(13, 0, 0, 0)), "pm 01");
    // For year 5, yyyy pads to four digits and yy keeps two.
    EXPECT_EQ(FormatDateTime("yyyy yy", EncodeDate(5, 1, 1)), "0005 05");
    EXPECT_EQ(FormatDateTime("dd.mm.yyyy hh:nn", -1.25), "29.12.1899 06:00");
    ShortDateFormat = "ddddd";  // must not recurse without end
    // A ShortDateFormat that is itself ddddd yields an empty text.
    EXPECT_EQ(FormatDateTime("ddddd", 0), "");
}

// Spaces around the text and around separators are skipped. A missing year comes from the clock,
// 2025, and a time alone leaves the date part 0.
TEST_F(DateTest, StrToDateTimeReadsDatesAndTimes) {
    const struct {
        const char* text;
        TDateTime expected;
    } cases[] = {
        {"5.3.2024", EncodeDate(2024, 3, 5)},
        {"  05.03.2024  ", EncodeDate(2024, 3, 5)},
        {"5 . 3 . 2024", EncodeDate(2024, 3, 5)},
        {"5.3.2024 14:07", EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0, 0)},
        {"5.3.2024   14:07:09 ", EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 0)},
        {"29.12.1899 06:00", -1.25},
        {"5.3", EncodeDate(2025, 3, 5)},  // the clock's year
        {"14:30", EncodeTime(14, 30, 0, 0)},
        {"1.1.1", EncodeDate(2001, 1, 1)},
        // Two-digit years lie within 50 years before and 49 after the clock's year 2025.
        {"5.3.24", EncodeDate(2024, 3, 5)},
        {"5.3.74", EncodeDate(2074, 3, 5)},
        {"5.3.75", EncodeDate(1975, 3, 5)},
        {"5.3.99", EncodeDate(1999, 3, 5)},
        {"5.3.024", EncodeDate(24, 3, 5)},
    };
    // The window for two-digit years runs from 1975 to 2074 here, so 74 gives 2074 and 75 gives
    // 1975. One digit counts the same way, so 1 gives 2001, while three digits, as in 024, are
    // taken as written.
    for (const auto& c : cases) EXPECT_EQ(StrToDateTime(c.text), c.expected) << '"' << c.text << '"';
}

TEST_F(DateTest, StrToDateTimeRejectsEverythingElse) {
    EXPECT_EQ(ConvertErrorOf([] { StrToDateTime("31.2.2024"); }), "'31.2.2024' is not a valid date and time");
    // The rejected texts include a leading tab, a bare hour, a separator with nothing after it, a
    // time run into the year, slashes while the separator is '.', and trailing text.
    for (const std::string text :
         {"", " ", "abc", "32.1.2024", "29.2.2023", "5.3.0000", "5.3.10000", "5.3.2024 25:00", "5.3.2024 14",
          "5.3.2024 14:", "5.3.2024 14:07:", "5.3.2024 14:07:60", "5.3.2024x", "5.3.202414:07", "5/3/2024", "-5.3.2024",
          "5..2024", "5.3.2024 14:07 x", "\t5.3.2024"})
        EXPECT_EQ(ConvertErrorOf([&] { StrToDateTime(text); }), "'" + text + "' is not a valid date and time");
}

TEST_F(DateTest, StrToDateAndStrToTimeReadOnlyTheirPart) {
    // StrToDate refuses a trailing time and StrToTime refuses a date, each with a message naming
    // its own kind.
    EXPECT_EQ(StrToDate(" 5.3.2024 "), EncodeDate(2024, 3, 5));
    EXPECT_EQ(ConvertErrorOf([] { StrToDate("5.3.2024 14:07"); }), "'5.3.2024 14:07' is not a valid date");
    EXPECT_EQ(ConvertErrorOf([] { StrToDate("14:07"); }), "'14:07' is not a valid date");
    EXPECT_EQ(StrToTime("14:07:09"), EncodeTime(14, 7, 9, 0));
    EXPECT_EQ(ConvertErrorOf([] { StrToTime("5.3.2024"); }), "'5.3.2024' is not a valid time");
}

TEST_F(DateTest, SeparatorsAreHonouredWhenChanged) {
    const TDateTime dt = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 0, 0);
    DateSeparator = '/';
    TimeSeparator = '.';
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn", dt), "05/03/2024 14.07");
    EXPECT_EQ(StrToDateTime("05/03/2024 14.07"), dt);
    EXPECT_EQ(StrToDate("5/3/2024"), EncodeDate(2024, 3, 5));
    // Once the separator is '/', the '.' form is refused.
    EXPECT_THROW(StrToDate("5.3.2024"), EConvertError);
}

TEST_F(DateTest, DatesAreReadInTheShortDateFormatsOrder) {
    const TDateTime march5 = EncodeDate(2024, 3, 5);
    const struct {
        const char* format;
        char separator;
        const char* text;
    } cases[] = {
        {"dd.MM.yyyy", '.', "5.3.2024"},   {"M/d/yyyy", '/', "3/5/2024"}, {"MM/dd/yy", '/', "3/5"},
        {"yyyy-MM-dd", '-', "2024-03-05"}, {"yy-MM-dd", '-', "24-3-5"},
    };
    // M before d in ShortDateFormat makes 3/5/2024 read month first, and yy-MM-dd reads the year
    // first.
    for (const auto& c : cases) {
        ShortDateFormat = c.format;
        DateSeparator = c.separator;
        // 3/5 has no year, so it takes the clock's 2025.
        const TDateTime expected = std::string(c.text) == "3/5" ? EncodeDate(2025, 3, 5) : march5;
        EXPECT_EQ(StrToDate(c.text), expected) << c.format << ' ' << c.text;
    }
}

TEST_F(DateTest, AGivenOrderOverridesTheShortDateFormats) {
    ShortDateFormat = "M/d/yyyy";
    DateSeparator = '.';
    EXPECT_EQ(StrToDateTime("05.03.2000", "dd/mm/yyyy"), EncodeDate(2000, 3, 5));
    EXPECT_EQ(StrToDateTime("25.12.2000 10:30", "dd/mm/yyyy"), EncodeDate(2000, 12, 25) + EncodeTime(10, 30, 0, 0));
    // Without a given order, ShortDateFormat M/d/yyyy reads 05.03.2000 as 3 May.
    EXPECT_EQ(StrToDateTime("05.03.2000"), EncodeDate(2000, 5, 3)) << "the user's order without one";
    EXPECT_EQ(ConvertErrorOf([] { StrToDateTime("25.12.2000"); }), "'25.12.2000' is not a valid date and time");
    // With the day-first order, 25 is again no month.
    EXPECT_EQ(ConvertErrorOf([] { StrToDateTime("12.25.2000", "dd/mm/yyyy"); }),
              "'12.25.2000' is not a valid date and time");
}

TEST_F(DateTest, TheShortDateFormatComesFromTheLocalesPattern) {
    const struct {
        const char* pattern;
        bool taken;
        const char* format;
        char separator;
        const char* march5;  // 5 March 2024 in the "ddddd" format
    } cases[] = {
        {"M/d/yy", true, "M/d/yy", '/', "3/5/24"},
        {"dd.MM.yyyy", true, "dd/MM/yyyy", '.', "05.03.2024"},
        {"dd/MM/yyyy", true, "dd/MM/yyyy", '/', "05/03/2024"},
        {"yyyy-MM-dd", true, "yyyy/MM/dd", '-', "2024-03-05"},
        {"d MMM yyyy", false, "dd.MM.yyyy", '.', "05.03.2024"},  // the C locale: month names
        {"dd MM yyyy", false, "dd.MM.yyyy", '.', "05.03.2024"},  // no separator to take
        {"d/M", false, "dd.MM.yyyy", '.', "05.03.2024"},
        {"d.MM.yy 'г'.", true, "d/MM/yy", '.', "5.03.24"},  // a quoted suffix is left out
        {"d 'de' M", false, "dd.MM.yyyy", '.', "05.03.2024"},
    };
    for (const auto& c : cases) {
        // Each case starts from dd.MM.yyyy with '.', so a refused pattern must leave exactly
        // these.
        ShortDateFormat = "dd.MM.yyyy";
        DateSeparator = '.';
        // A taken pattern passes its separator to DateSeparator and stores '/' in its place in
        // ShortDateFormat. The refused patterns use month names, spaces as separators, no year, or
        // quoted text between fields.
        EXPECT_EQ(SetShortDateFormatFromLocale(c.pattern), c.taken) << c.pattern;
        EXPECT_EQ(ShortDateFormat, c.format) << c.pattern;
        EXPECT_EQ(DateSeparator, c.separator) << c.pattern;
        EXPECT_EQ(FormatDateTime("ddddd", EncodeDate(2024, 3, 5)), c.march5) << c.pattern;
        // Whatever format results, the text it writes must read back as 5 March 2024.
        EXPECT_EQ(StrToDate(c.march5), EncodeDate(2024, 3, 5)) << c.pattern;
    }
}

}  // namespace
