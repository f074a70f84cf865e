#pragma once
#include <cstdint>

#include "platform/core/widgetset/ComponentPeer.h"

// The native single-shot alarm the timer schedules itself with.
class ITimerPeer : public IComponentPeer {
public:
    // At dueNs on the system's monotonic clock (a moment past goes off at once); replaces
    // any pending alarm. An exact alarm does not go off later than the machine can help: it
    // may keep the thread busy for the last moments before dueNs instead of sleeping.
    virtual void ScheduleAt(std::int64_t dueNs, bool exact) = 0;
    virtual void Cancel() = 0;
};
