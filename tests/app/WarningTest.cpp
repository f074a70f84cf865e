// The warnings before the request: when they come, the desktop notification against a
// notification service stand-in on a private session bus, and its buttons.
#include <QDBusArgument>
#include <memory>

#include "tests/app/ProgramFixture.h"
#include "tests/platform/os/TestBus.h"
#include "tests/support/PumpUntil.h"

namespace {

const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");

// Drives the program's main form; only the tests that need one start a notification service, on a
// private session bus of their own.
class Warnings : public ProgramFixture {
protected:
    // Item 1 of RadioGroup2 is the delay mode; Edit3 is set to 0 and Edit4 to the minutes, and the
    // OK button starts the countdown.
    void StartDelay(const std::string& minutes) {
        form->RadioGroup2->SetItemIndex(1);
        form->Edit3->SetText("0");
        form->Edit4->SetText(minutes);
        form->OkBtnClick(form->OkBtn);
    }
    // The moment of the next warning, on the countdown's clock, or -1 when none is armed.
    std::int64_t NextWarning() const {
        // NextDueMs is on the fixture's fake monotonic clock, the same clock the tests move.
        return form->WarningTimer()->Enabled() ? form->WarningTimer()->NextDueMs() : -1;
    }
    void FireWarning() {
        // Moves the fake clock straight to the warning's due moment and delivers the alarm as the
        // timer's peer would, so no real time passes.
        clock.monotonic = form->WarningTimer()->NextDueMs();
        form->WarningTimer()->AlarmFromPeer();
    }
    // Lets the replies and signals on their way arrive.
    void Settle() {
        // The condition never holds, so this always pumps the full 300 ms; the result is not used.
        PumpUntil([] { return false; }, 300);
    }
    void StartNotificationService(const std::string& capabilities) {
        bus_ = std::make_unique<TTestBus>();
        env_.Set("DBUS_SESSION_BUS_ADDRESS", bus_->Address());
        daemon_ = std::make_unique<TMock>(TMock::NotificationDaemon(*bus_, capabilities));
    }
    // Per the notification spec each Notify carries the application name, the id to replace, the
    // icon, the summary, the body, the actions, the hints and the timeout, so the tests read
    // indices 0, 1, 3, 4, 5 and 6.
    std::vector<QVariantList> Notified() const { return daemon_->CallsOf(QStringLiteral("Notify")); }
    // Emits ActionInvoked with a notification id and an action key, as the service does when one
    // of its buttons is clicked.
    void Click(uint id, const char* key) const {
        daemon_->EmitSignal(kNotifications, QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                            {id, QString::fromLatin1(key)});
    }

    TScopedEnv env_;
    std::unique_ptr<TTestBus> bus_;
    std::unique_ptr<TMock> daemon_;
};

}  // namespace

