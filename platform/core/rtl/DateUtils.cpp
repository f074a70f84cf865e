/*
 * Formats TDateTime values as text, reads them back, and encodes, decodes and range-checks them,
 * together with the process-wide settings the formats refer to. Decoding starts from
 * SplitDateTime, which rounds a value to the millisecond and carries into the next day;
 * DayNumberToDate and MsToTime then give the fields. TDateFormatter walks a format once, appending
 * to its own buffer and expanding nested formats, while TDateScanner moves a single position
 * through the text. SetShortDateFormatFromLocale rewrites ShortDateFormat and DateSeparator, which
 * FormatDateTime and the readers consult anew on every call.
 */
#include "platform/core/rtl/DateUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/rtl/Exceptions.h"
#include "platform/core/rtl/Clock.h"

// These defaults are read at the time of each call, so a change takes effect with the next format
// or read.
char DateSeparator = '.';
char TimeSeparator = ':';
std::string ShortDateFormat = "dd.MM.yyyy";
std::string LongDateFormat = "dddd, d. MMMM yyyy";
std::string ShortTimeFormat = "hh:nn";
std::string LongTimeFormat = "hh:nn:ss";
unsigned short TwoDigitYearCenturyWindow = 50;

namespace {

constexpr long long kMSecsPerDay = 24LL * 60 * 60 * 1000;
// Day numbers count 1.1.0001 as day 1; TDateTime 0 is day number kDateDelta.
constexpr long long kDateDelta = 693594;
constexpr long long kMaxDayNumber = 3652059;  // 31.12.9999

// dayOfWeek_ indexes the day tables with 0 as Sunday; month_ - 1 indexes the month tables.
constexpr const char* kShortDayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kLongDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};
constexpr const char* kShortMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kLongMonthNames[] = {"January", "February", "March",     "April",
                                           "May",     "June",     "July",      "August",
                                           "September", "October", "November", "December"};

