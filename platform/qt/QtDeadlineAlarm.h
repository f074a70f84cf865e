#pragma once
// An alarm at an absolute moment of the system's monotonic clock, to the nanosecond: a
// timerfd read by the event loop. The kernel wakes it on time, where a poll() timeout
// (QTimer's) may come up to 0.1% of the wait late. Waking an idle processor still takes
// a fraction of a millisecond (more in a virtual machine), so an exact alarm wakes a
// little early and waits out the rest awake.
#include <QSocketNotifier>
#include <cstdint>
#include <functional>
#include <memory>

class QtDeadlineAlarm {
public:
    explicit QtDeadlineAlarm(std::function<void()> onAlarm);
    ~QtDeadlineAlarm();
    QtDeadlineAlarm(const QtDeadlineAlarm&) = delete;
    QtDeadlineAlarm& operator=(const QtDeadlineAlarm&) = delete;

    // Goes off once at dueNs (CLOCK_MONOTONIC); a moment past goes off at the next turn of
    // the event loop. Replaces any pending alarm. exact: see above; it holds the thread for
    // up to kExactLeadNs.
    void Arm(std::int64_t dueNs, bool exact);
    static constexpr std::int64_t kExactLeadNs = 2'000'000;
    void Disarm();

private:
    void Fired();

    int fd_ = -1;
    // The moment an exact alarm waits for once woken; 0 for an ordinary one.
    std::int64_t exactDueNs_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onAlarm_;
};
