/*
 * Forwards a timer's scheduling to a deadline alarm that calls the timer back when due.
 */
#include "platform/qt/QtTimerPeer.h"

QtTimerPeer::QtTimerPeer(TTimer& timer) : alarm_([&timer] { timer.AlarmFromPeer(); }) {}

void QtTimerPeer::ScheduleAt(std::int64_t dueNs, bool exact) { alarm_.Arm(dueNs, exact); }

void QtTimerPeer::Cancel() { alarm_.Disarm(); }