TEST_F(Warnings, ComeOneMinuteBeforeAndFiveMinutesBeforeWhenTheCountdownIsLongerThanTen) {
    struct Case {
        const char* minutes;
        std::vector<std::int64_t> beforeEndMs;
    };
    for (const Case& c :
         {Case{"15", {300'000, 60'000}}, Case{"10", {60'000}}, Case{"1.5", {60'000}}, Case{"1", {}}, Case{"0.5", {}}}) {
        SCOPED_TRACE(c.minutes);
        form->BitBtn1Click(form->BitBtn2);
        const std::int64_t start = clock.monotonic;
        StartDelay(c.minutes);
        // For "1.5": 1.5 × 60 000 = 90 000 ms after the start, so its one warning falls 30 000 ms
        // after the start and is recorded as 60 000 before the end.
        const std::int64_t end = start + static_cast<std::int64_t>(std::stod(c.minutes) * 60'000);
        std::vector<std::int64_t> seen;
        // Fires each armed warning in turn, recording how far before the end it was due, until no
        // warning is armed any more.
        while (NextWarning() >= 0) {
            seen.push_back(end - NextWarning());
            FireWarning();
        }
        EXPECT_EQ(seen, c.beforeEndMs);
    }
}

TEST_F(Warnings, ANotificationWithTheEndingTheTimeLeftTheIconAndTwoButtons) {
    StartNotificationService("actions body");
    form->RadioGroup1->SetItemIndex(3);  // restart
    StartDelay("15");
    FireWarning();
    ASSERT_TRUE(PumpUntil([&] { return Notified().size() == 1; }));
    const QVariantList first = Notified()[0];
    EXPECT_EQ(first.value(0).toString(), "Sonvara");
    // A replaces id of 0 asks the service for a new notification.
    EXPECT_EQ(first.value(1).toUInt(), 0u) << "a new notification";
    EXPECT_EQ(first.value(3).toString(), "Sonvara: 5 minutes left");
    EXPECT_EQ(first.value(4).toString(), "Then it will restart the computer.");
    // Actions alternate key and label; "default" is the spec's key for clicking the notification
    // itself.
    EXPECT_EQ(first.value(5).toStringList(),
              (QStringList{"pause", "Pause", "extend", "+10 minutes", "now", "Restart now", "default", "Show"}));
    // The hints are an a{sv} map, which arrives as a QDBusArgument.
    const QVariantMap hints = qdbus_cast<QVariantMap>(first.value(6).value<QDBusArgument>());
    EXPECT_TRUE(hints.contains("image-data")) << "the program's icon goes with it";

    // The one-minute warning replaces the five-minute one.
    Settle();  // the reply with the id
    FireWarning();
    ASSERT_TRUE(PumpUntil([&] { return Notified().size() == 2; }));
    EXPECT_EQ(Notified()[1].value(1).toUInt(), 1u);
    EXPECT_EQ(Notified()[1].value(3).toString(), "Sonvara: 1 minute left");
}

TEST_F(Warnings, PauseFromTheNotificationIsPauseFromTheMenuAndNowTakesTheEndingAtOnce) {
    StartNotificationService("actions body");
    StartDelay("15");
    FireWarning();
    ASSERT_TRUE(PumpUntil([&] { return Notified().size() == 1; }));
    Settle();
    Click(2, "pause");  // another program's notification: not ours
    // Id 1 is the notification the program got back for its warning.
    Click(1, "pause");
    ASSERT_TRUE(PumpUntil([&] { return !form->Timer1->Enabled(); }));
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "Re&sume");
    EXPECT_EQ(form->TrayIcon1->Hint(), "Sonvara paused.");
    EXPECT_EQ(daemon_->CallsOf(QStringLiteral("CloseNotification")).size(), 1u) << "its buttons are stale now";
    // While paused, no warning is armed.
    EXPECT_EQ(NextWarning(), -1);

    form->OkBtnClick(form->OkBtn);  // Resume: the warnings are aimed at the new end
    // After the resume the next warning is armed again and fired at once.
    FireWarning();
    ASSERT_TRUE(PumpUntil([&] { return Notified().size() == 2; }));
    Settle();
    EXPECT_TRUE(session.requests.empty());
    Click(2, "now");
    ASSERT_TRUE(PumpUntil([&] { return !session.requests.empty(); }));
    EXPECT_EQ(session.requests, (std::vector<UINT>{1u}));
    // The request goes out with one beep, and the application is then terminated.
    EXPECT_EQ(beeper.beeps, 1);
    EXPECT_TRUE(app->Terminated());
}

