#pragma once
// What the system tells a program that waits for a moment of real time: that the machine
// woke from sleep (logind's PrepareForSleep(false) on the system bus), and that the clock or
// the time zone changed (a timer on the real-time clock that the kernel cancels when the
// clock is set; timedated's Timezone property; /etc/localtime rewritten or replaced, by a
// rename or a new link, announced or not). Nothing of this
// wakes the program while nothing happens.
#include <functional>
#include <memory>
#include <string>

class QFileSystemWatcher;
class QSocketNotifier;
class TBusConnection;
class TBusSignal;

class TSystemEvents {
public:
    // localTimePath: the zone file the C library reads the local time zone from.
    explicit TSystemEvents(std::string localTimePath = "/etc/localtime");
    ~TSystemEvents();
    TSystemEvents(const TSystemEvents&) = delete;
    TSystemEvents& operator=(const TSystemEvents&) = delete;

    // Starts listening (the system bus address is read now); again, it starts afresh.
    void Watch();
    void Stop();

    // Whether the bus's signals are listened to (once its connection stands).
    bool Listening() const { return sleep_ != nullptr; }

    std::function<void()> OnResume;
    std::function<void()> OnClockChanged;

private:
    void WatchClock();
    void WatchLocalTime();
    std::string LocalTimeIdentity() const;
    void ClockChanged();

    std::shared_ptr<TBusConnection> bus_;
    std::unique_ptr<TBusSignal> sleep_, timezone_;
    int clockFd_ = -1;
    std::unique_ptr<QSocketNotifier> clockNotifier_;
    std::string localTimePath_;
    std::unique_ptr<QFileSystemWatcher> localTime_;
    std::string localTimeIdentity_;
};
