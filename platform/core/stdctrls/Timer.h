#pragma once
// A timer on the GUI thread. Steps are due at whole multiples of the interval after
// the start, read on the monotonic clock, so a long run does not drift.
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

    // The alarm went off.
    void AlarmFromPeer();
    std::int64_t NextDueMs() const { return nextDue_; }

protected:
    void Loaded() override;

private:
    void Restart();
    void ScheduleNext();

    bool enabled_ = true;
    std::uint32_t interval_ = 1000;
    std::int64_t nextDue_ = 0;
    std::unique_ptr<ITimerPeer> peer_;
};
