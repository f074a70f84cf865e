#include "platform/qt/QtTimerPeer.h"

QtTimerPeer::QtTimerPeer(TTimer& timer) : alarm_([&timer] { timer.AlarmFromPeer(); }) {}

void QtTimerPeer::ScheduleAt(std::int64_t dueNs) { alarm_.Arm(dueNs); }

void QtTimerPeer::Cancel() { alarm_.Disarm(); }