// month must be 1..12, because it indexes kDays directly.
int DaysInMonth(unsigned short year, unsigned short month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The absolute time of day in milliseconds, and the day with the time rounded into it,
// so that date and time never disagree (23:59:59.9996 is midnight of the next day).
// False when the value is no date the platform can hold.
bool SplitDateTime(TDateTime dt, long long& dayNumber, long long& msOfDay) {
    // The coarse bounds keep the truncated day within long long; the carry below can still step
    // one day past them, and the return catches that.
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
    // 2958465.5 is 31.12.9999 at 12:00, day number 3652059; a later whole day gives 3652060 and
    // false.
    return dayNumber >= 1 && dayNumber <= kMaxDayNumber;
}

void DayNumberToDate(long long dayNumber, unsigned short& year, unsigned short& month,
                     unsigned short& day) {
    // These are the days in 1, 4, 100 and 400 Gregorian years: 365, 1461, 36524 and 146097.
    constexpr long long kD1 = 365, kD4 = kD1 * 4 + 1, kD100 = kD4 * 25 - 1, kD400 = kD100 * 4 + 1;
    long long t = dayNumber - 1;
    long long y = 1 + t / kD400 * 400;
    t %= kD400;
    long long i = t / kD100;
    t %= kD100;
    // t 146096, which is 31 December of a year divisible by 400, gives i 4 and is kept as day
    // 36524 of the fourth century.
    if (i == 4) --i, t += kD100;  // the last day of a 400-year cycle
    y += i * 100 + t / kD4 * 4;
    t %= kD4;
    i = t / kD1;
    t %= kD1;
    if (i == 4) --i, t += kD1;  // the last day of a leap year
    y += i;
    year = static_cast<unsigned short>(y);
    unsigned short m = 1;
    // DaysInMonth never sees month 13, because t stays below the length of the year.
    for (int len = DaysInMonth(year, m); t >= len; len = DaysInMonth(year, m)) t -= len, ++m;
    month = m;
    day = static_cast<unsigned short>(t + 1);
}

void MsToTime(long long ms, unsigned short& hour, unsigned short& min, unsigned short& sec,
              unsigned short& msec) {
    // An ms value below kMSecsPerDay keeps the hour at 0..23.
    hour = static_cast<unsigned short>(ms / 3600000);
    min = static_cast<unsigned short>(ms / 60000 % 60);
    sec = static_cast<unsigned short>(ms / 1000 % 60);
    msec = static_cast<unsigned short>(ms % 1000);
}

// Only the year of the local clock is used; this is called for every windowed or yearless date
// that is read.
unsigned short CurrentYear() {
    SYSTEMTIME st;
    GetLocalTime(&st);
    return st.wYear;
}

// ---- formatting ----

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// what must be upper case, and at must not exceed s.size().
bool MatchesNoCase(std::string_view s, std::size_t at, std::string_view what) {
    if (s.size() - at < what.size()) return false;
    for (std::size_t i = 0; i < what.size(); ++i)
        if (Upper(s[at + i]) != what[i]) return false;
    return true;
}

// Holds the decoded fields of one value and an output buffer; a use12Hour_ set by one hour or
// marker stays on for every later hour written by that formatter.
class TDateFormatter {
public:
    explicit TDateFormatter(TDateTime dt) {
        long long dayNumber = 0, ms = 0;
        // On an invalid value the fields stay 0 and dayOfWeek_ stays -1: numbers print as zeros
        // and names print as nothing, so "c" with "dd.MM.yyyy" writes 00.00.0000.
        if (SplitDateTime(dt, dayNumber, ms)) {
            DayNumberToDate(dayNumber, year_, month_, day_);
            // Day number 693594 (30.12.1899) % 7 is 6, which is Saturday.
            dayOfWeek_ = static_cast<int>(dayNumber % 7);
            MsToTime(ms, hour_, min_, sec_, msec_);
        }
    }

    // Formats nested in formats (ddddd, c, t) are expanded one level deep only.
    void Append(std::string_view f, int level = 0) {
        // Level 0 is the caller's format and level 1 a format it names; a "c" inside
        // ShortDateFormat would reach level 2 and be dropped.
        if (level >= 2) return;
        // Only letters update lastToken, so "hh:mm" and "h mm" write minutes, while "hh dd mm"
        // writes a month because d came between.
        char lastToken = ' ';
        std::size_t i = 0;
        while (i < f.size()) {
            const char starter = f[i++];
            char token = Upper(starter);
            if (token >= 'A' && token <= 'Z') {
                if (token == 'M' && lastToken == 'H') token = 'N';  // "hh:mm" means minutes
                lastToken = token;
            }
            // Counts the run of exactly the starter character, case included, and moves i past it:
            // "MM" is one run of 2, while "Mm" is two runs of 1. Cases that never call this take
            // their characters one at a time.
            const auto count = [&] {
                std::size_t n = 1;
                for (; i < f.size() && f[i] == starter; ++i) ++n;
                return n;
            };
            switch (token) {
            case 'Y':
                // "y" and "yy" both give the last two digits (2024 gives 24, 2005 gives 05); three
                // or more give at least four, so year 5 becomes 0005.
                if (count() <= 2) Number(year_ % 100, 2); else Number(year_, 4);
                break;
            case 'M':
                switch (const std::size_t n = count()) {
                // Width 1 adds no zero; width 2 pads 3 to 03.
                case 1: case 2: Number(month_, n); break;
                case 3: Name(kShortMonthNames, month_ - 1); break;
                default: Name(kLongMonthNames, month_ - 1); break;
                }
                break;
            case 'D':
                switch (const std::size_t n = count()) {
                case 1: case 2: Number(day_, n); break;
                case 3: Name(kShortDayNames, dayOfWeek_); break;
                case 4: Name(kLongDayNames, dayOfWeek_); break;
                // Five d's expand ShortDateFormat and six or more expand LongDateFormat, one level
                // deeper.
                case 5: Append(ShortDateFormat, level + 1); break;
                default: Append(LongDateFormat, level + 1); break;
                }
                break;
            case 'H': {
                const std::size_t n = count();
                // Once a marker follows, 0 shows as 12, 13..23 show as 1..11 and 12 stays 12; runs
                // longer than two still pad to only two digits.
                if (AmPmFollows(f, i)) use12Hour_ = true;
                unsigned short h = hour_;
                if (use12Hour_) h = h == 0 ? 12 : h > 12 ? h - 12 : h;
                Number(h, std::min<std::size_t>(n, 2));
                break;
            }
            case 'N': Number(min_, std::min<std::size_t>(count(), 2)); break;
            case 'S': Number(sec_, std::min<std::size_t>(count(), 2)); break;
            // "z" writes msec 7 as 7, and "zz" or longer writes it as 007.
            case 'Z': Number(msec_, count() > 1 ? 3 : 1); break;
            case 'T':
                Append(count() == 1 ? ShortTimeFormat : LongTimeFormat, level + 1);
                break;
            case 'C':
                // The run is consumed so that "cc" acts like "c"; milliseconds alone do not add
                // the time, so 00:00:00.500 shows only the date.
                count();
                Append(ShortDateFormat, level + 1);
                if (hour_ != 0 || min_ != 0 || sec_ != 0) {
                    out_ += ' ';
                    Append(LongTimeFormat, level + 1);
                }
                break;
            case 'A': {
                // at is the position of the a; AM/PM is tried before A/P and AMPM, and an a that
                // matches none of them is copied.
                const std::size_t at = i - 1;
                const bool pm = hour_ >= 12;
                if (MatchesNoCase(f, at, "AM/PM")) {
                    // An offset of 0 or 3 picks the two letters as written: "am/pm" at 15:00
                    // writes pm, and "AM/PM" writes PM.
                    out_ += f.substr(at + (pm ? 3 : 0), 2);  // in the case the format has
                    i = at + 5;
                    use12Hour_ = true;
                } else if (MatchesNoCase(f, at, "A/P")) {
                    // "a/p" at 09:00 writes a; offset 2 picks the p.
                    out_ += f[at + (pm ? 2 : 0)];
                    i = at + 3;
                    use12Hour_ = true;
                } else if (MatchesNoCase(f, at, "AMPM")) {
                    out_ += pm ? "PM" : "AM";
                    i = at + 4;
                    use12Hour_ = true;
                } else {
                    out_ += starter;
                }
                break;
            }
            case '/': out_ += DateSeparator; break;
            case ':': out_ += TimeSeparator; break;
            case '\'':
            case '"': {
                // The text up to the next quote of the same kind is copied without the quotes; an
                // unclosed quote copies the rest of the format, and two quotes in a row write
                // nothing.
                const std::size_t close = f.find(starter, i);
                const std::size_t end = close == std::string_view::npos ? f.size() : close;
                out_ += f.substr(i, end - i);
                i = close == std::string_view::npos ? f.size() : close + 1;
                break;
            }
            default: out_ += starter; break;
            }
        }
    }

    const std::string& Result() const { return out_; }

private:
    // Whether an am/pm marker follows an hour, before the next hour, outside quotes.
    static bool AmPmFollows(std::string_view f, std::size_t from) {
        bool quoted = false;
        for (std::size_t p = from; p < f.size(); ++p) {
            const char c = Upper(f[p]);
            if (c == 'A' && !quoted)
                return MatchesNoCase(f, p, "AM/PM") || MatchesNoCase(f, p, "A/P") ||
                       MatchesNoCase(f, p, "AMPM");
            // Another hour ends the search: in "hh - hh am/pm" the marker belongs to the second
            // hour only.
            if (c == 'H') return false;
            // A quote of either kind toggles quoting, so a marker inside quoted text is passed
            // over.
            if (c == '\'' || c == '"') quoted = !quoted;
        }
        return false;
    }

    void Number(unsigned value, std::size_t width) {
        std::string digits = std::to_string(value);
        // Pads with zeros up to width and never cuts digits: 5 at width 2 is 05, and 123 at width
        // 2 stays 123.
        if (digits.size() < width) out_.append(width - digits.size(), '0');
        out_ += digits;
    }

    template <std::size_t N>
    void Name(const char* const (&names)[N], int index) {
        // An index out of range, as from an invalid value, writes nothing.
        if (index >= 0 && static_cast<std::size_t>(index) < N) out_ += names[index];
    }

    // These stay zero unless the constructor decodes a valid value.
    unsigned short year_ = 0, month_ = 0, day_ = 0, hour_ = 0, min_ = 0, sec_ = 0, msec_ = 0;
    int dayOfWeek_ = -1;  // 0 = Sunday
    // Set by an hour that a marker follows, or by the marker itself, and never cleared.
    bool use12Hour_ = false;
    std::string out_;
};

// ---- reading ----

class TDateScanner {
public:
    TDateScanner(std::string_view s, std::string_view dateOrder) : s_(s), order_(dateOrder) {}

    void SkipBlanks() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }
    // Only blanks left.
    bool AtEnd() const { return s_.find_first_not_of(' ', pos_) == std::string_view::npos; }
    bool AtBlank() const { return pos_ < s_.size() && s_[pos_] == ' '; }

    // On a miss, pos_ is restored with the blanks, so AtBlank still sees the blank after a date
    // that has no third number.
    bool Char(char c) {
        const std::size_t start = pos_;
        SkipBlanks();
        if (pos_ < s_.size() && s_[pos_] == c) return ++pos_, true;
        pos_ = start;
        return false;
    }

    // At most four significant digits, as the platform reads; leading zeros are free.
    bool Number(unsigned short& value, std::size_t& digits) {
        SkipBlanks();
        const std::size_t start = pos_;
        unsigned n = 0;
        // The n < 1000 test allows at most four significant digits; leading zeros keep n at 0 and
        // are read freely.
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9' && n < 1000)
            n = n * 10 + static_cast<unsigned>(s_[pos_++] - '0');
        digits = pos_ - start;
        value = static_cast<unsigned short>(n);
        return digits > 0;
    }

    bool Date(TDateTime& date) {
        // The first D, M or Y of the order text wins; with none of them, the month comes first.
        enum { kDMY, kMDY, kYMD } order = kMDY;
        for (const char c : order_) {
            const char u = Upper(c);
            if (u == 'D') { order = kDMY; break; }
            if (u == 'M') { order = kMDY; break; }
            if (u == 'Y') { order = kYMD; break; }
        }
        unsigned short n1 = 0, n2 = 0, n3 = 0;
        std::size_t l1 = 0, l2 = 0, l3 = 0;
        if (!(Number(n1, l1) && Char(DateSeparator) && Number(n2, l2))) return false;
        unsigned short y = 0, m = 0, d = 0;
        // A year from the clock is already complete and must not be windowed.
        std::size_t yearDigits = 4;
        if (Char(DateSeparator)) {
            if (!Number(n3, l3)) return false;
            switch (order) {
            case kDMY: d = n1, m = n2, y = n3, yearDigits = l3; break;
            case kMDY: m = n1, d = n2, y = n3, yearDigits = l3; break;
            case kYMD: y = n1, m = n2, d = n3, yearDigits = l1; break;
            }
        } else {
            y = CurrentYear();
            if (order == kDMY) d = n1, m = n2; else m = n1, d = n2;
        }
        // digits counts leading zeros, so "05" is windowed, while "0005" is the year 5.
        if (yearDigits <= 2) y = WindowedYear(y);
        return TryEncodeDate(y, m, d, date);
    }

    // h:m or h:m:s, 24-hour.
    bool Time(TDateTime& time) {
        unsigned short h = 0, m = 0, s = 0;
        std::size_t digits = 0;
        if (!(Number(h, digits) && Char(TimeSeparator) && Number(m, digits))) return false;
        // A second separator commits to seconds, so "10:30:" fails.
        if (Char(TimeSeparator) && !Number(s, digits)) return false;
        return TryEncodeTime(h, m, s, 0, time);
    }

private:
    static unsigned short WindowedYear(unsigned short twoDigits) {
        const int base = CurrentYear() - TwoDigitYearCenturyWindow;
        // base / 100 * 100 is the century of base, and a result below base moves one century on:
        // with window 50 in 2024, 30 becomes 2030 and 80 stays 1980.
        int y = twoDigits + base / 100 * 100;
        if (TwoDigitYearCenturyWindow > 0 && y < base) y += 100;
        return static_cast<unsigned short>(y);
    }

    std::string_view s_;
    std::string_view order_;
    std::size_t pos_ = 0;
};

