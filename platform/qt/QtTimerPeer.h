/*
 * The Qt timer peer, which owns a deadline alarm bound to one timer.
 */
#pragma once
#include "platform/core/stdctrls/Timer.h"
#include "platform/qt/QtDeadlineAlarm.h"

class QtTimerPeer : public ITimerPeer {
public:
    explicit QtTimerPeer(TTimer& timer);
    void ScheduleAt(std::int64_t dueNs, bool exact) override;
    void Cancel() override;

private:
    QtDeadlineAlarm alarm_;
};
