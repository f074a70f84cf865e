#pragma once
// An alarm at an absolute moment of the system's monotonic clock, to the nanosecond: a
// timerfd read by the event loop. The kernel wakes it on time, where a poll() timeout
// (QTimer's) may come up to 0.1% of the wait late.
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
    // the event loop. Replaces any pending alarm.
    void Arm(std::int64_t dueNs);
    void Disarm();

private:
    void Fired();

    int fd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::function<void()> onAlarm_;
};
