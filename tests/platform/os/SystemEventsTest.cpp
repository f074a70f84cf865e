// The zone file replaced or rewritten without anyone announcing it is noticed, the way
// package tools and desktops change it; a file beside it that changes is not a zone change.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "platform/os/SystemEvents.h"
#include "tests/platform/os/TestBus.h"

namespace {

class LocalTimeChange : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseCoreApplication(); }
    void SetUp() override {
        env.Set("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_events/socket");
        Write("Helsinki", "EET");
        Write("Tokyo", "JST");
        ASSERT_EQ(symlink(Path("Helsinki").c_str(), Path("localtime").c_str()), 0);
    }
    std::string Path(const std::string& name) const { return dir.Path() + "/" + name; }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
    // Whether the change is told within ms, the event loop running.
    bool Told(const std::function<void()>& change, int ms = 3000) {
        TSystemEvents events(Path("localtime"));
        bool told = false;
        events.OnClockChanged = [&] { told = true; };
        events.Watch();
        change();
        QElapsedTimer waited;
        waited.start();
        while (!told && waited.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return told;
    }

    TScopedEnv env;
    TTempDir dir;
};

}  // namespace

TEST_F(LocalTimeChange, ANewLinkPutInPlaceByRenameIsTold) {
    EXPECT_TRUE(Told([&] {
        ASSERT_EQ(symlink(Path("Tokyo").c_str(), Path("localtime.new").c_str()), 0);
        ASSERT_EQ(std::rename(Path("localtime.new").c_str(), Path("localtime").c_str()), 0);
    }));
}

TEST_F(LocalTimeChange, ALinkRemovedAndMadeAgainIsTold) {
    EXPECT_TRUE(Told([&] {
        ASSERT_EQ(unlink(Path("localtime").c_str()), 0);
        ASSERT_EQ(symlink(Path("Tokyo").c_str(), Path("localtime").c_str()), 0);
    }));
}

TEST_F(LocalTimeChange, TheZoneFileRewrittenIsTold) {
    EXPECT_TRUE(Told([&] { Write("Helsinki", "EEST, longer"); }));
}

TEST_F(LocalTimeChange, AnotherFileOfTheFolderIsNot) {
    EXPECT_FALSE(Told([&] { Write("motd", "hello"); }, 500));
}
