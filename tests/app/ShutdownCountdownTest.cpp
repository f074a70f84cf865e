// The countdown without a window: a recording view, the clock stand-in and a recording
// session control. The window's own tests check how it shows; these check the rules the
// command line and the bus interface rely on (states, the moment, Extend).
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <ctime>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/InputMoment.h"
#include "platform/core/widgetset/WidgetSet.h"
#include "tests/app/CountdownFixture.h"
#include "tests/platform/os/TestBus.h"
#include "tests/support/PumpUntil.h"

namespace {

class Countdown : public CountdownFixture {
protected:
    void SetUp() override {
        CountdownFixture::SetUp();
        countdown->OnChanged = [this] { ++changes; };
    }
    // The moment of the request, counted on the monotonic clock.
    std::int64_t RequestAt() {
        Steps(1000);
        return session.requests.empty() ? -1 : clock.monotonic;
    }
    std::int64_t NextWarning() const {
        return countdown->WarningTimer()->Enabled() ? countdown->WarningTimer()->NextDueMs() : -1;
    }

    int changes = 0;
};

}  // namespace

TEST_F(Countdown, GoesThroughItsStatesAndTellsEachChange) {
    EXPECT_EQ(countdown->State(), TCountdownState::Idle);
    EXPECT_EQ(countdown->DeadlineEpochMs(), 0);
    const std::int64_t startedEpoch = clock.epoch;
    countdown->Command();
    EXPECT_EQ(countdown->State(), TCountdownState::Counting);
    EXPECT_EQ(countdown->DeadlineEpochMs(), startedEpoch + 600'000);
    EXPECT_EQ(countdown->RemainingMs(), 600'000);
    EXPECT_TRUE(view.hidden);
    EXPECT_FALSE(view.inputs);
    changes = 0;
    Steps(3);
    EXPECT_EQ(changes, 3) << "each step of the gauge is a change";
    EXPECT_EQ(countdown->Progress(), 3);
    EXPECT_EQ(countdown->RemainingMs(), 600'000 - 3 * 6'000);
    countdown->Command();
    EXPECT_EQ(countdown->State(), TCountdownState::Paused);
    EXPECT_EQ(countdown->DeadlineEpochMs(), 0);
    EXPECT_EQ(countdown->RemainingMs(), 0);
    EXPECT_EQ(view.caption, "Re&sume");
    countdown->Command();
    EXPECT_EQ(countdown->State(), TCountdownState::Counting);
    Steps(100);
    EXPECT_EQ(countdown->State(), TCountdownState::Requesting);
    EXPECT_EQ(session.requests, (std::vector<UINT>{1u}));
    EXPECT_TRUE(view.finished);
    countdown->Reset();
    EXPECT_EQ(countdown->State(), TCountdownState::Idle);
    EXPECT_EQ(countdown->Progress(), 0);
}

TEST_F(Countdown, ARefusedRequestGoesBackToIdle) {
    session.answer = TExitResult{false, TOsError::AccessDenied, "The system refused", {}};
    countdown->Command();
    Steps(100);
    EXPECT_EQ(countdown->State(), TCountdownState::Idle);
    // Said once who held it back is known (here: nobody, with no system bus to ask).
    ASSERT_TRUE(PumpUntil([&] { return !view.told.empty(); }));
    ASSERT_EQ(view.told.size(), 1u);
    EXPECT_NE(view.told[0].find("The system refused"), std::string::npos);
}

// The window shows the end after the request, once the system has answered or a moment
// later; whatever comes to the countdown meanwhile finds the end shown first.
TEST_F(Countdown, TheEndShowsOnceTheSystemAnswersOrAMomentLater) {
    enum class Then { Answer, Wait, Pause };
    for (const Then then : {Then::Answer, Then::Wait, Then::Pause}) {
        SCOPED_TRACE(static_cast<int>(then));
        countdown->Reset();
        session.requests.clear();
        session.holding = true;
        beeper.beeps = 0;
        view.finished = false;
        countdown->Command();
        Steps(100);
        ASSERT_EQ(session.requests.size(), 1u);
        EXPECT_EQ(view.progress, 99) << "not yet";
        EXPECT_EQ(beeper.beeps, 0);
        switch (then) {
            case Then::Answer:
                session.Release();
                EXPECT_TRUE(view.finished);
                break;
            case Then::Wait:
                ASSERT_TRUE(countdown->EndWaitTimer()->Enabled());
                clock.monotonic = countdown->EndWaitTimer()->NextDueMs();
                countdown->EndWaitTimer()->AlarmFromPeer();
                EXPECT_EQ(view.hint, "Sonvara: waiting for the system to answer.");
                EXPECT_FALSE(view.finished);
                break;
            case Then::Pause: countdown->Command(); break;
        }
        EXPECT_EQ(beeper.beeps, 1);
        if (then != Then::Pause) {
            EXPECT_EQ(view.progress, 100);
        }
        session.Release();
    }
}

TEST_F(Countdown, ExtendMovesTheRequestLaterAndTheGaugeGoesOnTowardsIt) {
    struct Case {
        int mode;
        int stepsFirst;
        std::int64_t minutes;
    };
    for (const Case& c : {Case{1, 0, 1}, Case{1, 40, 10}, Case{1, 99, 3}, Case{0, 50, 2}}) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.stepsFirst) + "/" + std::to_string(c.minutes));
        session.requests.clear();
        countdown->Reset();
        clock.local = {2026, 12, 6, 12, 6, 50, 0, 0};
        view.fields.mode = c.mode;  // ten minutes: a delay of 0:10, or 7:00 at 6:50
        const std::int64_t start = clock.monotonic;
        countdown->Command();
        Steps(c.stepsFirst);
        const int progress = countdown->Progress();
        ASSERT_TRUE(countdown->Extend(c.minutes));
        EXPECT_EQ(countdown->Progress(), progress) << "the gauge keeps its place";
        EXPECT_EQ(countdown->RemainingMs(), start + 600'000 + c.minutes * 60'000 - clock.monotonic);
        EXPECT_NE(view.hint.find("until "), std::string::npos) << view.hint;
        Steps(1);
        EXPECT_EQ(countdown->Progress(), progress + 1);
        EXPECT_EQ(RequestAt(), start + 600'000 + c.minutes * 60'000);
        EXPECT_EQ(countdown->Progress(), 100);
    }
}

