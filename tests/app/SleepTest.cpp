// The moment asked for is a moment of real time: after a sleep, and in clock mode after a
// change of the clock or the time zone, the remaining steps are aimed at it again. The
// sleep and the change are told by stand-ins for logind and timedated on a private bus.
#include <memory>
#include <optional>

#include "platform/core/kernel/InputMoment.h"
#include "tests/app/ProgramFixture.h"
#include "tests/platform/os/TestBus.h"
#include "tests/support/PumpUntil.h"

namespace {

class RealTime : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        bus_ = std::make_unique<TTestBus>();
        env_.Set("DBUS_SYSTEM_BUS_ADDRESS", bus_->Address());
        logind_ = std::make_unique<TMock>(TMock::Logind(*bus_));
        timedated_ = std::make_unique<TMock>(TMock::Timedated(*bus_));
    }
    // Time passes awake: both clocks go on.
    void Awake(std::int64_t ms) {
        clock.monotonic += ms;
        clock.boot += ms;
        AddToLocalTime(ms);
    }
    void AddToLocalTime(std::int64_t ms) {
        std::int64_t t = ((clock.local.wHour * 60 + clock.local.wMinute) * 60 + clock.local.wSecond) * 1000 +
                         clock.local.wMilliseconds + ms;
        clock.local.wMilliseconds = static_cast<std::uint16_t>(t % 1000);
        clock.local.wSecond = static_cast<std::uint16_t>(t / 1000 % 60);
        clock.local.wMinute = static_cast<std::uint16_t>(t / 60000 % 60);
        clock.local.wHour = static_cast<std::uint16_t>(t / 3600000 % 24);
    }
    // The step timer's next steps, as they come, until the request or n steps.
    void StepOn(int n) {
        for (int i = 0; i < n && session.requests.empty(); ++i) {
            Awake(form->Timer1->NextDueMs() - clock.monotonic);
            form->Timer1->AlarmFromPeer();
        }
    }
    void Sleep(std::int64_t ms) {
        clock.boot += ms;  // the monotonic clock stands still
        AddToLocalTime(ms);
        logind_->EmitSignal(QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                            QStringLiteral("b"), {true});
        logind_->EmitSignal(QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"),
                            QStringLiteral("b"), {false});
    }
    void ChangeTimeZone() const {
        timedated_->Call(QStringLiteral("/org/freedesktop/timedate1"), QStringLiteral("org.freedesktop.timedate1"),
                         QStringLiteral("SetTimezone"), {QStringLiteral("Europe/Helsinki"), false});
    }
    // pressedNs: when the window system stamped the press of Start, if it did.
    void StartDelay(const std::string& minutes, std::optional<std::int64_t> pressedNs = std::nullopt) {
        form->RadioGroup2->SetItemIndex(1);
        form->Edit3->SetText("0");
        form->Edit4->SetText(minutes);
        const TInputMomentScope press(pressedNs);
        form->OkBtnClick(form->OkBtn);
        Listen();
    }
    // The countdown listens once its connection to the system bus stands.
    void Listen() {
        ASSERT_TRUE(PumpUntil([&] { return form->Countdown().SystemEvents().Listening(); }));
    }

    TScopedEnv env_;
    std::unique_ptr<TTestBus> bus_;
    std::unique_ptr<TMock> logind_;
    std::unique_ptr<TMock> timedated_;
};

}  // namespace

TEST_F(RealTime, AfterASleepTheRemainingStepsAreAimedAtTheSpanFromStartCountedWithTheTimeAsleep) {
    const std::int64_t asked = clock.boot + 600'000;  // ten minutes from Start, asleep or not
    StartDelay("10");
    StepOn(30);
    ASSERT_EQ(form->StepCountValue(), 30);
    const std::int64_t intervalBefore = form->Timer1->Interval();
    Sleep(120'000);
    ASSERT_TRUE(PumpUntil([&] { return form->Timer1->Interval() != intervalBefore; }));
    EXPECT_EQ(form->Timer1->Interval(), 300'000u / 70) << "five minutes left for 70 steps";
    EXPECT_EQ(form->CGauge1->Progress(), 30) << "the gauge goes on from where it is";
    StepOn(100);
    ASSERT_EQ(session.requests.size(), 1u);
    EXPECT_EQ(clock.boot, asked) << "the request falls on the moment asked for";
    EXPECT_EQ(form->StepCountValue(), 100);
}

TEST_F(RealTime, AfterASleepACountdownStartedByAStampedPressEndsTheSpanFromThePress) {
    const std::int64_t asked = clock.boot - 6 + 600'000;  // the press handled 6 ms after its stamp
    StartDelay("10", (clock.monotonic - 6) * 1'000'000);
    StepOn(30);
    const std::int64_t intervalBefore = form->Timer1->Interval();
    Sleep(120'000);
    ASSERT_TRUE(PumpUntil([&] { return form->Timer1->Interval() != intervalBefore; }));
    StepOn(100);
    ASSERT_EQ(session.requests.size(), 1u);
    EXPECT_EQ(clock.boot, asked);
}

TEST_F(RealTime, InClockModeAChangeOfTheClockOrTheTimeZoneReAimsAtTheWallClockTimeTyped) {
    clock.local = {2026, 12, 6, 12, 6, 50, 0, 0};
    form->OkBtnClick(form->OkBtn);  // 7:00 in clock mode: ten minutes
    Listen();
    ASSERT_EQ(form->Timer1->Interval(), 6000u);
    StepOn(10);
    AddToLocalTime(3 * 60'000);  // the zone moved the wall clock three minutes on: 6:54
    ChangeTimeZone();
    ASSERT_TRUE(PumpUntil([&] { return form->Timer1->Interval() != 6000u; }));
    EXPECT_EQ(form->Timer1->Interval(), 4000u) << "six minutes left for 90 steps";
    StepOn(100);
    ASSERT_EQ(session.requests.size(), 1u);
    EXPECT_EQ(clock.local.wHour, 7);
    EXPECT_EQ(clock.local.wMinute, 0);
    EXPECT_EQ(clock.local.wSecond, 0);
}

TEST_F(RealTime, InDelayModeAClockChangeChangesNothing) {
    StartDelay("10");
    StepOn(10);
    AddToLocalTime(3 * 60'000);
    ChangeTimeZone();
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(form->Timer1->Interval(), 6000u);
}

TEST_F(RealTime, WhenTheMomentPassedWhileAsleepNothingIsAskedTheCountdownPausesAndSaysSo) {
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        form->BitBtn1Click(form->BitBtn2);
        boxTexts.clear();
        if (mode == 0) {
            clock.local = {2026, 12, 6, 12, 6, 55, 0, 0};
            form->RadioGroup2->SetItemIndex(0);
            form->OkBtnClick(form->OkBtn);  // 7:00
            Listen();
        } else {
            StartDelay("5");
        }
        StepOn(20);
        AnswerNextMessageBox(IDOK);
        Sleep(3600'000);
        ASSERT_TRUE(PumpUntil([&] { return !boxTexts.empty(); }));
        EXPECT_TRUE(session.requests.empty());
        EXPECT_FALSE(form->Timer1->Enabled());
        EXPECT_EQ(form->OkBtn->GetButtonCaption(), "Re&sume");
        EXPECT_FALSE(!form->Visible() || (form->FormPeer() && form->FormPeer()->IsMinimized())) << "in view";
        EXPECT_NE(boxTexts[0].find("The time set passed while the computer was asleep, so Sonvara did not power "
                                   "off the computer."),
                  std::string::npos)
            << boxTexts[0];
    }
}
