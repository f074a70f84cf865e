#pragma once
// The clocks the program reads: the local time of day and a monotonic clock. Tests
// install their own source to control time.
#include <cstdint>

struct SYSTEMTIME {
    std::uint16_t wYear = 0, wMonth = 0, wDayOfWeek = 0, wDay = 0, wHour = 0, wMinute = 0, wSecond = 0,
                  wMilliseconds = 0;
};

// Nanoseconds in a millisecond, for the clocks' two units.
inline constexpr std::int64_t kMsNs = 1'000'000;

class TClockSource {
public:
    virtual ~TClockSource() = default;
    virtual std::int64_t MonotonicMs() const;  // milliseconds, never goes back; stops while asleep
    // The same in nanoseconds; a source that speaks milliseconds only gives those.
    virtual std::int64_t MonotonicNs() const { return MonotonicMs() * kMsNs; }
    virtual std::int64_t BootTimeMs() const;  // the same, counting the time asleep too
    virtual SYSTEMTIME LocalTime() const;     // the local date and time of day, in the zone set now
    // The same with the nanoseconds past its milliseconds, both read at one instant; a source
    // that speaks milliseconds only gives none.
    virtual SYSTEMTIME LocalTimeFine(std::int32_t* nsPastMs) const;
    virtual std::int64_t EpochMs() const;  // milliseconds since 1970 (UTC), as the wall clock reads
};

// The clock in use; SetClockSource(nullptr) restores the system's.
TClockSource& ClockSource();
void SetClockSource(TClockSource* source);

void GetLocalTime(SYSTEMTIME* time);
// For a moment to aim at finer than the millisecond: see TClockSource::LocalTimeFine.
void GetLocalTime(SYSTEMTIME* time, std::int32_t* nsPastMs);
std::int64_t MonotonicMs();
std::int64_t MonotonicNs();
// The system's monotonic clock itself, whatever source is installed.
std::int64_t SystemMonotonicNs();
// The moment monotonicNs (as MonotonicNs reads) on the system's monotonic clock, which the
// kernel's alarms count on: the same number unless a stand-in clock is installed.
std::int64_t OnSystemMonotonic(std::int64_t monotonicNs);
// The other way: a moment on the system's monotonic clock as MonotonicNs reads it.
std::int64_t FromSystemMonotonic(std::int64_t systemNs);
std::int64_t BootTimeMs();
std::int64_t EpochMs();
