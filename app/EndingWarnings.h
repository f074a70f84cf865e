#pragma once
// When to warn before the request: one minute before it, and also five minutes before it
// when the countdown is longer than ten minutes. The warnings are timed on the step timer's
// clock, so they are aimed again whenever the steps are.
#include <cstdint>
#include <functional>

class TComponent;
class TObject;
class TTimer;

class TEndingWarnings {
public:
    explicit TEndingWarnings(TComponent* owner);  // the owner frees the timer

    // Arms the next warning still ahead for a countdown of lengthMs in all that ends at endMs
    // on the monotonic clock. Warnings whose moment has passed are not given.
    void Aim(std::int64_t endMs, std::int64_t lengthMs);
    void Stop();

    // Called with the minutes left (5 or 1).
    std::function<void(int minutesLeft)> OnWarning;

    TTimer* Timer() const { return timer_; }

private:
    void Arm();
    void Fire(TObject* sender);

    TTimer* timer_;
    std::int64_t endMs_ = 0;
    std::int64_t lengthMs_ = 0;
    int armed_ = 0;  // the minutes of the warning armed, 0 when none
};
