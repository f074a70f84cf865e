#pragma once
#include <cstdint>

#include "platform/core/widgetset/ComponentPeer.h"

// The native single-shot alarm the timer schedules itself with.
class ITimerPeer : public IComponentPeer {
public:
    virtual void Schedule(std::int64_t delayMs) = 0;  // replaces any pending alarm
    virtual void Cancel() = 0;
};
