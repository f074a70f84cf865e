/*
 * Reads the system's clocks through a replaceable global source: the free functions all go through
 * gClock, which is the system clock unless SetClockSource installs another. TClockSource's own
 * methods read the real clocks, so a test source overrides only what it needs, and MonotonicNs
 * falls back to milliseconds. OnSystemMonotonic and FromSystemMonotonic carry a moment between an
 * installed clock and the system's monotonic clock by the offset between their present readings.
 */
#include "platform/core/rtl/Clock.h"

#include <chrono>
#include <ctime>
#include <time.h>

std::int64_t SystemMonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t{ts.tv_sec} * 1'000'000'000 + ts.tv_nsec;
}

namespace {
// The system's clocks, to the nanosecond where they are read so.
class TSystemClock final : public TClockSource {
public:
    std::int64_t MonotonicNs() const override { return SystemMonotonicNs(); }
    SYSTEMTIME LocalTimeFine(std::int32_t* nsPastMs) const override;
};

SYSTEMTIME LocalTimeAt(std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const std::time_t t = system_clock::to_time_t(now);
    tzset();  // localtime_r keeps the zone it last read; the zone may have changed since
    std::tm tm{};
    localtime_r(&t, &tm);
    SYSTEMTIME st;
    // tm counts years from 1900 and months from 0; the milliseconds come from the same instant as
    // the seconds.
    st.wYear = static_cast<std::uint16_t>(tm.tm_year + 1900);
    st.wMonth = static_cast<std::uint16_t>(tm.tm_mon + 1);
    st.wDayOfWeek = static_cast<std::uint16_t>(tm.tm_wday);
    st.wDay = static_cast<std::uint16_t>(tm.tm_mday);
    st.wHour = static_cast<std::uint16_t>(tm.tm_hour);
    st.wMinute = static_cast<std::uint16_t>(tm.tm_min);
    st.wSecond = static_cast<std::uint16_t>(tm.tm_sec);
    st.wMilliseconds = static_cast<std::uint16_t>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return st;
}

// One reading of now serves both results, so the nanoseconds belong to the returned millisecond.
SYSTEMTIME TSystemClock::LocalTimeFine(std::int32_t* nsPastMs) const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    if (nsPastMs)
        *nsPastMs = static_cast<std::int32_t>(duration_cast<nanoseconds>(now.time_since_epoch()).count() % kMsNs);
    return LocalTimeAt(now);
}
}  // namespace

// The base reads the real monotonic clock directly, not through gClock.
std::int64_t TClockSource::MonotonicMs() const { return SystemMonotonicNs() / kMsNs; }

std::int64_t TClockSource::BootTimeMs() const {
    timespec ts{};
    // CLOCK_BOOTTIME keeps counting through suspend, unlike CLOCK_MONOTONIC.
    clock_gettime(CLOCK_BOOTTIME, &ts);
    return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1'000'000;
}

std::int64_t TClockSource::EpochMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

SYSTEMTIME TClockSource::LocalTime() const { return LocalTimeAt(std::chrono::system_clock::now()); }

SYSTEMTIME TClockSource::LocalTimeFine(std::int32_t* nsPastMs) const {
    // Sources without a finer reading report 0 ns past the millisecond.
    if (nsPastMs) *nsPastMs = 0;
    return LocalTime();
}

namespace {
TSystemClock gSystemClock;
TClockSource* gClock = &gSystemClock;
}  // namespace

TClockSource& ClockSource() { return *gClock; }
// The source is not owned and must outlive its installation; null restores the system clock.
void SetClockSource(TClockSource* source) { gClock = source ? source : &gSystemClock; }

void GetLocalTime(SYSTEMTIME* time) {
    if (time) *time = gClock->LocalTime();
}

void GetLocalTime(SYSTEMTIME* time, std::int32_t* nsPastMs) {
    // LocalTimeFine runs even when time is null, so nsPastMs is still filled.
    const SYSTEMTIME now = gClock->LocalTimeFine(nsPastMs);
    if (time) *time = now;
}

std::int64_t MonotonicMs() { return gClock->MonotonicMs(); }
std::int64_t MonotonicNs() { return gClock->MonotonicNs(); }
std::int64_t BootTimeMs() { return gClock->BootTimeMs(); }

std::int64_t OnSystemMonotonic(std::int64_t monotonicNs) {
    // With the system clock installed the two scales are one.
    if (gClock == &gSystemClock) return monotonicNs;
    // Adds the present gap: installed reads 5000 and system 900000, so 5300 becomes 900300.
    return monotonicNs - gClock->MonotonicNs() + SystemMonotonicNs();
}
std::int64_t FromSystemMonotonic(std::int64_t systemNs) {
    if (gClock == &gSystemClock) return systemNs;
    // The installed clock read last: the time between the readings makes the moment later,
    // never earlier.
    const std::int64_t systemNow = SystemMonotonicNs();
    return systemNs - systemNow + gClock->MonotonicNs();
}
std::int64_t EpochMs() { return gClock->EpochMs(); }
