#include "platform/qt/QtTimerPeer.h"

#include <climits>

QtTimerPeer::QtTimerPeer(TTimer& timer) {
    qtimer_.setSingleShot(true);
    qtimer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&qtimer_, &QTimer::timeout, [&timer] { timer.AlarmFromPeer(); });
}

void QtTimerPeer::Schedule(std::int64_t delayMs) {
    // Qt takes an int; a longer wait is slept in pieces and the timer checks the clock.
    qtimer_.start(static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(delayMs, 0), INT_MAX)));
}

void QtTimerPeer::Cancel() { qtimer_.stop(); }
