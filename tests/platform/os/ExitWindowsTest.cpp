// ExitWindowsEx and CanExitWindows against stand-ins for logind and the desktop session
// managers on a private bus.
#include <gtest/gtest.h>

#include <QDBusVariant>
#include <memory>
#include <unistd.h>

#include "platform/os/ExitWindows.h"
#include "tests/platform/os/TestBus.h"

namespace {

const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/c3");

// Each test gets a private bus with a logind mock, and both bus addresses point at it; the call
// timeout is 5 s during the test and 25000 ms after it.
class ExitWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        bus_ = std::make_unique<TTestBus>();
        env_.Set("DBUS_SYSTEM_BUS_ADDRESS", bus_->Address());
        // Desktop stand-ins, when a test starts one, share the same daemon.
        env_.Set("DBUS_SESSION_BUS_ADDRESS", bus_->Address());
        // Removed so that only tests that set XDG_SESSION_ID see one.
        env_.Unset("XDG_SESSION_ID");
        logind_ = std::make_unique<TMock>(TMock::Logind(*bus_));
        SessionControl().SetTimeoutMs(5000);
    }
    void TearDown() override { SessionControl().SetTimeoutMs(25000); }

    // A session whose Id differs from the last element of its object path, as logind's
    // escaped paths do, with this process in it.
    void AddOwnSession(const QString& id) const {
        logind_->Call(QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.DBus.Mock"),
                      QStringLiteral("AddSession"),
                      {QStringLiteral("c3"), QStringLiteral("seat0"), 1000u, QStringLiteral("tester"), true});
        logind_->Call(kSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                      {QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Id"),
                       QVariant::fromValue(QDBusVariant(id))});
        logind_->AddMethod(kManager, QStringLiteral("GetSessionByPID"), QStringLiteral("u"), QStringLiteral("o"),
                           QStringLiteral("ret = dbus.ObjectPath('%1')").arg(kSessionPath));
    }

    // Makes GetSessionByPID fail with NoSessionForPID, as for a process outside any session.
    void ProcessInNoSession() const {
        logind_->AddFailingMethod(kManager, QStringLiteral("GetSessionByPID"), QStringLiteral("u"),
                                  QStringLiteral("org.freedesktop.login1.NoSessionForPID"),
                                  QStringLiteral("PID does not belong to any known session"));
    }

    // Asserts that logind was asked to end exactly the session id, after looking up ours.
    void ExpectTerminated(const QString& id) const {
        // Exactly one lookup, for this process's own pid.
        const auto byPid = logind_->CallsOf(QStringLiteral("GetSessionByPID"));
        ASSERT_EQ(byPid.size(), 1u);
        EXPECT_EQ(byPid[0].value(0).toUInt(), static_cast<uint>(getpid()));
        const auto terminate = logind_->CallsOf(QStringLiteral("TerminateSession"));
        ASSERT_EQ(terminate.size(), 1u);
        EXPECT_EQ(terminate[0].value(0).toString(), id);
    }

    std::unique_ptr<TTestBus> bus_;
    TScopedEnv env_;
    std::unique_ptr<TMock> logind_;
};

// Shutdown and power off both go to PowerOff, reboot goes to Reboot, and the force flags change
// neither. Each request must be the only call logind sees, with a single argument.
TEST_F(ExitWindowsTest, PowerFlagsReachLogindAsOneInteractiveRequest) {
    struct Case {
        UINT flags;
        const char* method;
    };
    const Case cases[] = {
        {EWX_POWEROFF, "PowerOff"},
        {EWX_SHUTDOWN, "PowerOff"},
        {EWX_SHUTDOWN | EWX_POWEROFF, "PowerOff"},
        {EWX_POWEROFF | EWX_FORCE, "PowerOff"},
        {EWX_SHUTDOWN | EWX_FORCEIFHUNG, "PowerOff"},
        {EWX_REBOOT, "Reboot"},
        {EWX_REBOOT | EWX_FORCE, "Reboot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags);
        logind_->ClearCalls();
        const TExitResult result = ExitWindowsEx(c.flags, 0);
        EXPECT_TRUE(result.ok) << result.reason;
        EXPECT_TRUE(result.reason.empty());
        ASSERT_EQ(logind_->AllCalls(), std::vector<QString>{QString::fromLatin1(c.method)});
        const auto calls = logind_->CallsOf(QString::fromLatin1(c.method));
        ASSERT_EQ(calls.size(), 1u);
        ASSERT_EQ(calls[0].size(), 1);
        // The argument must be a D-Bus boolean, not a value that merely converts to true.
        EXPECT_EQ(calls[0][0].metaType(), QMetaType::fromType<bool>());
        EXPECT_TRUE(calls[0][0].toBool()) << "interactive";
    }
}

// Unknown bits and conflicting actions are refused, and CanExitWindows answers No for them.
TEST_F(ExitWindowsTest, InvalidFlagsSendNothing) {
    const UINT cases[] = {0x20,
                          0x100,
                          0x80000000u,
                          EWX_REBOOT | EWX_POWEROFF,
                          EWX_REBOOT | EWX_SHUTDOWN,
                          EWX_REBOOT | EWX_SHUTDOWN | EWX_POWEROFF | EWX_FORCE};
    for (const UINT flags : cases) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << flags);
        const TExitResult result = ExitWindowsEx(flags, 0);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, TOsError::BadRequest);
        EXPECT_NE(result.reason.find("flags"), std::string::npos) << result.reason;
        EXPECT_EQ(CanExitWindows(flags).value, TCapability::No);
    }
    // Checked after all cases: none of the refused requests reached logind.
    EXPECT_TRUE(logind_->AllCalls().empty());
}

