// The asynchronous request and the questions asked at the start (may it, who holds it back,
// what the system has scheduled), against stand-ins for logind and a desktop session manager
// on a private bus, with a running event loop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

#include "platform/os/Bus.h"
#include "platform/os/ExitWindows.h"
#include "platform/os/Logind.h"
#include "platform/os/SessionManager.h"
#include "tests/platform/os/TestBus.h"

namespace {

const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/c3");

// Each test gets a private bus daemon that both the system and the session bus addresses point at,
// so the logind mock and any desktop session manager share it.
class ExitRequestTest : public ::testing::Test {
protected:
    // Runs once for the suite, before any test runs the event loop.
    static void SetUpTestSuite() { UseCoreApplication(); }
    void SetUp() override {
        bus_ = std::make_unique<TTestBus>();
        env_.Set("DBUS_SYSTEM_BUS_ADDRESS", bus_->Address());
        env_.Set("DBUS_SESSION_BUS_ADDRESS", bus_->Address());
        // Removed so that a session id from the surrounding environment cannot be picked.
        env_.Unset("XDG_SESSION_ID");
        logind_ = std::make_unique<TMock>(TMock::Logind(*bus_));
        // Each test starts with a 5 s call timeout; TearDown restores 25000 so that a shorter
        // value set by one test does not reach the next.
        SessionControl().SetTimeoutMs(5000);
    }
    void TearDown() override { SessionControl().SetTimeoutMs(25000); }

    // Adds session c3 and makes GetSessionByPID return its path, so this process appears to belong
    // to c3.
    void AddOwnSession() const {
        logind_->Call(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.DBus.Mock"),
                      QStringLiteral("AddSession"),
                      {QStringLiteral("c3"), QStringLiteral("seat0"), 1000u, QStringLiteral("tester"), true});
        logind_->AddMethod(kManager, QStringLiteral("GetSessionByPID"), QStringLiteral("u"), QStringLiteral("o"),
                           QStringLiteral("ret = dbus.ObjectPath('%1')").arg(kSessionPath));
    }

