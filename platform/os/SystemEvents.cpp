#include "platform/os/SystemEvents.h"

#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

#include "platform/os/Bus.h"
#include "platform/os/BusSignal.h"

namespace {

const char* const kLocalTime = "/etc/localtime";

// Armed a century ahead on the real-time clock with TFD_TIMER_CANCEL_ON_SET: it does not
// fire, but a read fails with ECANCELED once the clock has been set.
bool ArmClockTimer(int fd) {
    itimerspec alarm{};
    alarm.it_value.tv_sec = time(nullptr) + 100LL * 365 * 24 * 3600;
    return timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &alarm, nullptr) == 0;
}

}  // namespace

TSystemEvents::TSystemEvents() = default;

TSystemEvents::~TSystemEvents() { Stop(); }

void TSystemEvents::Watch() {
    Stop();
    bus_ = std::make_shared<TBusConnection>(TBusKind::System);
    // Listens once the connection stands; nothing waits for it.
    bus_->WhenSettled([this, bus = std::weak_ptr<TBusConnection>(bus_)] {
        const std::shared_ptr<TBusConnection> connection = bus.lock();
        if (!connection || connection != bus_ || !connection->State().ok) return;
        sleep_ = std::make_unique<TBusSignal>(
            connection->Connection(), QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
            [this](const QVariantList& args) {
                if (!args.value(0).toBool() && OnResume) OnResume();  // false: the machine is awake again
            });
        timezone_ = std::make_unique<TBusSignal>(
            connection->Connection(), QStringLiteral("org.freedesktop.timedate1"),
            QStringLiteral("/org/freedesktop/timedate1"), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("PropertiesChanged"), [this](const QVariantList& args) {
                if (args.value(0).toString() == QLatin1String("org.freedesktop.timedate1")) ClockChanged();
            });
    });
    WatchClock();
    WatchLocalTime();
}

void TSystemEvents::Stop() {
    sleep_.reset();
    timezone_.reset();
    bus_.reset();
    clockNotifier_.reset();
    if (clockFd_ >= 0) close(clockFd_);
    clockFd_ = -1;
    localTime_.reset();
}

void TSystemEvents::WatchClock() {
    clockFd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (clockFd_ < 0) return;
    if (!ArmClockTimer(clockFd_)) {
        close(clockFd_);
        clockFd_ = -1;
        return;
    }
    clockNotifier_ = std::make_unique<QSocketNotifier>(clockFd_, QSocketNotifier::Read);
    QObject::connect(clockNotifier_.get(), &QSocketNotifier::activated, [this] {
        std::uint64_t expirations = 0;
        if (read(clockFd_, &expirations, sizeof expirations) < 0 && errno != ECANCELED) return;
        ArmClockTimer(clockFd_);  // for the next change
        ClockChanged();
    });
}

void TSystemEvents::WatchLocalTime() {
    localTime_ = std::make_unique<QFileSystemWatcher>();
    localTime_->addPath(QString::fromLatin1(kLocalTime));
    QObject::connect(localTime_.get(), &QFileSystemWatcher::fileChanged, [this] {
        // Replacing the file drops the watch on it: watch the new one.
        if (!localTime_->files().contains(QString::fromLatin1(kLocalTime)))
            localTime_->addPath(QString::fromLatin1(kLocalTime));
        ClockChanged();
    });
}

void TSystemEvents::ClockChanged() {
    if (OnClockChanged) OnClockChanged();
}
