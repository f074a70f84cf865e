#pragma once
// Dates and times written as text by a format.
#include <string>

#include "platform/core/rtl/DateTime.h"

// Format specifiers (letters in any case):
//   d dd         day without / with leading zero     ddd dddd  "Sun" / "Sunday"
//   ddddd        ShortDateFormat                     dddddd    LongDateFormat
//   m mm         month without / with leading zero;  minutes right after h or hh
//   mmm mmmm     "Jan" / "January"                   yy yyyy   year in two / four digits
//   h hh         hour (12-hour if am/pm follows)     n nn      minute
//   s ss         second                              z zzz     millisecond
//   t tt         ShortTimeFormat / LongTimeFormat
//   am/pm a/p    the half of the day, in the case written; ampm: "AM" / "PM"
//   c            ShortDateFormat, then " " and LongTimeFormat unless the time is midnight
//   /  :         DateSeparator / TimeSeparator       '...' "..."  copied literally
// Any other character is copied. An empty format means "c".
std::string FormatDateTime(const std::string& format, TDateTime dt);
