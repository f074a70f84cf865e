// One instance per session bus, by the program's name there, claimed without waiting.
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "platform/os/Bus.h"
#include "platform/os/SingleInstance.h"
#include "tests/platform/os/TestBus.h"

namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseCoreApplication(); }
    static TSingleInstance::TClaim Settled(const TSingleInstance& instance, int ms = 5000) {
        QElapsedTimer waited;
        waited.start();
        while (instance.Claim() == TSingleInstance::TClaim::Pending && waited.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return instance.Claim();
    }
    TScopedEnv env;
};

// The sockets this process holds open.
int OpenSockets() {
    int count = 0;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(fd.path(), error).string().rfind("socket:", 0) == 0) ++count;
    }
    return count;
}

using TClaim = TSingleInstance::TClaim;

}  // namespace

TEST_F(SingleInstanceTest, TheSecondFindsTheFirstAndTheFirstPublishesBeforeItClaims) {
    TTestBus bus;
    env.Set("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    bool ownedWhilePublishing = true;
    TSingleInstance first(QStringLiteral("org.example.Test"), [&](const QDBusConnection& connection) {
        ownedWhilePublishing = connection.interface()->isServiceRegistered(QStringLiteral("org.example.Test"));
    });
    EXPECT_EQ(first.Claim(), TClaim::Pending) << "nothing is waited for";
    EXPECT_EQ(Settled(first), TClaim::Owned);
    EXPECT_FALSE(ownedWhilePublishing);
    TSingleInstance second(QStringLiteral("org.example.Test"), nullptr);
    EXPECT_EQ(Settled(second), TClaim::Taken);
}

// The instance lives as long as the program: the greeting that probed the daemon before the
// connection was made must not stay open beside it for all that time.
TEST_F(SingleInstanceTest, AClaimHoldsOneConnectionToTheBusAndNothingElse) {
    TTestBus bus;
    env.Set("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    const int before = OpenSockets();
    TSingleInstance instance(QStringLiteral("org.example.Test"), nullptr);
    ASSERT_EQ(Settled(instance), TClaim::Owned);
    EXPECT_EQ(OpenSockets(), before + 1);
}

TEST_F(SingleInstanceTest, WithoutASessionBusEveryStartRunsOnItsOwn) {
    env.Set("DBUS_SESSION_BUS_ADDRESS", "");
    env.Unset("XDG_RUNTIME_DIR");
    TSingleInstance instance(QStringLiteral("org.example.Test"), nullptr);
    EXPECT_EQ(Settled(instance), TClaim::NoBus);
}

TEST_F(SingleInstanceTest, AStoppedBusKeepsTheClaimPendingWithoutWaitingAndItIsMadeWhenTheBusGoesOn) {
    TTestBus bus;
    env.Set("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    ASSERT_EQ(kill(bus.Pid(), SIGSTOP), 0);
    struct GoOn {
        pid_t pid;
        ~GoOn() { kill(pid, SIGCONT); }  // however the test ends
    } goOn{bus.Pid()};
    QElapsedTimer took;
    took.start();
    TSingleInstance instance(QStringLiteral("org.example.Test"), nullptr);
    EXPECT_LT(took.elapsed(), 100);
    EXPECT_EQ(Settled(instance, 1500), TClaim::Pending);
    // Meanwhile another bus is reached at once: nothing in the process waits behind the stopped one.
    TTestBus other;
    env.Set("DBUS_SESSION_BUS_ADDRESS", other.Address());
    took.restart();
    const TBusConnection reached(TBusKind::Session);
    EXPECT_TRUE(reached.State().ok) << reached.State().reason;
    EXPECT_LT(took.elapsed(), 1000);
    ASSERT_EQ(kill(bus.Pid(), SIGCONT), 0);
    EXPECT_EQ(Settled(instance), TClaim::Owned);
}
