// One instance per session bus, by the program's name there.
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <gtest/gtest.h>

#include "platform/os/SingleInstance.h"
#include "tests/platform/os/TestBus.h"

TEST(SingleInstance, TheSecondFindsTheFirstAndTheFirstPublishesBeforeItClaims) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    TTestBus bus;
    TScopedEnv env;
    env.Set("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    bool ownedWhilePublishing = true;
    QDBusConnection firstBus(QStringLiteral("none"));
    TSingleInstance first(QStringLiteral("org.example.Test"), [&](const QDBusConnection& connection) {
        firstBus = connection;
        ownedWhilePublishing = connection.interface()->isServiceRegistered(QStringLiteral("org.example.Test"));
    });
    ASSERT_TRUE(first.State().ok) << first.State().reason;
    EXPECT_FALSE(first.Running());
    EXPECT_FALSE(ownedWhilePublishing);
    EXPECT_TRUE(firstBus.isConnected());
    {
        TSingleInstance second(QStringLiteral("org.example.Test"), nullptr);
        EXPECT_TRUE(second.Running());
    }
    TSingleInstance third(QStringLiteral("org.example.Test"), nullptr);
    EXPECT_TRUE(third.Running()) << "the first still holds it";
}

TEST(SingleInstance, WithoutASessionBusEveryStartRunsOnItsOwn) {
    TScopedEnv env;
    env.Set("DBUS_SESSION_BUS_ADDRESS", "");
    env.Unset("XDG_RUNTIME_DIR");
    TSingleInstance instance(QStringLiteral("org.example.Test"), nullptr);
    EXPECT_FALSE(instance.State().ok);
    EXPECT_FALSE(instance.Running());
}
