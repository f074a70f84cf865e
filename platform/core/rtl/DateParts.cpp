/*
 * Splits a TDateTime into a day number (1.1.0001 is day 1) and the milliseconds of that day, then
 * turns these into year, month and day and into hour to millisecond. It also reads the local year
 * and compares ASCII text without regard to case.
 */
#include "platform/core/rtl/DateParts.h"

#include <cmath>

#include "platform/core/rtl/Clock.h"

bool SplitDateTime(TDateTime dt, long long& dayNumber, long long& msOfDay) {
    // This is a coarse range test that keeps the whole part within long long; the exact test is
    // the return after the carry.
    if (!std::isfinite(dt) || dt <= -static_cast<double>(kDateDelta) - 1 ||
        dt >= static_cast<double>(kMaxDayNumber - kDateDelta) + 1)
        return false;
    double whole = 0;
    const double fraction = std::fabs(std::modf(dt, &whole));
    long long day = static_cast<long long>(whole);
    long long ms = std::llround(fraction * static_cast<double>(kMSecsPerDay));
    if (ms >= kMSecsPerDay) {
        // The time runs forward from the day's midnight on both sides of the epoch, so
        // rounding up to midnight is the following day there too.
        ms -= kMSecsPerDay;
        ++day;
    }
    dayNumber = day + kDateDelta;
    msOfDay = ms;
    // -693593.5 is 1.1.0001 at 12:00, day number 1, while -693594.5 passes the first test but
    // yields day number 0, so false.
    return dayNumber >= 1 && dayNumber <= kMaxDayNumber;
}

void DayNumberToDate(long long dayNumber, unsigned short& year, unsigned short& month, unsigned short& day) {
    constexpr long long kD1 = 365, kD4 = kD1 * 4 + 1, kD100 = kD4 * 25 - 1, kD400 = kD100 * 4 + 1;
    long long t = dayNumber - 1;
    long long y = 1 + t / kD400 * 400;
    t %= kD400;
    // Day number 693594 leaves t at 693593: four 400-year cycles (1601), two centuries, 24
    // four-year groups and two years make 1899, with t 363 left.
    long long i = t / kD100;
    t %= kD100;
    if (i == 4) --i, t += kD100;  // the last day of a 400-year cycle
    y += i * 100 + t / kD4 * 4;
    t %= kD4;
    i = t / kD1;
    t %= kD1;
    if (i == 4) --i, t += kD1;  // the last day of a leap year
    y += i;
    year = static_cast<unsigned short>(y);
    unsigned short m = 1;
    // Whole months come off t, the 0-based day of the year: 363 less 334 for January to November
    // leaves December, day 30.
    for (int len = DaysInMonth(year, m); t >= len; len = DaysInMonth(year, m)) t -= len, ++m;
    month = m;
    day = static_cast<unsigned short>(t + 1);
}

// ms must be below kMSecsPerDay; 45296789 gives 12:34:56.789.
void MsToTime(long long ms, unsigned short& hour, unsigned short& min, unsigned short& sec, unsigned short& msec) {
    hour = static_cast<unsigned short>(ms / 3600000);
    min = static_cast<unsigned short>(ms / 60000 % 60);
    sec = static_cast<unsigned short>(ms / 1000 % 60);
    msec = static_cast<unsigned short>(ms % 1000);
}

unsigned short CurrentYear() {
    SYSTEMTIME st;
    GetLocalTime(&st);
    return st.wYear;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// what must be upper case, and at must not exceed s.size().
bool MatchesNoCase(std::string_view s, std::size_t at, std::string_view what) {
    if (s.size() - at < what.size()) return false;
    for (std::size_t i = 0; i < what.size(); ++i)
        if (Upper(s[at + i]) != what[i]) return false;
    return true;
}
