// The moment of the input on the real Qt peers: a click's handler reads when the window
// system stamped the release or the key that made it, on the installed clock, and nothing
// is left of it outside that handling.
#include "tests/support/FormFixture.h"

#include <QMetaObject>
#include <optional>
#include <vector>

#include "platform/core/kernel/InputMoment.h"
#include "platform/core/rtl/Clock.h"
#include "platform/core/stdctrls/ButtonControl.h"
#include "platform/core/stdctrls/Panel.h"

namespace {

// The program's clock an hour ahead of the system's, as a stand-in may be.
class AheadClock : public TClockSource {
public:
    static constexpr std::int64_t kAheadNs = 3'600'000 * kMsNs;
    std::int64_t MonotonicNs() const override { return SystemMonotonicNs() + kAheadNs; }
    std::int64_t MonotonicMs() const override { return MonotonicNs() / kMsNs; }
};

using Moments = std::vector<std::optional<std::int64_t>>;

class InputMomentTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Panel = new TPanel(Form);
        Panel->SetParent(Form);
        Panel->SetBounds(10, 10, 100, 40);
        Box = new TButtonControl(Form);  // a native check box
        Box->SetParent(Form);
        Box->SetBounds(10, 60, 100, 24);
        Panel->OnMouseDown = TMouseEvent([this](TObject*, TMouseButton, TShiftState, int, int) { Note(); });
        Panel->OnKeyDown = TKeyEvent([this](TObject*, Word&, TShiftState) { Note(); });
        for (TControl* c : {static_cast<TControl*>(Panel), static_cast<TControl*>(Box)})
            c->OnClick = TNotifyEvent([this](TObject*) { Note(); });
        ShowForm();
    }
    void Note() { Seen.push_back(InputMomentNs()); }
    // A stamp msOld milliseconds old on the system's clock, as the X server stamps.
    static quint64 Stamp(int msOld) { return static_cast<quint64>(SystemMonotonicNs() / kMsNs - msOld); }
    // The moment a recent stamp names: the middle of its millisecond.
    static std::int64_t MomentOf(quint64 stamp) { return static_cast<std::int64_t>(stamp) * kMsNs + kMsNs / 2; }
    void ClickStamped(TControl* c, quint64 pressed, quint64 released) {
        SendMouse(c, QEvent::MouseButtonPress, 5, 5, Qt::NoModifier, pressed);
        SendMouse(c, QEvent::MouseButtonRelease, 5, 5, Qt::NoModifier, released);
    }

    TPanel* Panel = nullptr;
    TButtonControl* Box = nullptr;
    Moments Seen;
};

}  // namespace

TEST_F(InputMomentTest, AMouseClicksHandlerReadsTheReleasesStampAndNothingIsLeftAfter) {
    const quint64 released = Stamp(3);
    ClickStamped(Panel, released - 80, released);
    EXPECT_EQ(Seen, (Moments{std::nullopt, MomentOf(released)})) << "the press clicks nothing; the release does";
    EXPECT_EQ(InputMomentNs(), std::nullopt);

    Seen.clear();
    const quint64 boxReleased = Stamp(3);
    ClickStamped(Box, boxReleased - 80, boxReleased);
    EXPECT_EQ(Seen, Moments{MomentOf(boxReleased)}) << "the native button clicks in Qt's own handling";
    EXPECT_EQ(InputMomentNs(), std::nullopt);
}

TEST_F(InputMomentTest, AKeysHandlerReadsTheKeysStamp) {
    const quint64 enter = Stamp(2);
    SendKey(WidgetOf(Panel), Qt::Key_Return, "\r", Qt::NoModifier, enter);
    EXPECT_EQ(Seen, Moments{MomentOf(enter)}) << "as a button's Enter clicks it";
    Seen.clear();
    const quint64 space = Stamp(2);
    SendKey(WidgetOf(Box), Qt::Key_Space, " ", Qt::NoModifier, space);
    EXPECT_EQ(Seen, Moments{MomentOf(space)}) << "the check box clicks on the space bar's release";
    EXPECT_EQ(InputMomentNs(), std::nullopt);
}

TEST_F(InputMomentTest, AStampOnAnotherClockGivesNoMoment) {
    for (const quint64 stamp : {quint64{0}, Stamp(2000), Stamp(-50)}) {
        Seen.clear();
        ClickStamped(Panel, stamp, stamp);
        EXPECT_EQ(Seen, (Moments{std::nullopt, std::nullopt})) << stamp;
    }
}

TEST_F(InputMomentTest, WhatANestedLoopInTheHandlerRunsIsNotTheClick) {
    Moments inLoop;
    Panel->OnClick = TNotifyEvent([&](TObject*) {
        QMetaObject::invokeMethod(
            qApp, [&] { inLoop.push_back(InputMomentNs()); }, Qt::QueuedConnection);
        Application->ProcessMessages();
        Note();
    });
    const quint64 released = Stamp(3);
    ClickStamped(Panel, released, released);
    EXPECT_EQ(inLoop, Moments{std::nullopt}) << "a call that came meanwhile, as from the bus";
    EXPECT_EQ(Seen, (Moments{std::nullopt, MomentOf(released)})) << "the handler's own moment after the loop";
}

TEST_F(InputMomentTest, UnderAStandInClockTheMomentIsOnItsTerms) {
    static AheadClock ahead;  // outlives the fixture's windows and timers
    SetClockSource(&ahead);
    const quint64 released = Stamp(3);
    ClickStamped(Panel, released, released);
    SetClockSource(nullptr);
    ASSERT_EQ(Seen.size(), 2u);
    ASSERT_TRUE(Seen[1].has_value());
    // Exact but for the time between reading the two clocks, by which it is later.
    EXPECT_GE(*Seen[1], MomentOf(released) + AheadClock::kAheadNs);
    EXPECT_LT(*Seen[1], MomentOf(released) + AheadClock::kAheadNs + kMsNs);
}
