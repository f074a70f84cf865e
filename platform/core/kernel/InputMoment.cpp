/*
 * Keeps the current input moment in one global that each scope saves on entry and restores on
 * exit, and turns window-system stamps into such moments.
 */
#include "platform/core/kernel/InputMoment.h"

#include <algorithm>

#include "platform/core/rtl/Clock.h"

namespace {
std::optional<std::int64_t> gMoment;

constexpr std::uint32_t kOldestMs = 1000;
}  // namespace

std::optional<std::int64_t> InputMomentNs() { return gMoment; }

std::optional<std::int64_t> StampedMomentNs(std::uint64_t eventMs, std::int64_t systemNowNs) {
    const std::int64_t nowMs = systemNowNs / kMsNs;
    // The age is taken in 32 bits, so it stays right across the stamp's wrap and a stamp from
    // ahead becomes a huge age; nowMs 5000 and eventMs 4998 give age 2 and a moment of 4998.5 ms.
    const auto ageMs = static_cast<std::uint32_t>(static_cast<std::uint64_t>(nowMs) - eventMs);
    if (ageMs >= kOldestMs) return std::nullopt;
    return std::min((nowMs - ageMs) * kMsNs + kMsNs / 2, systemNowNs);
}

TInputMomentScope::TInputMomentScope(std::optional<std::int64_t> momentNs) : outer_(gMoment) { gMoment = momentNs; }

TInputMomentScope::~TInputMomentScope() { gMoment = outer_; }
