#pragma once
#include <cstdint>

#include "platform/core/widgetset/ComponentPeer.h"

// The native single-shot alarm the timer schedules itself with.
class ITimerPeer : public IComponentPeer {
public:
    // At dueNs on the system's monotonic clock (a moment past goes off at once); replaces
    // any pending alarm.
    virtual void ScheduleAt(std::int64_t dueNs) = 0;
    virtual void Cancel() = 0;
};
