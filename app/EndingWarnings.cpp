#include "app/EndingWarnings.h"

#include <algorithm>

#include "platform/core/rtl/Clock.h"
#include "platform/core/stdctrls/Timer.h"

namespace {
constexpr std::int64_t kMinute = 60'000;
}

TEndingWarnings::TEndingWarnings(TComponent* owner) : timer_(new TTimer(owner)) {
    timer_->SetEnabled(false);
    timer_->OnTimer = TNotifyEvent([this](TObject* sender) { Fire(sender); });
}

void TEndingWarnings::Aim(std::int64_t endMs, std::int64_t lengthMs) {
    endMs_ = endMs;
    lengthMs_ = lengthMs;
    Arm();
}

void TEndingWarnings::Stop() {
    armed_ = 0;
    timer_->SetEnabled(false);
}

void TEndingWarnings::Arm() {
    Stop();
    const std::int64_t now = MonotonicMs();
    for (const int minutes : {5, 1}) {
        const bool given = minutes == 5 ? lengthMs_ > 10 * kMinute : lengthMs_ > kMinute;
        const std::int64_t due = endMs_ - minutes * kMinute;
        if (!given || due <= now) continue;
        armed_ = minutes;
        // A wait beyond the timer's range is taken in pieces: Fire arms again until due.
        timer_->SetInterval(static_cast<std::uint32_t>(std::min<std::int64_t>(due - now, 0xFFFFFFFFLL)));
        timer_->SetEnabled(true);
        return;
    }
}

void TEndingWarnings::Fire(TObject*) {
    const int minutes = armed_;
    const bool due = minutes != 0 && MonotonicMs() >= endMs_ - minutes * kMinute;
    Arm();  // the next one, or this one again when it is not due yet
    if (due && OnWarning) OnWarning(minutes);
}
