#pragma once
// Dates and times as the platform keeps them: the type, the process-wide formatting
// settings, and their encoding and decoding.
#include <array>
#include <string>

// Days since 30 December 1899; the fraction is the time of day. Before that day the
// value is negative, but the fraction still counts the time forwards from midnight:
// -1.25 is 29 December 1899, 06:00 (the integer part is the day, truncated toward zero).
using TDateTime = double;

// The process-wide formatting settings, defaults as in the program's home locale. The Qt
// platform's start-up takes ShortDateFormat and DateSeparator, the names of months and
// days and the first day of the week from the user's locale (SetShortDateFormatFromLocale
// in DateLocale.h). Callers and tests may change them.
extern char DateSeparator;           // '/' in a format, and between the numbers of a date read
extern char TimeSeparator;           // ':' in a format, and between the numbers of a time read
extern std::string ShortDateFormat;  // "dd.MM.yyyy"; its order of d, M, y is the order dates are read in
extern std::string LongDateFormat;   // "dddd, d. MMMM yyyy"
extern std::string ShortTimeFormat;  // "hh:nn"
extern std::string LongTimeFormat;   // "hh:nn:ss"
// Two-digit years read by StrToDate fall within this many years before the current year
// and 100 - this many after it; 0 puts them in the current century.
extern unsigned short TwoDigitYearCenturyWindow;  // 50
// The names "mmm", "mmmm", "ddd" and "dddd" write, January and Sunday first; English by
// default, as the C locale has them.
extern std::array<std::string, 12> ShortMonthNames;  // "Jan"
extern std::array<std::string, 12> LongMonthNames;   // "January"
extern std::array<std::string, 7> ShortDayNames;     // "Sun"
extern std::array<std::string, 7> LongDayNames;      // "Sunday"
// The day a calendar's week starts on, Monday 1 .. Sunday 7.
extern int FirstDayOfWeek;  // 1

bool IsLeapYear(unsigned short year);

// The first and the last day a date can be: 1 January 0001 and 31 December 9999.
constexpr TDateTime FirstDate = -693593;
constexpr TDateTime LastDate = 2958465;
// Whether the value is a moment of those days (finite, its time rounded to the millisecond):
// what DecodeDate, the formats and the calendars can show.
bool IsValidDateTime(TDateTime dt);
// The value itself if it is; else EConvertError "<value> is not a date of the years 1 to 9999".
TDateTime ValidDateTime(TDateTime dt);

// Month 1..12.
int DaysInMonth(int year, int month);

// Year 1..9999, month 1..12, day valid for the month (Gregorian leap years throughout).
bool TryEncodeDate(unsigned short year, unsigned short month, unsigned short day, TDateTime& date);
TDateTime EncodeDate(unsigned short year, unsigned short month, unsigned short day);  // EConvertError
// Out of 1.1.0001..31.12.9999, or not finite: all zero.
void DecodeDate(TDateTime date, unsigned short& year, unsigned short& month, unsigned short& day);

// Hour 0..23, minute and second 0..59, millisecond 0..999.
bool TryEncodeTime(unsigned short hour, unsigned short min, unsigned short sec, unsigned short msec, TDateTime& time);
TDateTime EncodeTime(unsigned short hour, unsigned short min, unsigned short sec,
                     unsigned short msec);  // EConvertError
// The time of day, rounded to the millisecond (a value that rounds up to midnight decodes
// as 00:00:00.000 of the next day).
void DecodeTime(TDateTime time, unsigned short& hour, unsigned short& min, unsigned short& sec, unsigned short& msec);

// 1 = Sunday .. 7 = Saturday; 0 when the date is out of range as for DecodeDate.
int DayOfWeek(TDateTime date);

// The local date and time, read through the clock seam in Clock.h.
TDateTime Date();
TDateTime Now();
