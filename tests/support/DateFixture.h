#pragma once
// For the date controls' tests: "today" fixed at Monday 15.06.2026, and the process-wide
// date settings (which the combo calendar changes) restored afterwards.
#include <string>

#include "platform/core/rtl/Clock.h"
#include "platform/core/rtl/DateUtils.h"

class TFixedToday : public TClockSource {
public:
    SYSTEMTIME LocalTime() const override { return SYSTEMTIME{2026, 6, 1, 15, 9, 30, 0, 0}; }
};

class TDateSettingsGuard {
public:
    TDateSettingsGuard() { SetClockSource(&clock_); }
    ~TDateSettingsGuard() {
        SetClockSource(nullptr);
        DateSeparator = separator_;
        ShortDateFormat = format_;
    }

private:
    TFixedToday clock_;
    char separator_ = DateSeparator;
    std::string format_ = ShortDateFormat;
};

// A date as the tests speak of it.
inline std::string DayText(TDateTime d) {
    unsigned short y, m, day;
    DecodeDate(d, y, m, day);
    return std::to_string(day) + "." + std::to_string(m) + "." + std::to_string(y);
}