// The time is counted forwards from the day's midnight, also before 30.12.1899.
TDateTime Combine(TDateTime date, TDateTime time) { return date >= 0 ? date + time : date - time; }

[[noreturn]] void ThrowInvalid(const std::string& text, const char* what) {
    throw EConvertError("'" + text + "' is not a valid " + what);
}

}  // namespace

bool IsValidDateTime(TDateTime dt) {
    long long dayNumber = 0, ms = 0;
    return SplitDateTime(dt, dayNumber, ms);
}

TDateTime ValidDateTime(TDateTime dt) {
    if (IsValidDateTime(dt)) return dt;
    char text[32];
    // %g keeps six significant digits: -693595 prints as -693595, and 2958466 prints as
    // 2.95847e+06.
    std::snprintf(text, sizeof text, "%g", dt);
    throw EConvertError(std::string(text) + " is not a date of the years 1 to 9999");
}

bool IsLeapYear(unsigned short year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

bool TryEncodeDate(unsigned short year, unsigned short month, unsigned short day, TDateTime& date) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    long long days = day;
    for (unsigned short m = 1; m < month; ++m) days += DaysInMonth(year, m);
    const long long y = year - 1;
    // For 1.1.0001, y is 0 and days is 1, which less kDateDelta gives FirstDate, -693593.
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
    // Decoding goes through SplitDateTime, so the date moves on when the time rounds up to
    // midnight, in step with DecodeTime.
    if (!SplitDateTime(date, dayNumber, ms)) {
        year = month = day = 0;
        return;
    }
    DayNumberToDate(dayNumber, year, month, day);
}

