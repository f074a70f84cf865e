#include "platform/qt/QtDeadlineAlarm.h"

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/core/rtl/Clock.h"

QtDeadlineAlarm::QtDeadlineAlarm(std::function<void()> onAlarm) : onAlarm_(std::move(onAlarm)) {
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0) throw std::runtime_error("Not enough timers available");
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Fired(); });
}

QtDeadlineAlarm::~QtDeadlineAlarm() {
    notifier_.reset();
    close(fd_);
}

void QtDeadlineAlarm::Arm(std::int64_t dueNs, bool exact) {
    exactDueNs_ = exact ? dueNs : 0;
    if (exact) dueNs -= kExactLeadNs;
    // Zero would disarm it: the earliest moment the clock can name stands for any past one.
    if (dueNs < 1) dueNs = 1;
    itimerspec due{};
    due.it_value.tv_sec = static_cast<time_t>(dueNs / 1'000'000'000);
    due.it_value.tv_nsec = static_cast<long>(dueNs % 1'000'000'000);
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &due, nullptr);
}

void QtDeadlineAlarm::Disarm() {
    exactDueNs_ = 0;
    const itimerspec off{};
    timerfd_settime(fd_, 0, &off, nullptr);
}

void QtDeadlineAlarm::Fired() {
    std::uint64_t expirations = 0;
    // Nothing to read: disarmed or armed again since it went off.
    if (read(fd_, &expirations, sizeof expirations) != sizeof expirations) return;
    // Spinning, not sleeping: a sleep this short would let the processor idle again, and
    // its wake-up is the lateness this avoids.
    if (const std::int64_t due = std::exchange(exactDueNs_, 0))
        while (SystemMonotonicNs() < due) {
        }
    if (onAlarm_) onAlarm_();
}
