/*
 * Holds the process-wide formatting settings and encodes, decodes and range-checks TDateTime
 * values. Dates become a day count with Gregorian leap years throughout, and come back through
 * SplitDateTime and DayNumberToDate; times become a fraction of kMSecsPerDay. The Try forms report
 * failure with false, and the plain forms throw EConvertError.
 */
#include "platform/core/rtl/DateTime.h"

#include <cmath>
#include <cstdio>

#include "platform/core/rtl/Clock.h"
#include "platform/core/rtl/DateParts.h"
#include "platform/core/rtl/Exceptions.h"

char DateSeparator = '.';
char TimeSeparator = ':';
std::string ShortDateFormat = "dd.MM.yyyy";
std::string LongDateFormat = "dddd, d. MMMM yyyy";
std::string ShortTimeFormat = "hh:nn";
std::string LongTimeFormat = "hh:nn:ss";
unsigned short TwoDigitYearCenturyWindow = 50;
std::array<std::string, 12> ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
std::array<std::string, 12> LongMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                              "July",    "August",   "September", "October", "November", "December"};
std::array<std::string, 7> ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
std::array<std::string, 7> LongDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
int FirstDayOfWeek = 1;

bool IsValidDateTime(TDateTime dt) {
    long long dayNumber = 0, ms = 0;
    return SplitDateTime(dt, dayNumber, ms);
}

TDateTime ValidDateTime(TDateTime dt) {
    if (IsValidDateTime(dt)) return dt;
    char text[32];
    // %g keeps six significant digits, so 2958466 is written as "2.95847e+06".
    std::snprintf(text, sizeof text, "%g", dt);
    throw EConvertError(std::string(text) + " is not a date of the years 1 to 9999");
}

bool IsLeapYear(unsigned short year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// month must be 1..12; February of a leap year has 29 days.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(static_cast<unsigned short>(year))) return 29;
    return kDays[(month - 1) % 12];
}

bool TryEncodeDate(unsigned short year, unsigned short month, unsigned short day, TDateTime& date) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    long long days = day;
    for (unsigned short m = 1; m < month; ++m) days += DaysInMonth(year, m);
    const long long y = year - 1;
    // The days of the whole years before this one: 30.12.1899 gives 1898 * 365 + 474 - 18 + 4 =
    // 693230, plus 334 for January to November and 30 for the day, which is 693594, so TDateTime
    // 0.
    days += y * 365 + y / 4 - y / 100 + y / 400;
    date = static_cast<TDateTime>(days - kDateDelta);
    return true;
}

TDateTime EncodeDate(unsigned short year, unsigned short month, unsigned short day) {
    TDateTime date = 0;
    if (!TryEncodeDate(year, month, day, date)) throw EConvertError("Invalid argument to date encode");
    return date;
}

void DecodeDate(TDateTime date, unsigned short& year, unsigned short& month, unsigned short& day) {
    long long dayNumber = 0, ms = 0;
    // The date follows SplitDateTime's rounding, so a time that rounds up to midnight moves the
    // date on, just as DecodeTime turns that time into 00:00.
    if (!SplitDateTime(date, dayNumber, ms)) {
        year = month = day = 0;
        return;
    }
    DayNumberToDate(dayNumber, year, month, day);
}

bool TryEncodeTime(unsigned short hour, unsigned short min, unsigned short sec, unsigned short msec, TDateTime& time) {
    if (hour > 23 || min > 59 || sec > 59 || msec > 999) return false;
    const long long ms = ((hour * 60LL + min) * 60 + sec) * 1000 + msec;
    time = static_cast<double>(ms) / static_cast<double>(kMSecsPerDay);
    return true;
}

TDateTime EncodeTime(unsigned short hour, unsigned short min, unsigned short sec, unsigned short msec) {
    TDateTime time = 0;
    if (!TryEncodeTime(hour, min, sec, msec, time)) throw EConvertError("Invalid argument to time encode");
    return time;
}

void DecodeTime(TDateTime time, unsigned short& hour, unsigned short& min, unsigned short& sec, unsigned short& msec) {
    hour = min = sec = msec = 0;
    // Only finiteness is checked, so the time of a value outside the date range still decodes.
    if (!std::isfinite(time)) return;
    double whole = 0;
    const double fraction = std::fabs(std::modf(time, &whole));
    // The modulo turns a fraction that rounds up to a whole day into 00:00:00.000.
    MsToTime(std::llround(fraction * static_cast<double>(kMSecsPerDay)) % kMSecsPerDay, hour, min, sec, msec);
}

int DayOfWeek(TDateTime date) {
    long long dayNumber = 0, ms = 0;
    // Day number 1 is a Monday: 693594 (30.12.1899) % 7 is 6, which gives 7, Saturday.
    return SplitDateTime(date, dayNumber, ms) ? static_cast<int>(dayNumber % 7) + 1 : 0;
}

TDateTime Date() {
    SYSTEMTIME st;
    GetLocalTime(&st);
    return EncodeDate(st.wYear, st.wMonth, st.wDay);
}

TDateTime Now() {
    SYSTEMTIME st;
    GetLocalTime(&st);
    // For dates from 30.12.1899 on, the whole part is not negative, so plain addition counts the
    // time forward from midnight.
    return EncodeDate(st.wYear, st.wMonth, st.wDay) + EncodeTime(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}