TEST_F(ExitWindowsTest, ForcedLogoffEndsTheSessionLogindFilesThisProcessUnder) {
    AddOwnSession(QStringLiteral("3"));
    // Set to a different value so the test shows which source was used.
    env_.Set("XDG_SESSION_ID", "99");  // the process's own session wins over the environment
    const TExitResult result = ExitWindowsEx(EWX_LOGOFF | EWX_FORCE, 0);
    EXPECT_TRUE(result.ok) << result.reason;
    ExpectTerminated(QStringLiteral("3"));
}

TEST_F(ExitWindowsTest, ForcedLogoffOutsideASessionUsesXdgSessionId) {
    ProcessInNoSession();
    // With no session found for this process, the id comes from the environment.
    env_.Set("XDG_SESSION_ID", "7");
    const TExitResult result = ExitWindowsEx(EWX_LOGOFF | EWX_FORCE, 0);
    EXPECT_TRUE(result.ok) << result.reason;
    ExpectTerminated(QStringLiteral("7"));
}

TEST_F(ExitWindowsTest, ForcedLogoffWithoutAnySessionFailsAndEndsNothing) {
    ProcessInNoSession();
    const TExitResult result = ExitWindowsEx(EWX_LOGOFF | EWX_FORCE, 0);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, TOsError::NoSession);
    EXPECT_EQ(result.busError, "org.freedesktop.login1.NoSessionForPID");
    // The reason names both the variable that was missing and logind's own message.
    EXPECT_NE(result.reason.find("XDG_SESSION_ID"), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find("PID does not belong to any known session"), std::string::npos) << result.reason;
    EXPECT_TRUE(logind_->CallsOf(QStringLiteral("TerminateSession")).empty());
}

// Each desktop's manager is asked without a prompt. GNOME's Logout gets 1, KDE's logout gets no
// arguments, and Xfce's Logout gets false and true.
TEST_F(ExitWindowsTest, LogoffAsksTheDesktopSessionManagerWithoutPrompt) {
    struct Case {
        const char* desktop;
        QString name, path, interface, method, inSig;
        QVariantList expected;
    };
    const Case cases[] = {
        {"GNOME",
         QStringLiteral("org.gnome.SessionManager"),
         QStringLiteral("/org/gnome/SessionManager"),
         QStringLiteral("org.gnome.SessionManager"),
         QStringLiteral("Logout"),
         QStringLiteral("u"),
         {1u}},
        {"KDE",
         QStringLiteral("org.kde.Shutdown"),
         QStringLiteral("/Shutdown"),
         QStringLiteral("org.kde.Shutdown"),
         QStringLiteral("logout"),
         QString(),
         {}},
        {"Xfce",
         QStringLiteral("org.xfce.SessionManager"),
         QStringLiteral("/org/xfce/SessionManager"),
         QStringLiteral("org.xfce.Session.Manager"),
         QStringLiteral("Logout"),
         QStringLiteral("bb"),
         {false, true}},
    };
    AddOwnSession(QStringLiteral("3"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        // Declared in the loop body, so each manager lives only for its own pass.
        const TMock manager = TMock::Service(*bus_, c.name, c.path, c.interface);
        manager.AddMethod(c.interface, c.method, c.inSig, QString(), QString());
        logind_->ClearCalls();

        const TExitResult result = ExitWindowsEx(EWX_LOGOFF, 0);
        EXPECT_TRUE(result.ok) << result.reason;
        const auto calls = manager.CallsOf(c.method);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], c.expected);
        // Not even GetSessionByPID is called when a desktop answers.
        EXPECT_TRUE(logind_->AllCalls().empty()) << "the desktop answered; logind is not needed";
    }
}

