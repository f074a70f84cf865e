#pragma once
// The date settings taken from a locale.
#include <string>

// Takes ShortDateFormat and DateSeparator from a locale's short date pattern (day d,
// month M, year y, as the locale databases write it; "M/d/yy" gives the separator '/' and
// the order month, day, year). A pattern without a numeric day, month and year and a
// separator between them (the C locale's "d MMM yyyy") changes nothing: false.
bool SetShortDateFormatFromLocale(const std::string& pattern);