    // Asks the question asked at Start and runs the event loop until the answer.
    TExitCapability Prepare(UINT flags) {
        std::optional<TExitCapability> answer;
        PrepareExitWindows(flags, [&](const TExitCapability& can) { answer = can; });
        // The callback must not have run before PrepareExitWindows returned.
        EXPECT_FALSE(answer) << "the answer comes from the event loop, not from the call";
        QElapsedTimer waited;
        waited.start();
        while (!answer && waited.elapsed() < 15000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // Without a callback the result is Unknown with NoAnswer, so the caller's check fails
        // rather than passing by chance.
        return answer.value_or(
            TExitCapability{TCapability::Unknown, "no answer in the test's time", TOsError::NoAnswer});
    }

    // Sends the request and runs the event loop until the answer, counting the loop's turns
    // of a 10 ms timer meanwhile.
    TExitResult SendAndWait(UINT flags, int* turns = nullptr) {
        std::optional<TExitResult> answer;
        QTimer ticker;
        int ticks = 0;
        // The ticker only fires while events are being processed, so ticks measures whether the
        // loop kept running.
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(10);
        ExitWindowsExAsync(flags, 0, [&](const TExitResult& result) {
            // A second call of the callback fails here.
            EXPECT_FALSE(answer) << "answered once";
            answer = result;
        });
        EXPECT_FALSE(answer) << "the answer comes from the event loop, not from the call";
        QElapsedTimer waited;
        waited.start();
        while (!answer && waited.elapsed() < 15000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (turns) *turns = ticks;
        EXPECT_TRUE(answer) << "no answer";
        // The result returned when no answer came is a failure, so the caller's checks also fail.
        return answer.value_or(TExitResult::Failure(TOsError::Failed, "no answer"));
    }

    std::unique_ptr<TTestBus> bus_;
    TScopedEnv env_;
    // Declared after bus_, so it is destroyed before the bus it runs on.
    std::unique_ptr<TMock> logind_;
};

TEST_F(ExitRequestTest, TheEventLoopRunsWhileLogindHoldsTheAnswer) {
    // The method sleeps for 1 s before it answers.
    logind_->AddMethod(kManager, QStringLiteral("PowerOff"), QStringLiteral("b"), QString(),
                       QStringLiteral("time.sleep(1)"));
    int turns = 0;
    const TExitResult result = SendAndWait(EWX_POWEROFF, &turns);
    EXPECT_TRUE(result.ok) << result.reason;
    // A blocking call would have let the ticker turn at most once; on a busy machine the
    // timer may skip, so ask for a few turns only.
    EXPECT_GE(turns, 10) << "the loop went on turning for the second the stand-in held the answer";
    const auto calls = logind_->CallsOf(QStringLiteral("PowerOff"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].value(0).toBool(), true) << "interactive, so polkit may ask for a password";
}

// Prepare opens the connection; after that the system bus address points nowhere, so the request
// can reach the logind mock only through the connection opened by Prepare.
TEST_F(ExitRequestTest, TheRequestGoesThroughTheConnectionOpenedWhenPrepared) {
    for (const UINT flags : {EWX_POWEROFF, EWX_REBOOT}) {
        SCOPED_TRACE(flags);
        logind_->ClearCalls();
        EXPECT_EQ(Prepare(flags).value, TCapability::Yes);
        // From here on no new connection could reach the stand-in.
        TScopedEnv gone;
        gone.Set("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/exit-request-test");
        const TExitResult result = SendAndWait(flags);
        EXPECT_TRUE(result.ok) << result.reason;
        // AllCalls lists the method names in order, so back() is the method the request reached.
        EXPECT_EQ(logind_->AllCalls().back(), flags == EWX_REBOOT ? "Reboot" : "PowerOff");
    }
}

TEST_F(ExitRequestTest, RefusalsAndTimeOutsComeBackAsTheSynchronousRequestReportsThem) {
    logind_->AddFailingMethod(kManager, QStringLiteral("Reboot"), QStringLiteral("b"),
                              QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"),
                              QStringLiteral("Interactive authentication required."));
    // An authorization that nobody can give maps to AccessDenied.
    TExitResult result = SendAndWait(EWX_REBOOT);
    EXPECT_EQ(result.error, TOsError::AccessDenied);
    EXPECT_NE(result.reason.find("nobody could be asked"), std::string::npos) << result.reason;

    logind_->AddMethod(kManager, QStringLiteral("PowerOff"), QStringLiteral("b"), QString(),
                       QStringLiteral("time.sleep(1)"));
    // The 1 s sleep against a 200 ms timeout yields NoAnswer, and the reason gives the limit in
    // seconds.
    SessionControl().SetTimeoutMs(200);
    result = SendAndWait(EWX_POWEROFF);
    EXPECT_EQ(result.error, TOsError::NoAnswer);
    EXPECT_NE(result.reason.find("did not reply within 0.2 s"), std::string::npos) << result.reason;

    // Reboot and power off together are refused as a bad request.
    result = SendAndWait(EWX_REBOOT | EWX_POWEROFF);
    EXPECT_EQ(result.error, TOsError::BadRequest);
}

TEST_F(ExitRequestTest, LoggingOffAsksTheDesktopFirstThenEndsTheSession) {
    // The GNOME manager lives only inside the block; after it, oldManager has no Logout method.
    AddOwnSession();
    {
        const TMock manager = TMock::Service(*bus_, QStringLiteral("org.gnome.SessionManager"),
                                             QStringLiteral("/org/gnome/SessionManager"),
                                             QStringLiteral("org.gnome.SessionManager"));
        manager.AddMethod(QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Logout"), QStringLiteral("u"),
                          QString(), QString());
        EXPECT_EQ(Prepare(EWX_LOGOFF).value, TCapability::Yes);
        EXPECT_TRUE(SendAndWait(EWX_LOGOFF).ok);
        EXPECT_EQ(manager.CallsOf(QStringLiteral("Logout")).size(), 1u);
        // The desktop answered, so logind did not end the session.
        EXPECT_TRUE(logind_->CallsOf(QStringLiteral("TerminateSession")).empty());
    }
    // A manager without the method is as good as none: logind ends the session.
    const TMock oldManager = TMock::Service(*bus_, QStringLiteral("org.gnome.SessionManager"),
                                            QStringLiteral("/org/gnome/SessionManager"),
                                            QStringLiteral("org.gnome.SessionManager"));
    // Plain and forced logoffs both fall back to TerminateSession for c3.
    for (const UINT flags : {EWX_LOGOFF, EWX_LOGOFF | EWX_FORCE}) {
        SCOPED_TRACE(flags);
        logind_->ClearCalls();
        EXPECT_EQ(Prepare(flags).value, TCapability::Yes);
        EXPECT_TRUE(SendAndWait(flags).ok);
        const auto terminate = logind_->CallsOf(QStringLiteral("TerminateSession"));
        ASSERT_EQ(terminate.size(), 1u);
        EXPECT_EQ(terminate[0].value(0).toString(), QStringLiteral("c3"));
    }
}

// GetSessionByPID fails here, so this process belongs to no session.
TEST_F(ExitRequestTest, LoggingOffIsPossibleOnlyWithADesktopOrASessionToEnd) {
    logind_->AddFailingMethod(kManager, QStringLiteral("GetSessionByPID"), QStringLiteral("u"),
                              QStringLiteral("org.freedesktop.login1.NoSessionForPID"),
                              QStringLiteral("PID does not belong to any known session"));
    for (const UINT flags : {EWX_LOGOFF, EWX_LOGOFF | EWX_FORCE}) {
        const TExitCapability can = Prepare(flags);
        EXPECT_EQ(can.value, TCapability::No) << flags;
        // The reason names the missing session.
        EXPECT_NE(can.reason.find("No session"), std::string::npos) << can.reason;
    }
    const TMock manager = TMock::Service(*bus_, QStringLiteral("org.xfce.SessionManager"),
                                         QStringLiteral("/org/xfce/SessionManager"),
                                         QStringLiteral("org.xfce.Session.Manager"));
    EXPECT_EQ(Prepare(EWX_LOGOFF).value, TCapability::Yes) << "the desktop can end it";
    // The Xfce manager can log off only the plain request; the forced one still needs logind to
    // find a session.
    EXPECT_EQ(Prepare(EWX_LOGOFF | EWX_FORCE).value, TCapability::No) << "the forced one needs logind";
    logind_.reset();
    // With logind gone, the forced request cannot be judged, so the answer is Unknown.
    EXPECT_EQ(Prepare(EWX_LOGOFF | EWX_FORCE).value, TCapability::Unknown);
}

}  // namespace

TEST_F(ExitRequestTest, TheDesktopsInhibitorsOfLoggingOutAreReadWithoutWaiting) {
    // Each read uses a new session-bus connection. answered is true only if the callback ran
    // before the call returned. The fallback list holds one entry so that a missing answer does
    // not look like an empty list.
    const auto read = [](bool* answered) {
        std::optional<std::vector<TInhibitor>> locks;
        DesktopLogoutInhibitorsAsync(std::make_shared<TBusConnection>(TBusKind::Session), 5000,
                                     [&](const TOsResult&, const std::vector<TInhibitor>& found) { locks = found; });
        *answered = locks.has_value();
        QElapsedTimer waited;
        waited.start();
        while (!locks && waited.elapsed() < 15000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return locks.value_or(std::vector<TInhibitor>{{"no answer", "", "", "", 0, 0}});
    };
    bool atOnce = true;
    // With no session manager, the answer is an empty list.
    EXPECT_TRUE(read(&atOnce).empty()) << "no session manager: nobody";
    EXPECT_FALSE(atOnce) << "the answer comes from the event loop";

    const TMock manager = TMock::Service(*bus_, QStringLiteral("org.gnome.SessionManager"),
                                         QStringLiteral("/org/gnome/SessionManager"),
                                         QStringLiteral("org.gnome.SessionManager"));
    // Three inhibitors: of logging out and suspending, of suspending alone, of logging out.
    manager.AddMethod(QStringLiteral("org.gnome.SessionManager"), QStringLiteral("GetInhibitors"), "",
                      QStringLiteral("ao"), QStringLiteral(R"(
paths = []
for n, (app, reason, flags) in enumerate([('org.example.Editor', 'unsaved changes', 5),
                                          ('org.example.Player', 'playing', 4),
                                          ('org.example.Burner', '', 1)]):
    path = '/org/gnome/SessionManager/Inhibitor%d' % n
    if path not in objects:
        self.AddObject(path, 'org.gnome.SessionManager.Inhibitor', {},
                       [('GetAppId', '', 's', 'ret = %r' % app), ('GetReason', '', 's', 'ret = %r' % reason),
                        ('GetFlags', '', 'u', 'ret = %d' % flags)])
    paths.append(dbus.ObjectPath(path))
ret = paths)"));
    // Of the three, the two whose flags include 1 (5 and 1) come back in order; the one with flags
    // 4 is dropped. The Burner's empty reason is kept.
    const std::vector<TInhibitor> locks = read(&atOnce);
    ASSERT_EQ(locks.size(), 2u);
    EXPECT_EQ(locks[0].who, "org.example.Editor");
    EXPECT_EQ(locks[0].why, "unsaved changes");
    EXPECT_EQ(locks[1].who, "org.example.Burner");
    // Both are logout inhibitors in blocking mode.
    for (const TInhibitor& lock : locks) EXPECT_EQ(lock.what + " " + lock.mode, "logout block");
}

TEST_F(ExitRequestTest, LogindsOwnScheduleIsReadWithoutWaiting) {
    // The fallback has usec 1, so a missing answer cannot pass the check that nothing is
    // scheduled.
    const auto read = [] {
        std::optional<TScheduledShutdown> schedule;
        TLogind(5000).ScheduledShutdownAsync([&](const TOsResult&, const TScheduledShutdown& s) { schedule = s; });
        EXPECT_FALSE(schedule) << "the answer comes from the event loop";
        QElapsedTimer waited;
        waited.start();
        while (!schedule && waited.elapsed() < 15000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return schedule.value_or(TScheduledShutdown{"no answer", 1});
    };
    TScheduledShutdown none = read();
    // With nothing scheduled, usec is 0.
    EXPECT_EQ(none.usec, 0u);
    // Schedules a reboot on the logind mock; the next read must return its kind and time
    // unchanged.
    logind_->CallMock(QStringLiteral("ScheduleShutdown"),
                      {QStringLiteral("reboot"), qulonglong{1'796'079'200'000'000}});
    const TScheduledShutdown set = read();
    EXPECT_EQ(set.kind, "reboot");
    EXPECT_EQ(set.usec, 1'796'079'200'000'000u);
}