bool TryEncodeTime(unsigned short hour, unsigned short min, unsigned short sec, unsigned short msec,
                   TDateTime& time) {
    if (hour > 23 || min > 59 || sec > 59 || msec > 999) return false;
    // 12:00 is 43200000 ms, half of kMSecsPerDay, so it becomes 0.5.
    const long long ms = ((hour * 60LL + min) * 60 + sec) * 1000 + msec;
    time = static_cast<double>(ms) / static_cast<double>(kMSecsPerDay);
    return true;
}

TDateTime EncodeTime(unsigned short hour, unsigned short min, unsigned short sec, unsigned short msec) {
    TDateTime time = 0;
    if (!TryEncodeTime(hour, min, sec, msec, time)) throw EConvertError("Invalid argument to time encode");
    return time;
}

void DecodeTime(TDateTime time, unsigned short& hour, unsigned short& min, unsigned short& sec,
                unsigned short& msec) {
    hour = min = sec = msec = 0;
    // There is no range test here, only a check for finiteness.
    if (!std::isfinite(time)) return;
    double whole = 0;
    const double fraction = std::fabs(std::modf(time, &whole));
    // The modulo turns a time that rounds up to a whole day into midnight.
    MsToTime(std::llround(fraction * static_cast<double>(kMSecsPerDay)) % kMSecsPerDay, hour, min, sec,
             msec);
}

