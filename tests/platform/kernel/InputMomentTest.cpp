// The moment of the input being handled: which window-system stamps name one on this
// machine's monotonic clock, and the scope that holds it to the dispatch of that input.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "platform/core/kernel/InputMoment.h"
#include "platform/core/rtl/Clock.h"

namespace {

// 2^32 ms is about 49.7 days, so the 58 days of uptime below put the clock one wrap past the
// stamps' zero.
constexpr std::int64_t kWrap = std::int64_t{1} << 32;  // the X server's milliseconds start again here

// One stamp to judge; momentNs empty means the stamp must name no moment.
struct StampCase {
    const char* what;
    std::int64_t nowNs;  // the system's monotonic clock
    // 64 bits wide, so a row can give either the wrapped 32-bit stamp or the full count.
    std::uint64_t eventMs;
    std::optional<std::int64_t> momentNs;
};

}  // namespace

TEST(InputMoment, AStampCountsOnlyWhenItIsAtMostASecondOldOnThisMachinesClock) {
    // Up 58 days: the 32-bit stamps have wrapped once.
    const std::int64_t nowMs = 5'000'000'123, nowNs = nowMs * kMsNs + 456'789;
    // Reduces a millisecond count to the stamp an X server would send: nowMs 5,000,000,123 becomes
    // 705,032,827.
    const auto x = [](std::int64_t ms) { return static_cast<std::uint64_t>(ms % kWrap); };
    // A stamp counts only from 999 ms old up to now. A match lands half a millisecond into its
    // millisecond but never after nowNs. The last two rows do the sum across the wrap: stamp
    // kWrap-3 against now kWrap+2 is 5 ms old, and stamp 1 against now kWrap-1 is 2 ms ahead.
    const StampCase cases[] = {
        {"3 ms old: the middle of its millisecond", nowNs, x(nowMs - 3), (nowMs - 3) * kMsNs + 500'000},
        {"the same stamp in 64 bits", nowNs, static_cast<std::uint64_t>(nowMs - 3), (nowMs - 3) * kMsNs + 500'000},
        {"this millisecond, before its middle: now, never later", nowNs, x(nowMs), nowNs},
        {"this millisecond, past its middle", nowMs * kMsNs + 700'000, x(nowMs), nowMs * kMsNs + 500'000},
        {"999 ms old", nowNs, x(nowMs - 999), (nowMs - 999) * kMsNs + 500'000},
        {"a second old", nowNs, x(nowMs - 1000), std::nullopt},
        {"an hour old", nowNs, x(nowMs - 3'600'000), std::nullopt},
        {"1 ms ahead", nowNs, x(nowMs + 1), std::nullopt},
        {"a day ahead", nowNs, x(nowMs + 86'400'000), std::nullopt},
        {"a synthetic event's 0", nowNs, 0, std::nullopt},
        {"a clock started with the program", nowNs, 12'345, std::nullopt},
        {"5 ms old across the wrap", (kWrap + 2) * kMsNs + 10, kWrap - 3, (kWrap - 3) * kMsNs + 500'000},
        {"2 ms ahead across the wrap", (kWrap - 1) * kMsNs, 1, std::nullopt},
    };
    // The row's description labels any failing row.
    for (const StampCase& c : cases) EXPECT_EQ(StampedMomentNs(c.eventMs, c.nowNs), c.momentNs) << c.what;
}

// Scopes stack: each one shows its own value while it lives and shows the previous one again when
// destroyed, and a scope given nullopt hides the outer moment.
TEST(InputMoment, TheScopeHoldsTheMomentWhileItLivesAndANestedLoopsScopeHidesIt) {
    EXPECT_EQ(InputMomentNs(), std::nullopt) << "outside any input";
    {
        const TInputMomentScope click(40 * kMsNs);
        EXPECT_EQ(InputMomentNs(), 40 * kMsNs);
        {
            const TInputMomentScope nested(std::nullopt);
            EXPECT_EQ(InputMomentNs(), std::nullopt) << "a nested loop's events are not this input";
            // Declared after nested in the same block, so it is destroyed first; both are gone
            // before the check that follows the block.
            const TInputMomentScope inner(50 * kMsNs);
            EXPECT_EQ(InputMomentNs(), 50 * kMsNs) << "an input handled inside it has its own";
        }
        EXPECT_EQ(InputMomentNs(), 40 * kMsNs) << "the click's again once the nested loop ends";
    }
    EXPECT_EQ(InputMomentNs(), std::nullopt);
}

// The scope's destructor runs during unwinding, before the catch block starts.
TEST(InputMoment, AHandlersExceptionLeavesNoMomentBehind) {
    try {
        const TInputMomentScope click(40 * kMsNs);
        throw std::runtime_error("the handler failed");
    } catch (const std::runtime_error&) {
        EXPECT_EQ(InputMomentNs(), std::nullopt) << "what runs after the failed handler is not the input";
    }
}
