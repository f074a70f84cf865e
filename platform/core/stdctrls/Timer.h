#pragma once
// A timer on the GUI thread. Steps are due at whole multiples of the interval after
// the start, read on the monotonic clock to the nanosecond, so a long run does not drift.
#include <cstdint>
#include <memory>

#include "platform/core/classes/Component.h"
#include "platform/core/widgetset/TimerPeer.h"

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* owner);
    ~TTimer() override;
    DECLARE_CLASS_INFO

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    std::uint32_t Interval() const { return interval_; }
    void SetInterval(std::uint32_t v);
    TNotifyEvent OnTimer;

    // The next step at dueNs (monotonic, as MonotonicNs reads), exactly, the ones after it at
    // the interval from there. Only while enabled.
    void AimNextAt(std::int64_t dueNs);

    // The alarm went off.
    void AlarmFromPeer();
    std::int64_t NextDueMs() const { return nextDueNs_ / 1'000'000; }
    std::int64_t NextDueNs() const { return nextDueNs_; }

protected:
    void Loaded() override;

private:
    void Restart();
    void ScheduleNext();
    std::int64_t IntervalNs() const { return std::int64_t{interval_} * 1'000'000; }

    bool enabled_ = true;
    std::uint32_t interval_ = 1000;
    std::int64_t nextDueNs_ = 0;
    bool nextExact_ = false;
    std::unique_ptr<ITimerPeer> peer_;
};
