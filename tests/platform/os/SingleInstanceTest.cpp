// One instance per user and desktop session, by a name on the session bus.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/os/SingleInstance.h"
#include "tests/platform/os/TestBus.h"

TEST(SessionKey, TakesTheLoginSessionElseTheDisplayAndKeepsToBusNameCharacters) {
    struct Case {
        const char* session;
        const char* display;
        const char* wayland;
        const char* key;
    };
    for (const Case& c : std::initializer_list<Case>{{"c1", ":0", nullptr, "session_c1"},
                                                     {"", ":140.0", nullptr, "display__140_0"},
                                                     {nullptr, nullptr, "wayland-1", "display_wayland-1"},
                                                     {nullptr, "host:0", "wayland-1", "display_host_0"},
                                                     {nullptr, nullptr, nullptr, "default"}})
        EXPECT_EQ(SessionKey(c.session, c.display, c.wayland), c.key) << (c.display ? c.display : "");
}

TEST(SingleInstance, TheSecondOfASessionFindsTheFirstAnotherSessionDoesNot) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    TTestBus bus;
    TScopedEnv env;
    env.Set("DBUS_SESSION_BUS_ADDRESS", bus.Address());
    env.Set("XDG_SESSION_ID", "s1");
    TSingleInstance first("org.example.Test");
    ASSERT_TRUE(first.State().ok) << first.State().reason;
    EXPECT_FALSE(first.Running());
    {
        TSingleInstance second("org.example.Test");
        EXPECT_TRUE(second.Running());
    }
    env.Set("XDG_SESSION_ID", "s2");
    TSingleInstance otherSession("org.example.Test");
    EXPECT_FALSE(otherSession.Running());
}

TEST(SingleInstance, WithoutASessionBusEveryStartRunsOnItsOwn) {
    TScopedEnv env;
    env.Set("DBUS_SESSION_BUS_ADDRESS", "");
    env.Unset("XDG_RUNTIME_DIR");
    TSingleInstance instance("org.example.Test");
    EXPECT_FALSE(instance.State().ok);
    EXPECT_FALSE(instance.Running());
}
