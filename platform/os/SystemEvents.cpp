#include "platform/os/SystemEvents.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include "platform/os/Bus.h"
#include "platform/os/BusSignal.h"

namespace {

// Armed a century ahead on the real-time clock with TFD_TIMER_CANCEL_ON_SET: it does not
// fire, but a read fails with ECANCELED once the clock has been set.
bool ArmClockTimer(int fd) {
    itimerspec alarm{};
    alarm.it_value.tv_sec = time(nullptr) + 100LL * 365 * 24 * 3600;
    return timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &alarm, nullptr) == 0;
}

}  // namespace

TSystemEvents::TSystemEvents(std::string localTimePath) : localTimePath_(std::move(localTimePath)) {}

TSystemEvents::~TSystemEvents() { Stop(); }

void TSystemEvents::Watch() {
    Stop();
    bus_ = std::make_shared<TBusConnection>(TBusKind::System);
    // Listens once the connection stands; nothing waits for it.
    bus_->WhenSettled([this, bus = std::weak_ptr<TBusConnection>(bus_)] {
        const std::shared_ptr<TBusConnection> connection = bus.lock();
        if (!connection || connection != bus_ || !connection->State().ok) return;
        sleep_ = std::make_unique<TBusSignal>(connection->Connection(), QStringLiteral("org.freedesktop.login1"),
                                              QStringLiteral("/org/freedesktop/login1"),
                                              QStringLiteral("org.freedesktop.login1.Manager"),
                                              QStringLiteral("PrepareForSleep"), [this](const QVariantList& args) {
                                                  if (!args.value(0).toBool() && OnResume)
                                                      OnResume();  // false: the machine is awake again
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

std::string TSystemEvents::LocalTimeIdentity() const {
    // The link's own target and what it leads to: replacing the link (ln -sf, a rename over
    // it) changes the first, rewriting the zone file the second.
    char target[4096];
    const ssize_t length = readlink(localTimePath_.c_str(), target, sizeof target);
    struct stat st {};
    const bool found = stat(localTimePath_.c_str(), &st) == 0;
    return (length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string()) + "|" +
           (found ? std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) +
                        ":" + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec)
                  : std::string("none"));
}

void TSystemEvents::WatchLocalTime() {
    // The file is watched through its link, and the folder for the link itself being
    // replaced, which nothing else announces.
    localTime_ = std::make_unique<QFileSystemWatcher>();
    const QString file = QString::fromStdString(localTimePath_);
    localTime_->addPath(file);
    localTime_->addPath(QFileInfo(file).absolutePath());
    localTimeIdentity_ = LocalTimeIdentity();
    const auto changed = [this, file] {
        if (!localTime_->files().contains(file)) localTime_->addPath(file);  // a replaced file drops its watch
        const std::string identity = LocalTimeIdentity();
        if (identity == localTimeIdentity_) return;  // another file of the folder
        localTimeIdentity_ = identity;
        ClockChanged();
    };
    QObject::connect(localTime_.get(), &QFileSystemWatcher::fileChanged, changed);
    QObject::connect(localTime_.get(), &QFileSystemWatcher::directoryChanged, changed);
}

void TSystemEvents::ClockChanged() {
    if (OnClockChanged) OnClockChanged();
}