TEST_F(Warnings, TenMinutesMoreFromTheNotificationMoveTheRequestAndTheWarningsComeAgain) {
    StartNotificationService("actions body");
    const std::int64_t start = clock.monotonic;
    StartDelay("15");
    FireWarning();  // five minutes left
    ASSERT_TRUE(PumpUntil([&] { return Notified().size() == 1; }));
    Settle();
    // The extend key adds ten minutes: the end moves from fifteen to twenty-five minutes after the
    // start.
    Click(1, "extend");
    // The tray hint tells when it will end once the extension is in place.
    ASSERT_TRUE(PumpUntil([&] { return form->TrayIcon1->Hint().find("until") != std::string::npos; }));
    EXPECT_EQ(NextWarning(), start + 25 * 60'000 - 5 * 60'000) << "five minutes before the new moment";
    EXPECT_EQ(daemon_->CallsOf(QStringLiteral("CloseNotification")).size(), 1u) << "it spoke of the old moment";
    // Steps the main timer the same way as FireWarning until the request goes out or the timer
    // stops.
    while (session.requests.empty() && form->Timer1->Enabled()) {
        clock.monotonic = form->Timer1->NextDueMs();
        form->Timer1->AlarmFromPeer();
    }
    EXPECT_EQ(clock.monotonic, start + 25 * 60'000) << "the request ten minutes later";
}

namespace {

class Blockers : public Warnings {
protected:
    void SetUp() override {
        Warnings::SetUp();
        StartNotificationService("actions body");
        env_.Set("DBUS_SYSTEM_BUS_ADDRESS", bus_->Address());
        logind_ = std::make_unique<TMock>(TMock::Logind(*bus_));
    }
    void AddLock(const char* who, const char* why, const char* mode = "block") const {
        logind_->CallMock(QStringLiteral("AddLock"), {QStringLiteral("shutdown"), QString::fromLatin1(who),
                                                      QString::fromLatin1(why), QString::fromLatin1(mode), 1000u, 77u});
    }
    void DropLock(const char* who) const { logind_->CallMock(QStringLiteral("DropLock"), {QString::fromLatin1(who)}); }
    // How many times the program has asked logind for its inhibitors.
    std::size_t Asked() const { return logind_->CallsOf(QStringLiteral("ListInhibitors")).size(); }
    // Starts a fifteen-minute countdown and waits for the tool tip to say who holds it back.
    void StartAndHearWhoBlocks(const std::string& named) {
        // The count taken before Start, so only the question that this start causes is waited for.
        const std::size_t before = Asked();
        StartDelay("15");
        ASSERT_TRUE(PumpUntil([&] { return Asked() > before; }));
        // With nobody named, the tip has no "held back by" part at all.
        const std::string hint = named.empty() ? "Sonvara process: 0%"
                                               : "Sonvara process: 0% (held back by " + named + ")";
        ASSERT_TRUE(PumpUntil([&] { return form->TrayIcon1->ToolTip() == hint; })) << form->TrayIcon1->ToolTip();
    }
    // Steps to the request; the refusal's box is answered and its text kept.
    void RefusedAtTheEnd() {
        // The request will be refused, so the program shows the box that names the blockers.
        session.answer = TExitResult{false, TOsError::AccessDenied, "The system refused: access denied", {}};
        AnswerNextMessageBox(IDOK);
        // Steps the main timer until the request goes out or the timer stops.
        while (session.requests.empty() && form->Timer1->Enabled()) {
            clock.monotonic = form->Timer1->NextDueMs();
            form->Timer1->AlarmFromPeer();
        }
        ASSERT_TRUE(PumpUntil([&] { return !boxTexts.empty(); }));
    }

    std::unique_ptr<TMock> logind_;
};

}  // namespace

TEST_F(Blockers, NoneOneAndThreeAreNamedInTheToolTipTheNoticeAtStartAndTheRefusal) {
    // The tool tip names them shorter where its room asks.
    struct Case {
        std::vector<std::pair<const char*, const char*>> locks;
        const char* named;  // in full, as the notifications and the refusal read; "" for nobody
        const char* inTip;  // in the tool tip's 63 characters
    };
    // Nobody, one blocker, three that fit when named without their reasons, and three whose names
    // are too long even so, which fall back to the first name and a count.
    for (const Case& c :
         {Case{{}, "", ""}, Case{{{"Backup", "copying files"}}, "Backup: copying files", "Backup: copying files"},
          Case{{{"Backup", "copying files"}, {"Updates", ""}, {"Burner", "writing a disc"}},
               "Backup: copying files, Updates, Burner: writing a disc",
               "Backup, Updates, Burner"},
          Case{{{"Backup Service", "copying"}, {"Package Updates", "installing"}, {"Disc Burner Tool", ""}},
               "Backup Service: copying, Package Updates: installing, Disc Burner Tool",
               "Backup Service and 2 more"}}) {
        SCOPED_TRACE(c.named);
        for (const auto& [who, why] : c.locks) AddLock(who, why);
        AddLock("Network", "saying goodbye", "delay");  // not a blocker
        // The calls, boxes and requests of the previous case are cleared, so each case is judged
        // alone.
        daemon_->ClearCalls();
        boxTexts.clear();
        session.requests.clear();
        const std::string named = c.named;
        StartAndHearWhoBlocks(c.inTip);
        if (named.empty()) {
            Settle();
            EXPECT_TRUE(Notified().empty()) << "nobody to name, nothing to notify";
        } else {
            ASSERT_TRUE(PumpUntil([&] { return Notified().size() == 1; }));
            EXPECT_EQ(Notified()[0].value(3).toString(), "Sonvara: held back now");
            EXPECT_EQ(Notified()[0].value(4).toString().toStdString(),
                      "Held back now by " + named +
                          ".\nIf still held back at the end, the system may refuse to power off the computer or "
                          "ask for a password.");
            EXPECT_EQ(Notified()[0].value(5).toStringList(), (QStringList{"default", "Show"})) << "no modal box";
        }
        // At the start no modal box is shown, whoever blocks.
        EXPECT_TRUE(boxTexts.empty());
        RefusedAtTheEnd();
        // The refusal box names the blockers in full, reasons included, between the program's
        // sentence and the system's own text.
        EXPECT_EQ(boxTexts.at(0), "Sonvara 1.21: Sonvara could not power off the computer.\n\n" +
                                      (named.empty() ? "" : "Held back by " + named + ".\n\n") +
                                      "The system refused: access denied");
        // The locks are dropped again, so the next case starts with none.
        for (const auto& [who, why] : c.locks) DropLock(who);
        DropLock("Network");
    }
}

TEST_F(Blockers, AreAskedAgainAsTheRequestGoesOutWithoutHoldingItUp) {
    StartAndHearWhoBlocks("");
    AddLock("Burner", "writing a disc");  // after the start, after any warning
    session.answer = TExitResult{false, TOsError::AccessDenied, "The system refused: access denied", {}};
    AnswerNextMessageBox(IDOK);
    const std::size_t before = Asked();
    // The loop stops on the request alone; the new lock has been added, but it has not been asked
    // about yet.
    while (session.requests.empty()) {
        clock.monotonic = form->Timer1->NextDueMs();
        form->Timer1->AlarmFromPeer();
    }
    EXPECT_EQ(Asked(), before) << "the request went out before the question was answered";
    ASSERT_TRUE(PumpUntil([&] { return !boxTexts.empty(); }));
    // The question asked while the request went out is answered later, and the refusal box still
    // names the lock added after the start.
    EXPECT_NE(boxTexts[0].find("Held back by Burner: writing a disc."), std::string::npos) << boxTexts[0];
}

TEST_F(Blockers, AreNamedInTheWarning) {
    AddLock("Backup", "copying files");
    StartAndHearWhoBlocks("Backup: copying files");
    ASSERT_TRUE(PumpUntil([&] { return Notified().size() == 1; }));  // the notice at Start
    Settle();                                                        // its id, which the warning replaces
    // Cleared so the warning is the first Notify counted.
    daemon_->ClearCalls();
    FireWarning();
    ASSERT_TRUE(PumpUntil([&] { return Notified().size() == 1; }));
    EXPECT_EQ(Notified()[0].value(3).toString(), "Sonvara: 5 minutes left");
    EXPECT_EQ(Notified()[0].value(4).toString(),
              "Then it will power off the computer.\nHeld back now by Backup: copying files.");
}

TEST_F(Warnings, ClosingTheNotificationChangesNothing) {
    StartNotificationService("actions body");
    StartDelay("15");
    FireWarning();
    ASSERT_TRUE(PumpUntil([&] { return Notified().size() == 1; }));
    Settle();
    // The service reports notification 1 as closed.
    daemon_->EmitSignal(kNotifications, QStringLiteral("NotificationClosed"), QStringLiteral("uu"), {1u, 2u});
    Click(1, "pause");  // a click after it closed belongs to no notification of ours
    Settle();
    // Closing the notification neither pauses nor stops the countdown.
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "&Pause");
    EXPECT_GE(NextWarning(), 0) << "the one-minute warning still comes";
}

TEST_F(Warnings, AServiceWithoutButtonsGetsTheWayToPauseInTheText) {
    // Without "actions" among the capabilities the service has no buttons.
    StartNotificationService("body");
    StartDelay("15");
    FireWarning();
    ASSERT_TRUE(PumpUntil([&] { return Notified().size() == 1; }));
    // No buttons are sent, and the body tells the way to pause instead.
    EXPECT_TRUE(Notified()[0].value(5).toStringList().isEmpty());
    EXPECT_EQ(Notified()[0].value(4).toString(),
              "Then it will power off the computer.\nRight-click the Sonvara icon to pause.");
}
