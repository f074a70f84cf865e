#pragma once
// The moment of the user's input being handled now (the release of the mouse button or the
// key that clicks a control), as the window system stamped it, on the clock MonotonicNs
// reads. The widget set sets it around the dispatch of that input only; what runs at any
// other time (a timer, a bus call, a nested loop inside the handler) finds none and takes
// the present.
#include <cstdint>
#include <optional>

std::optional<std::int64_t> InputMomentNs();

// The moment an event's stamp names, on the system's monotonic clock: eventMs in the window
// system's milliseconds of that clock, read modulo 2^32 as the X server keeps them;
// systemNowNs as SystemMonotonicNs reads now. The middle of the stamped millisecond (never
// later than now): the server truncates its clock to stamp, so the input came anywhere in that
// millisecond, and what counts from the middle is off by half a millisecond at most, either
// way. None for a stamp from ahead or older than a second: another clock's (a remote display,
// a synthetic event).
std::optional<std::int64_t> StampedMomentNs(std::uint64_t eventMs, std::int64_t systemNowNs);

// Sets the moment (MonotonicNs's terms) while it lives, and what was set before when it
// goes, also by an exception. Without a moment it hides the one set outside it, as around a
// nested loop, whose events are not the input being handled.
class TInputMomentScope {
public:
    explicit TInputMomentScope(std::optional<std::int64_t> momentNs);
    ~TInputMomentScope();
    TInputMomentScope(const TInputMomentScope&) = delete;
    TInputMomentScope& operator=(const TInputMomentScope&) = delete;

private:
    std::optional<std::int64_t> outer_;
};
