/*
 * Checks how TTimer places its steps, first against a hand-driven clock and then against real
 * time. The fixture installs FakeClock through SetClockSource before each test and removes it
 * afterwards. Tests move clock.now and call AlarmFromPeer to stand for a wake-up, then read the
 * step count from OnTimer and the next due time. The last two tests use real time and spin
 * WidgetSet()->RunNested until their predicate holds or a QTimer single-shot gives up.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <vector>

#include "platform/core/kernel/Application.h"
#include "platform/core/stdctrls/Timer.h"
#include "platform/core/widgetset/WidgetSet.h"
#include "platform/core/rtl/Clock.h"

namespace {

class FakeClock : public TClockSource {
public:
    std::int64_t now = 1'000'000;
    std::int64_t MonotonicMs() const override { return now; }
};

class TimerSteps : public ::testing::Test {
protected:
    void SetUp() override { SetClockSource(&clock); }
    void TearDown() override { SetClockSource(nullptr); }
    FakeClock clock;
    TTimer timer{nullptr};
};

}  // namespace

TEST_F(TimerSteps, StepsStayOnWholeMultiplesOfTheIntervalWhateverTheWakeUpDelay) {
    int steps = 0;
    timer.OnTimer = TNotifyEvent([&](TObject*) { ++steps; });
    // Disabling and re-enabling after the interval is set makes the period count from start, so
    // every due time is start plus a whole number of intervals.
    timer.SetEnabled(false);
    timer.SetInterval(54000);
    const std::int64_t start = clock.now;
    timer.SetEnabled(true);
    for (int k = 1; k <= 100; ++k) {
        // Lateness is (k % 7) * 13 ms, from 0 to 78. At k = 3 now is start + 162000 + 39, yet the
        // next due time stays start + 216000, so no delay carries into later steps.
        clock.now = start + k * 54000LL + (k % 7) * 13;  // each wake-up comes a little late
        timer.AlarmFromPeer();
        ASSERT_EQ(steps, k);
        ASSERT_EQ(timer.NextDueMs(), start + (k + 1) * 54000LL) << "step " << k;
    }
}

// No SetEnabled call is made, yet a step is expected at exactly +100; at +99 there is none.
TEST_F(TimerSteps, AnEarlyWakeUpDoesNotStep) {
    int steps = 0;
    timer.OnTimer = TNotifyEvent([&](TObject*) { ++steps; });
    timer.SetInterval(100);
    clock.now += 99;
    timer.AlarmFromPeer();
    EXPECT_EQ(steps, 0);
    clock.now += 1;
    timer.AlarmFromPeer();
    EXPECT_EQ(steps, 1);
}

TEST_F(TimerSteps, EnablingStartsAFreshPeriodAndIntervalZeroNeverFires) {
    int steps = 0;
    timer.OnTimer = TNotifyEvent([&](TObject*) { ++steps; });
    timer.SetInterval(1000);
    clock.now += 700;
    timer.SetEnabled(false);
    // Re-enabling 700 ms into the period moves the due time to now + 1000 instead of keeping the
    // old mark.
    timer.SetEnabled(true);
    EXPECT_EQ(timer.NextDueMs(), clock.now + 1000);
    timer.SetInterval(0);
    clock.now += 5000;
    timer.AlarmFromPeer();
    EXPECT_EQ(steps, 0);
}

TEST_F(TimerSteps, AHandlerThatStopsTheTimerGetsNoFurtherSteps) {
    int steps = 0;
    timer.SetInterval(10);
    timer.OnTimer = TNotifyEvent([&](TObject*) {
        ++steps;
        timer.SetEnabled(false);
    });
    clock.now += 10;
    timer.AlarmFromPeer();
    clock.now += 10;
    // The handler's own disable holds, so this alarm 10 ms later gives no step.
    timer.AlarmFromPeer();
    EXPECT_EQ(steps, 1);
}

TEST_F(TimerSteps, ARealTimerStepsThroughTheEventLoop) {
    SetClockSource(nullptr);
    int steps = 0;
    timer.SetInterval(5);
    timer.OnTimer = TNotifyEvent([&](TObject*) {
        if (++steps == 3) timer.SetEnabled(false);
    });
    timer.SetEnabled(true);
    bool gaveUp = false;
    QTimer::singleShot(10000, [&] { gaveUp = true; });
    // The 10 s single-shot only ends a stalled run; the step count then tells the two endings
    // apart.
    WidgetSet()->RunNested([&] { return steps >= 3 || gaveUp; });
    EXPECT_EQ(steps, 3);
}

// A poll() time-out may end 0.1% of its wait late (1.5 ms after 1.5 s), and waking an idle
// processor takes a fraction of a millisecond more; an aimed step may be late by neither.
// A busy machine may wake any one step late, so the lateness that counts is the least.
TEST_F(TimerSteps, AnAimedStepComesOnItsMomentAfterALongWait) {
    SetClockSource(nullptr);
    constexpr std::size_t kSteps = 4;
    std::vector<double> lateMs;
    std::int64_t aimed = 0;
    const auto aim = [&] {
        // The aim is 1.5 s plus 123,456 ns ahead, and NextDueNs must report that exact nanosecond
        // value.
        aimed = MonotonicNs() + 1'500'000'000 + 123'456;
        timer.AimNextAt(aimed);
        EXPECT_EQ(timer.NextDueNs(), aimed);
    };
    timer.SetInterval(60'000);
    timer.OnTimer = TNotifyEvent([&](TObject*) {
        lateMs.push_back(static_cast<double>(MonotonicNs() - aimed) / 1e6);
        if (lateMs.size() < kSteps) aim();
    });
    timer.SetEnabled(true);
    aim();
    bool gaveUp = false;
    QObject limit;  // the limit goes with this test
    // With limit as context, Qt drops the single-shot when limit is destroyed at the end of the
    // test, so it cannot write gaveUp after that.
    QTimer::singleShot(60'000, &limit, [&] { gaveUp = true; });
    WidgetSet()->RunNested([&] { return lateMs.size() >= kSteps || gaveUp; });
    timer.SetEnabled(false);
    ASSERT_EQ(lateMs.size(), kSteps);
    for (double late : lateMs) EXPECT_GE(late, 0.0) << "never early";
    EXPECT_LE(*std::min_element(lateMs.begin(), lateMs.end()), 0.1)
        << "late by " << lateMs[0] << ", " << lateMs[1] << ", " << lateMs[2] << ", " << lateMs[3] << " ms";
}