int DayOfWeek(TDateTime date) {
    long long dayNumber = 0, ms = 0;
    // dayNumber % 7 is 0 for a Sunday, since day number 1 is a Monday.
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
    return EncodeDate(st.wYear, st.wMonth, st.wDay) +
           EncodeTime(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}

std::string FormatDateTime(const std::string& format, TDateTime dt) {
    TDateFormatter formatter(dt);
    formatter.Append(format.empty() ? std::string_view("c") : std::string_view(format));
    return formatter.Result();
}

TDateTime StrToDate(const std::string& text) {
    TDateScanner scan(text, ShortDateFormat);
    TDateTime date = 0;
    // AtEnd lets blanks follow the date, but nothing else.
    if (!scan.Date(date) || !scan.AtEnd()) ThrowInvalid(text, "date");
    return date;
}

TDateTime StrToTime(const std::string& text) {
    TDateScanner scan(text, ShortDateFormat);
    TDateTime time = 0;
    if (!scan.Time(time) || !scan.AtEnd()) ThrowInvalid(text, "time");
    return time;
}

TDateTime StrToDateTime(const std::string& text) { return StrToDateTime(text, ShortDateFormat); }

TDateTime StrToDateTime(const std::string& text, const std::string& dateOrder) {
    {
        // First this tries a date, optionally followed by a blank and a time; if that fails, a
        // fresh scanner from position 0 tries a time alone.
        TDateScanner scan(text, dateOrder);
        TDateTime date = 0, time = 0;
        if (scan.Date(date)) {
            if (scan.AtEnd()) return date;
            if (scan.AtBlank() && scan.Time(time) && scan.AtEnd()) return Combine(date, time);
        }
    }
    TDateScanner scan(text, dateOrder);
    TDateTime time = 0;
    if (scan.Time(time) && scan.AtEnd()) return time;
    ThrowInvalid(text, "date and time");
}

// "dd.MM.yyyy" gives the fields dd, MM and yyyy and the separator '.', so ShortDateFormat becomes
// "dd/MM/yyyy" and DateSeparator becomes '.'.
bool SetShortDateFormatFromLocale(const std::string& pattern) {
    // Three numeric fields (one or two letters, the year two or four) and the character
    // after the first of them; quoted text and other decorations are left out.
    std::vector<std::string> fields;
    char separator = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            const std::size_t close = pattern.find('\'', i + 1);
            i = close == std::string::npos ? pattern.size() : close + 1;
        } else if (c == 'd' || c == 'M' || c == 'y') {
            std::size_t n = 1;
            while (i + n < pattern.size() && pattern[i + n] == c) ++n;
            // A repeated field letter, a day or month of three or more letters such as "MMM", or a
            // year of one or three letters rejects the pattern.
            for (const std::string& f : fields)
                if (f[0] == c) return false;
            if (c == 'y' ? n != 2 && n != 4 : n > 2) return false;
            fields.push_back(pattern.substr(i, n));
            i += n;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            // Any other letter rejects the whole pattern.
            return false;
        } else {
            // Only the first non-blank character between the first and second fields counts, so
            // "d. M. yyyy" gives '.'.
            if (fields.size() == 1 && separator == 0 && c != ' ') separator = c;
            ++i;
        }
    }
    // Nothing has been changed up to here, so a false return leaves both settings as they were.
    if (fields.size() != 3 || separator == 0) return false;
    // In the platform's formats '/' stands for DateSeparator.
    ShortDateFormat = fields[0] + '/' + fields[1] + '/' + fields[2];
    DateSeparator = separator;
    return true;
}