TEST_F(Countdown, ExtendArmsTheWarningsAgainAndSaysUntilWhen) {
    clock.local = {2026, 12, 6, 12, 21, 58, 0, 0};
    view.fields.afterMinutes = "2";
    const std::int64_t start = clock.monotonic;
    countdown->Command();
    EXPECT_EQ(NextWarning(), start + 60'000) << "the one-minute warning";
    Steps(60);
    countdown->WarningTimer()->AlarmFromPeer();  // given
    EXPECT_EQ(NextWarning(), -1);
    clock.local.wMinute = 59;  // a minute on
    ASSERT_TRUE(countdown->Extend(10));
    EXPECT_EQ(NextWarning(), start + 120'000 + 600'000 - 300'000) << "five minutes before the new moment";
    EXPECT_EQ(view.hint, "Sonvara process: 60% (until 22:10)");
}

TEST_F(Countdown, ExtendOnlyWhileCounting) {
    EXPECT_FALSE(countdown->Extend(5)) << "idle";
    countdown->Command();
    EXPECT_FALSE(countdown->Extend(0));
    EXPECT_FALSE(countdown->Extend(-5));
    countdown->Command();
    EXPECT_FALSE(countdown->Extend(5)) << "paused";
}

// The press was handled 6 ms after the window system stamped it.
TEST_F(Countdown, ADelayCountsFromTheStampedPressAndAClockTimeStillEndsWhenTheClockSays) {
    const std::int64_t started = clock.monotonic, startedEpoch = clock.epoch;
    {
        const TInputMomentScope press((clock.monotonic - 6) * 1'000'000);
        countdown->Command();
    }
    EXPECT_EQ(countdown->DeadlineEpochMs(), startedEpoch + 600'000 - 6);
    EXPECT_EQ(countdown->RemainingMs(), 600'000 - 6);
    EXPECT_EQ(RequestAt(), started + 600'000 - 6);

    countdown->Reset();
    session.requests.clear();
    view.fields.mode = 0;  // at 6:01, a minute from the clock's 6:00:00
    view.fields.atHours = "6";
    view.fields.atMinutes = "1";
    const std::int64_t clockStarted = clock.monotonic;
    {
        const TInputMomentScope press((clock.monotonic - 6) * 1'000'000);
        countdown->Command();
    }
    EXPECT_EQ(RequestAt(), clockStarted + 60'000);
}

TEST_F(Countdown, TheSystemsOwnScheduleIsSaidAtStartAndTheUserDecidesWhetherToGoOn) {
    TScopedEnv env;
    env.Set("TZ", "UTC");
    tzset();
    TTestBus bus;
    env.Set("DBUS_SYSTEM_BUS_ADDRESS", bus.Address());
    const TMock logind = TMock::Logind(bus);
    // 22:00 on the stand-in clock's day, as `shutdown -P 22:00` sets it.
    const qulonglong at2200 = (clock.epoch / 1000 / 86400 * 86400 + 22 * 3600) * 1'000'000ULL;
    logind.CallMock(QStringLiteral("ScheduleShutdown"), {QStringLiteral("poweroff"), at2200});
    const std::string question =
        "The system will power off at 22:00 by its own schedule.\n\nGo on with this countdown as well? "
        "Sonvara does not cancel the system's schedule.";

    view.answer = IDNO;
    countdown->Command();
    EXPECT_EQ(countdown->State(), TCountdownState::Counting) << "the countdown does not wait for the bus";
    ASSERT_TRUE(PumpUntil([&] { return !view.told.empty(); }));
    EXPECT_EQ(view.told, (std::vector<std::string>{question}));
    EXPECT_EQ(countdown->State(), TCountdownState::Idle);
    EXPECT_FALSE(view.hidden) << "the window is back";

    view.answer = IDYES;
    countdown->Command();
    ASSERT_TRUE(PumpUntil([&] { return view.told.size() == 2; }));
    EXPECT_EQ(view.told[1], question);
    EXPECT_EQ(countdown->State(), TCountdownState::Counting);
    EXPECT_EQ(view.hint, "Sonvara process: 0% (the system will power off at 22:00)");
    Steps(3);
    EXPECT_EQ(view.hint, "Sonvara process: 3% (the system will power off at 22:00)");
    countdown->Command();  // Pause
    countdown->Command();  // Resume: the same schedule is not asked about again
    ASSERT_TRUE(PumpUntil([&] { return view.hint.find("the system will") != std::string::npos; }));
    EXPECT_EQ(view.told.size(), 2u);

    // Both in the tool tip's 63 characters, with a program holding the ending back too.
    logind.CallMock(QStringLiteral("AddLock"), {QStringLiteral("shutdown"), QStringLiteral("Backup"),
                                                QStringLiteral("copying files"), QStringLiteral("block"), 0u, 9u});
    countdown->Reset();
    countdown->Command();
    ASSERT_TRUE(PumpUntil([&] { return view.hint.find("held back") != std::string::npos; }));
    ASSERT_TRUE(PumpUntil([&] { return view.hint.find("system") != std::string::npos; }));
    EXPECT_EQ(view.hint, "Sonvara process: 0% (system: power off at 22:00; held back)");
    logind.CallMock(QStringLiteral("DropLock"), {QStringLiteral("Backup")});

    // A schedule cleared meanwhile is no longer named.
    logind.CallMock(QStringLiteral("ScheduleShutdown"), {QStringLiteral(""), qulonglong{0}});
    countdown->Reset();
    countdown->Command();
    PumpUntil([] { return false; }, 500);  // the answer on its way
    EXPECT_EQ(view.hint, "Sonvara process: 0%");
    EXPECT_EQ(view.told.size(), 2u);
    for (const QString& call : logind.AllCalls()) EXPECT_FALSE(call.startsWith("Cancel")) << call.toStdString();
}

namespace {

// The monotonic clock of the system, and a wall clock that stands still at a chosen moment
// of the day (to the nanosecond), so that a clock time can be a few seconds away.
class RealMonotonicClock : public TClockSource {
public:
    SYSTEMTIME local;
    std::int32_t nsPastMs = 0;
    std::int64_t MonotonicNs() const override { return SystemMonotonicNs(); }
    std::int64_t MonotonicMs() const override { return SystemMonotonicNs() / 1'000'000; }
    SYSTEMTIME LocalTime() const override { return local; }
    SYSTEMTIME LocalTimeFine(std::int32_t* ns) const override {
        *ns = nsPastMs;
        return local;
    }
};

}  // namespace

// The timer's steps are whole milliseconds and the kernel may let a poll() time-out run 0.1%
// late; the last step must still be aimed at the moment to the nanosecond, and the request
// leave as soon as the step wakes, before the window shows the end. A busy machine may wake
// any one step late, so the lateness that counts is the least of a few countdowns'.
TEST_F(Countdown, OnARealClockTheRequestLeavesOnTheMomentAskedForAndBeforeTheWindowShowsTheEnd) {
    static RealMonotonicClock real;  // outlives the fixture, which restores the system's
    SetClockSource(&real);
    view.fields.mode = 0;  // at 12:07
    view.fields.atHours = "12";
    view.fields.atMinutes = "7";
    view.fields.kind = 2;
    std::int64_t wokeNs = 0, aimedNs = 0;
    steps->OnTimer = TNotifyEvent([&](TObject*) {
        wokeNs = SystemMonotonicNs();
        countdown->Step();
    });
    countdown->OnChanged = [&] {
        if (countdown->Progress() == 99) aimedNs = steps->NextDueNs();
    };
    std::vector<double> lateMs;
    // Lengths whose steps do not divide them, short and long last steps.
    for (const int msBeforeTheMinute : {437, 1349, 2783}) {
        SCOPED_TRACE(msBeforeTheMinute);
        session.requests.clear();
        session.requestedNs.clear();
        countdown->Reset();
        view.fullAtNs = 0;
        aimedNs = 0;
        const int ms = 60'000 - msBeforeTheMinute;
        real.local = {
            2026, 12, 0, 13, 12, 6, static_cast<std::uint16_t>(ms / 1000), static_cast<std::uint16_t>(ms % 1000)};
        // The clock's nanoseconds count too: the moment is not a millisecond late for them.
        real.nsPastMs = 900'000;
        const std::int64_t length = std::int64_t{msBeforeTheMinute} * 1'000'000 - real.nsPastMs;
        const std::int64_t earliest = SystemMonotonicNs() + length;
        countdown->Command();
        const std::int64_t latest = SystemMonotonicNs() + length;  // the press was in between
        ASSERT_EQ(countdown->State(), TCountdownState::Counting);
        bool gaveUp = false;
        QObject limit;  // the limit goes with this turn of the loop
        QTimer::singleShot(msBeforeTheMinute + 10'000, &limit, [&] { gaveUp = true; });
        WidgetSet()->RunNested([&] { return !session.requests.empty() || gaveUp; });
        ASSERT_EQ(session.requestedNs.size(), 1u) << "no request";
        if (aimedNs) {  // else step 99 woke so late that the last one was taken with it
            EXPECT_GE(aimedNs, earliest) << "the last step aimed at the moment, not a millisecond before";
            EXPECT_LE(aimedNs, latest);
        }
        EXPECT_GE(session.requestedNs[0], earliest) << "never before the moment";
        EXPECT_LE(session.requestedNs[0] - wokeNs, 1'000'000) << "the request as soon as the last step woke";
        EXPECT_LE(session.requestedNs[0], view.fullAtNs) << "the request first, then the gauge";
        EXPECT_EQ(countdown->Progress(), 100);
        lateMs.push_back(static_cast<double>(session.requestedNs[0] - earliest) / 1e6);
    }
    EXPECT_LE(*std::min_element(lateMs.begin(), lateMs.end()), 1.0)
        << "late by " << lateMs[0] << ", " << lateMs[1] << ", " << lateMs[2] << " ms";
}
