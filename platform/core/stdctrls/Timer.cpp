/*
 * Implements a component timer that asks a widget-set peer for an alarm at each due time. Each due
 * time comes from the previous one, not from when the handler ran. Restart runs on enabling, on
 * interval changes and after loading; it cancels the alarm and schedules one a full interval from
 * now. AlarmFromPeer calls OnTimer and then schedules the next step.
 */
#include "platform/core/stdctrls/Timer.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/widgetset/WidgetSet.h"
#include "platform/core/rtl/Clock.h"

const TClassInfo& TTimer::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TTimer>(
        "TTimer", TComponent::StaticClass(), [](TClassBuilder<TTimer>& c) {
            c.Ord("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true)
                .Ord("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000)
                .Event("OnTimer", &TTimer::OnTimer, &TTimer::OnTimer);
        });
    return info;
}

TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() { peer_.reset(); }

void TTimer::SetEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    Restart();
}

void TTimer::SetInterval(std::uint32_t v) {
    if (v == interval_) return;
    interval_ = v;
    Restart();
}

void TTimer::Loaded() {
    TComponent::Loaded();
    Restart();
}

void TTimer::Restart() {
    if (peer_) peer_->Cancel();
    // No alarm is set while disabled, at interval 0, while loading or while being destroyed; any
    // pending alarm was already cancelled above.
    if (!enabled_ || interval_ == 0 || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying))
        return;
    if (!peer_) {
        if (!WidgetSet()) return;
        peer_ = WidgetSet()->Peers().CreateAs<ITimerPeer>(*this);
        // Without a widget set nothing is scheduled; a widget set that cannot make a timer raises
        // EOutOfResources.
        if (!peer_) throw EOutOfResources("Not enough timers available");
    }
    nextDueNs_ = MonotonicNs() + IntervalNs();
    nextExact_ = false;
    ScheduleNext();
}

void TTimer::AimNextAt(std::int64_t dueNs) {
    if (!enabled_ || !peer_) return;
    nextDueNs_ = dueNs;
    nextExact_ = true;
    ScheduleNext();
}

void TTimer::ScheduleNext() { peer_->ScheduleAt(OnSystemMonotonic(nextDueNs_), nextExact_); }

void TTimer::AlarmFromPeer() {
    if (!enabled_ || interval_ == 0) return;
    if (MonotonicNs() < nextDueNs_) {  // woke early
        ScheduleNext();
        return;
    }
    // Interval and due time are saved so that, after the handler, the code can tell whether the
    // handler changed either one.
    const std::uint32_t interval = interval_;
    const std::int64_t due = nextDueNs_;
    nextExact_ = false;
    if (OnTimer) {
        if (Application)
            Application->Guard([this] { OnTimer(this); });
        else
            OnTimer(this);
    }
    // The handler may have stopped, restarted or destroyed... only go on if untouched.
    if (!enabled_ || interval_ != interval || nextDueNs_ != due || !peer_) return;
    // Example at 1000 ms started at time 0: steps are due at 1 s, 2 s and 3 s, even if a handler
    // ends at 1.3 s.
    nextDueNs_ = due + IntervalNs();
    ScheduleNext();
}
