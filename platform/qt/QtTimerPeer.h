#pragma once
#include <QTimer>

#include "platform/core/stdctrls/Timer.h"

class QtTimerPeer : public ITimerPeer {
public:
    explicit QtTimerPeer(TTimer& timer);
    void Schedule(std::int64_t delayMs) override;
    void Cancel() override;

private:
    QTimer qtimer_;
};
