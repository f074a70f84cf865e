#pragma once
// The pieces the date routines share: day numbers, the split of a date and time into a
// day and the milliseconds of that day, and letters compared without case.
#include <cstddef>
#include <string_view>

#include "platform/core/rtl/DateTime.h"

inline constexpr long long kMSecsPerDay = 24LL * 60 * 60 * 1000;
// Day numbers count 1.1.0001 as day 1; TDateTime 0 is day number kDateDelta.
inline constexpr long long kDateDelta = 693594;
inline constexpr long long kMaxDayNumber = 3652059;  // 31.12.9999

// The absolute time of day in milliseconds, and the day with the time rounded into it,
// so that date and time never disagree (23:59:59.9996 is midnight of the next day).
// False when the value is no date the platform can hold.
bool SplitDateTime(TDateTime dt, long long& dayNumber, long long& msOfDay);
void DayNumberToDate(long long dayNumber, unsigned short& year, unsigned short& month, unsigned short& day);
void MsToTime(long long ms, unsigned short& hour, unsigned short& min, unsigned short& sec, unsigned short& msec);
unsigned short CurrentYear();
// ASCII letters only: formats and date texts are read the same in every locale.
char Upper(char c);
bool MatchesNoCase(std::string_view s, std::size_t at, std::string_view what);