TEST_F(ExitWindowsTest, LogoffWithoutADesktopToAskEndsTheSessionThroughLogind) {
    AddOwnSession(QStringLiteral("3"));
    // An empty temporary folder, used to build a session bus address with nothing behind it.
    TTempDir empty;
    struct Case {
        const char* what;
        std::string sessionBus;
        bool managerWithoutLogout;
    };
    const Case cases[] = {
        {"no session manager on the session bus", bus_->Address(), false},
        {"a session manager that lacks the method", bus_->Address(), true},
        {"no session bus", "unix:path=" + empty.Path() + "/missing", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Per case, so each pass has its own session bus address.
        TScopedEnv env;
        env.Set("DBUS_SESSION_BUS_ADDRESS", c.sessionBus);
        std::unique_ptr<TMock> manager;
        if (c.managerWithoutLogout)
            manager = std::make_unique<TMock>(TMock::Service(*bus_, QStringLiteral("org.gnome.SessionManager"),
                                                             QStringLiteral("/org/gnome/SessionManager"),
                                                             QStringLiteral("org.gnome.SessionManager")));
        logind_->ClearCalls();
        const TExitResult result = ExitWindowsEx(EWX_LOGOFF, 0);
        EXPECT_TRUE(result.ok) << result.reason;
        // All three cases end session 3 through logind.
        ExpectTerminated(QStringLiteral("3"));
    }
}

// With DBUS_SESSION_BUS_ADDRESS unset, the session bus is looked up as the bus socket in
// XDG_RUNTIME_DIR.
TEST_F(ExitWindowsTest, SessionBusIsFoundInTheRuntimeFolderWhenNotExported) {
    env_.Unset("DBUS_SESSION_BUS_ADDRESS");
    env_.Set("XDG_RUNTIME_DIR", bus_->Dir());  // the test bus listens on Dir()/bus
    const TMock manager = TMock::Service(*bus_, QStringLiteral("org.gnome.SessionManager"),
                                         QStringLiteral("/org/gnome/SessionManager"),
                                         QStringLiteral("org.gnome.SessionManager"));
    manager.AddMethod(QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Logout"), QStringLiteral("u"),
                      QString(), QString());
    const TExitResult result = ExitWindowsEx(EWX_LOGOFF, 0);
    EXPECT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(manager.CallsOf(QStringLiteral("Logout")).size(), 1u);
}

// When the desktop refuses, the error is passed on as Failed, and logind is not asked to end the
// session instead.
TEST_F(ExitWindowsTest, DesktopRefusingLogoffIsReportedAndNotForced) {
    AddOwnSession(QStringLiteral("3"));
    const TMock manager = TMock::Service(*bus_, QStringLiteral("org.gnome.SessionManager"),
                                         QStringLiteral("/org/gnome/SessionManager"),
                                         QStringLiteral("org.gnome.SessionManager"));
    manager.AddFailingMethod(QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Logout"), QStringLiteral("u"),
                             QStringLiteral("org.gnome.SessionManager.NotInRunning"),
                             QStringLiteral("Logout interface is only available during the Running phase"));
    const TExitResult result = ExitWindowsEx(EWX_LOGOFF, 0);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, TOsError::Failed);
    EXPECT_EQ(result.busError, "org.gnome.SessionManager.NotInRunning");
    EXPECT_NE(result.reason.find("GNOME session manager"), std::string::npos) << result.reason;
    EXPECT_NE(result.reason.find("only available during the Running phase"), std::string::npos) << result.reason;
    EXPECT_TRUE(logind_->CallsOf(QStringLiteral("TerminateSession")).empty());
}

// Each error name maps to its own TOsError and wording, and the reason keeps logind's own message
// as well.
TEST_F(ExitWindowsTest, RefusalsCarryAReadableReason) {
    struct Case {
        QString errorName;
        TOsError error;
        const char* wording;
    };
    const Case cases[] = {
        {QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), TOsError::AccessDenied,
         "The system refused: access denied (org.freedesktop.DBus.Error.AccessDenied: "},
        {QStringLiteral("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"), TOsError::AccessDenied,
         "The system refused: permission is needed and nobody could be asked for it"},
        {QStringLiteral("org.freedesktop.login1.OperationInProgress"), TOsError::Failed,
         "The request failed: the login manager (org.freedesktop.login1) reported an error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorName.toStdString());
        // Each pass sets up Reboot again with that pass's error.
        logind_->AddFailingMethod(kManager, QStringLiteral("Reboot"), QStringLiteral("b"), c.errorName,
                                  QStringLiteral("Not now, said the stand-in"));
        const TExitResult result = ExitWindowsEx(EWX_REBOOT, 0);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.busError, c.errorName.toStdString());
        EXPECT_NE(result.reason.find(c.wording), std::string::npos) << result.reason;
        EXPECT_NE(result.reason.find("Not now, said the stand-in"), std::string::npos) << result.reason;
    }
}

