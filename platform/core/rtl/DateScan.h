#pragma once
// Dates and times read from text.
#include <string>

#include "platform/core/rtl/DateTime.h"

// Reads a date: numbers separated by DateSeparator in ShortDateFormat's order of day,
// month and year; without the year, the current year. Spaces are allowed around the
// text and the separators. A year of one or two digits follows TwoDigitYearCenturyWindow.
// EConvertError "'<text>' is not a valid date".
TDateTime StrToDate(const std::string& text);
// Reads a time h:m[:s], 24-hour. EConvertError "'<text>' is not a valid time".
TDateTime StrToTime(const std::string& text);
// Reads a date, optionally followed by a space and a time, or a time alone (on day 0).
// EConvertError "'<text>' is not a valid date and time".
TDateTime StrToDateTime(const std::string& text);
// The same with the order of day, month and year taken from dateOrder, a format such as
// "dd/mm/yyyy", instead of ShortDateFormat: for a text whose order does not follow the user's.
TDateTime StrToDateTime(const std::string& text, const std::string& dateOrder);