// Without logind, every request that needs it fails with NoService, including the forced logoff.
TEST_F(ExitWindowsTest, MissingLogindIsReported) {
    logind_.reset();
    for (const UINT flags : {EWX_POWEROFF, EWX_REBOOT, EWX_LOGOFF | EWX_FORCE}) {
        SCOPED_TRACE(flags);
        const TExitResult result = ExitWindowsEx(flags, 0);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, TOsError::NoService);
        EXPECT_EQ(result.busError, "org.freedesktop.DBus.Error.ServiceUnknown");
        EXPECT_NE(result.reason.find("No such service: the login manager (org.freedesktop.login1) is not running"),
                  std::string::npos)
            << result.reason;
    }
    const TExitCapability can = CanExitWindows(EWX_POWEROFF);
    // CanExitWindows cannot ask, so the answer is Unknown, and the reason names the service.
    EXPECT_EQ(can.value, TCapability::Unknown);
    EXPECT_NE(can.reason.find("org.freedesktop.login1"), std::string::npos) << can.reason;
}

TEST_F(ExitWindowsTest, MissingBusIsReported) {
    TTempDir empty;
    // A socket path inside an empty folder, where no bus listens.
    const std::string address = "unix:path=" + empty.Path() + "/no-bus-here";
    env_.Set("DBUS_SYSTEM_BUS_ADDRESS", address);
    for (const UINT flags : {EWX_POWEROFF, EWX_LOGOFF | EWX_FORCE}) {
        SCOPED_TRACE(flags);
        const TExitResult result = ExitWindowsEx(flags, 0);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, TOsError::NoBus);
        EXPECT_NE(result.reason.find("No bus: cannot connect to the system bus at " + address), std::string::npos)
            << result.reason;
    }
    EXPECT_EQ(CanExitWindows(EWX_REBOOT).value, TCapability::Unknown);
    // The requests never reached the real test bus.
    EXPECT_TRUE(logind_->AllCalls().empty());
}

// The method sleeps 1 s against a 200 ms timeout.
TEST_F(ExitWindowsTest, UnansweredRequestGivesUpAfterTheTimeout) {
    logind_->AddMethod(kManager, QStringLiteral("PowerOff"), QStringLiteral("b"), QString(),
                       QStringLiteral("time.sleep(1)"));
    SessionControl().SetTimeoutMs(200);
    const TExitResult result = ExitWindowsEx(EWX_POWEROFF, 0);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, TOsError::NoAnswer);
    EXPECT_NE(result.reason.find("did not reply within 0.2 s; it may still be waiting for someone to authenticate"),
              std::string::npos)
        << result.reason;
}

// Each case sets up both CanPowerOff and CanReboot again. Shutdown asks CanPowerOff, and reboot,
// forced or not, asks CanReboot. The answers yes, challenge, no and na map to their values, and
// any other answer gives Unknown.
TEST_F(ExitWindowsTest, CapabilityIsLogindsAnswerForTheMatchingAction) {
    struct Case {
        UINT flags;
        const char* powerOff;
        const char* reboot;
        TCapability expected;
    };
    // The other action's answer differs, so asking the wrong method shows.
    const Case cases[] = {
        {EWX_POWEROFF, "yes", "no", TCapability::Yes},
        {EWX_SHUTDOWN, "challenge", "yes", TCapability::Challenge},
        {EWX_POWEROFF, "no", "yes", TCapability::No},
        {EWX_POWEROFF, "na", "yes", TCapability::NotApplicable},
        {EWX_POWEROFF, "perhaps", "yes", TCapability::Unknown},
        {EWX_REBOOT, "yes", "challenge", TCapability::Challenge},
        {EWX_REBOOT | EWX_FORCE, "yes", "na", TCapability::NotApplicable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags << " " << c.powerOff << "/" << c.reboot);
        logind_->AddMethod(kManager, QStringLiteral("CanPowerOff"), QString(), QStringLiteral("s"),
                           QStringLiteral("ret = '%1'").arg(QLatin1String(c.powerOff)));
        logind_->AddMethod(kManager, QStringLiteral("CanReboot"), QString(), QStringLiteral("s"),
                           QStringLiteral("ret = '%1'").arg(QLatin1String(c.reboot)));
        EXPECT_EQ(CanExitWindows(c.flags).value, c.expected);
    }
}

}  // namespace
