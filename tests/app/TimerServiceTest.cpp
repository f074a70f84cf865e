// The timer on a private session bus: each method in each state, the properties, the
// signal of each change, and the errors, as a script would meet them.
#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <memory>

#include "app/TimerService.h"
#include "platform/os/BusSignal.h"
#include "tests/app/CountdownFixture.h"
#include "tests/platform/os/TestBus.h"

namespace {

class TimerService : public CountdownFixture {
protected:
    void SetUp() override {
        CountdownFixture::SetUp();
        // The third argument is called where the program would quit; here it only counts, and the
        // table test expects exactly one count, from its single Quit case.
        service = std::make_unique<TTimerService>(*countdown, view, [this] { ++quits; });
        // Two separately named connections to the same private bus, so each call really travels
        // over the bus and TearDown can close each one by its name. The object is published before
        // the well-known name is claimed, so a caller that reaches the name finds the object
        // there.
        server = QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), QStringLiteral("timer-server"));
        service->Publish(server);
        ASSERT_TRUE(server.registerService(TTimerService::BusName()));
        client = QDBusConnection::connectToBus(QString::fromStdString(bus.Address()), QStringLiteral("timer-client"));
        // Listens on the client side for the standard PropertiesChanged signal from the service's
        // path; per the D-Bus properties interface the second argument is the map of the
        // properties that changed, and each such map is kept in signalled in the order heard.
        changes = std::make_unique<TBusSignal>(
            client, TTimerService::BusName(), TTimerService::ObjectPath(),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
            [this](const QVariantList& args) { signalled.push_back(qdbus_cast<QVariantMap>(args.value(1))); });
    }
    // The subscription and the service are dropped before the connections they use are closed, and
    // the base fixture is torn down last.
    void TearDown() override {
        changes.reset();
        service.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("timer-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("timer-server"));
        CountdownFixture::TearDown();
    }

    // A call from the client, with the event loop turning until the answer.
    QDBusMessage Call(const QString& method, const QVariantList& args = {}) {
        // asyncCall plus Wait keeps this thread's event loop turning, which the service living in
        // this same process needs in order to answer.
        QDBusMessage message = QDBusMessage::createMethodCall(TTimerService::BusName(), TTimerService::ObjectPath(),
                                                              TTimerService::Interface(), method);
        message.setArguments(args);
        return Wait(client.asyncCall(message, 5000));
    }
    QVariantMap Properties() {
        QDBusMessage message = QDBusMessage::createMethodCall(TTimerService::BusName(), TTimerService::ObjectPath(),
                                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                                              QStringLiteral("GetAll"));
        // GetAll takes the interface name as its only argument.
        message << TTimerService::Interface();
        // The reply's first argument is the a{sv} map of every property of the interface.
        return qdbus_cast<QVariantMap>(Wait(client.asyncCall(message, 5000)).arguments().value(0));
    }
    // Turns the event loop in 10 ms slices until the answer is in or 5 s have passed, the same
    // bound as the call's own timeout, then hands back whatever reply the pending call holds.
    QDBusMessage Wait(QDBusPendingCall pending) {
        QElapsedTimer waited;
        waited.start();
        while (!pending.isFinished() && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 10);
        return pending.reply();
    }

    TTestBus bus;
    std::unique_ptr<TTimerService> service;
    // Both start out naming no open connection; SetUp puts the real ones in their place.
    QDBusConnection server{QStringLiteral("none")}, client{QStringLiteral("none")};
    std::unique_ptr<TBusSignal> changes;
    std::vector<QVariantMap> signalled;
    int quits = 0;
};

// The service's own error for a method called in a state where it does not apply, named under its
// bus name.
const QString kWrongState = TTimerService::BusName() + QStringLiteral(".Error.WrongState");
// The standard D-Bus error for arguments that are refused.
const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

}  // namespace

TEST_F(TimerService, EachMethodInEachStateAnswersOrSaysWhyNot) {
    struct Case {
        const char* method;
        QVariantList args;
        TCountdownState in;
        const QString error;  // empty: it works
        TCountdownState then;
    };
    using S = TCountdownState;
    // A valid Configure: the 20 is what must reach afterMinutes, and the whole set turns the
    // fields' kind from 4 to 3, as checked below.
    const QVariantList configure{QStringLiteral("after"), 0u, 20u, QStringLiteral("reboot")};
    // Every method in the states that matter: Reset works from any state, Extend refuses 0 even
    // while counting, Configure is refused only while counting, and Quit leaves the state as it
    // is.
    const std::vector<Case> cases{
        {"Start", {}, S::Idle, {}, S::Counting},
        {"Start", {}, S::Paused, {}, S::Counting},
        {"Start", {}, S::Counting, kWrongState, S::Counting},
        {"Pause", {}, S::Counting, {}, S::Paused},
        {"Pause", {}, S::Idle, kWrongState, S::Idle},
        {"Pause", {}, S::Paused, kWrongState, S::Paused},
        {"Resume", {}, S::Paused, {}, S::Counting},
        {"Resume", {}, S::Idle, kWrongState, S::Idle},
        {"Resume", {}, S::Counting, kWrongState, S::Counting},
        {"Reset", {}, S::Counting, {}, S::Idle},
        {"Reset", {}, S::Paused, {}, S::Idle},
        {"Reset", {}, S::Idle, {}, S::Idle},
        {"Extend", {5u}, S::Counting, {}, S::Counting},
        {"Extend", {5u}, S::Idle, kWrongState, S::Idle},
        {"Extend", {5u}, S::Paused, kWrongState, S::Paused},
        {"Extend", {0u}, S::Counting, kInvalidArgs, S::Counting},
        {"Configure", configure, S::Idle, {}, S::Idle},
        {"Configure", configure, S::Paused, {}, S::Paused},
        {"Configure", configure, S::Counting, kWrongState, S::Counting},
        {"Show", {}, S::Counting, {}, S::Counting},
        {"Quit", {}, S::Paused, {}, S::Paused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " in state " + std::to_string(static_cast<int>(c.in)));
        // The fields are refilled for every case because a successful Configure overwrites them,
        // and the Configure check compares against the "10" and the 4 set here.
        countdown->Reset();
        view.fields = {1, "7", "0", "0", "10", 4};
        // From Idle one Command starts the count and a second pauses it; the assertion below
        // proves the state was reached before the call.
        if (c.in != S::Idle) countdown->Command();
        if (c.in == S::Paused) countdown->Command();
        ASSERT_EQ(countdown->State(), c.in);
        const QDBusMessage reply = Call(QString::fromLatin1(c.method), c.args);
        // A successful reply has an empty error name, which matches the empty error of the table;
        // the message is printed to explain a mismatch.
        EXPECT_EQ(reply.errorName(), c.error) << reply.errorMessage().toStdString();
        // Every refusal must also say why in its message.
        if (!c.error.isEmpty()) {
            EXPECT_FALSE(reply.errorMessage().isEmpty());
        }
        EXPECT_EQ(countdown->State(), c.then);
        // Comparing against a std::string compares the text, not the pointer.
        if (c.method == std::string("Configure")) {
            EXPECT_EQ(view.fields.kind, c.error.isEmpty() ? 3 : 4) << "Configure fills the fields, or not at all";
            EXPECT_EQ(view.fields.afterMinutes, c.error.isEmpty() ? "20" : "10");
        }
    }
    // Counted over all the cases, so only the Quit case may have called the callback.
    EXPECT_EQ(quits, 1);
}

// Each set has one value the window would not start from, and each must be refused with
// InvalidArgs.
TEST_F(TimerService, ConfigureRefusesWhatTheWindowWouldNotStartFrom) {
    for (const QVariantList& args : {QVariantList{QStringLiteral("at"), 24u, 0u, QString()},
                                     QVariantList{QStringLiteral("after"), 0u, 0u, QString()},
                                     QVariantList{QStringLiteral("after"), 0u, 5u, QStringLiteral("halt")},
                                     QVariantList{QStringLiteral("soon"), 0u, 5u, QString()}}) {
        const QDBusMessage reply = Call(QStringLiteral("Configure"), args);
        EXPECT_EQ(reply.errorName(), kInvalidArgs);
    }
    // The fields still hold the fixture's "10", so a refused Configure fills nothing in.
    EXPECT_EQ(view.fields.afterMinutes, "10") << "nothing changed";
    // A call with an argument Start does not take is not a known method at all, because the
    // signature is part of what the bus matches.
    EXPECT_EQ(Call(QStringLiteral("Start"), {1u}).errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
}

TEST_F(TimerService, PropertiesTellTheStateAndEachChangeIsSignalled) {
    QVariantMap props = Properties();
    EXPECT_EQ(props.value(QStringLiteral("State")).toString(), QStringLiteral("idle"));
    EXPECT_EQ(props.value(QStringLiteral("Action")).toString(), QStringLiteral("shutdown"));
    EXPECT_EQ(props.value(QStringLiteral("Mode")).toString(), QStringLiteral("after"));
    // No deadline while idle.
    EXPECT_EQ(props.value(QStringLiteral("Deadline")).toULongLong(), 0u);

    // From here only the signals of the start and of the steps are counted.
    signalled.clear();
    const std::int64_t started = clock.epoch;
    EXPECT_TRUE(Call(QStringLiteral("Start")).errorName().isEmpty());
    Steps(2);
    // A round trip to the bus daemon itself gives the signals already sent time to reach the
    // client before they are counted.
    Wait(client.asyncCall(
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                       QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"))));
    props = Properties();
    EXPECT_EQ(props.value(QStringLiteral("State")).toString(), QStringLiteral("counting"));
    // The deadline is the fixture's epoch in milliseconds plus ten minutes, times 1000. Remaining
    // is in seconds: two steps of 6 s each (600 s over 100 steps) leave 588.
    EXPECT_EQ(props.value(QStringLiteral("Deadline")).toULongLong(), static_cast<qulonglong>(started + 600'000) * 1000);
    EXPECT_EQ(props.value(QStringLiteral("Remaining")).toUInt(), 600u - 12u);
    EXPECT_EQ(props.value(QStringLiteral("Progress")).toUInt(), 2u);
    // One signal for the start and one for each of the two steps.
    ASSERT_EQ(signalled.size(), 3u) << "the start and each step";
    EXPECT_EQ(signalled[0].value(QStringLiteral("State")).toString(), QStringLiteral("counting"));
    EXPECT_EQ(signalled[2].value(QStringLiteral("Progress")).toUInt(), 2u);
    // A PropertiesChanged map carries only the properties that changed, so the state is missing
    // once it stays the same.
    EXPECT_FALSE(signalled[2].contains(QStringLiteral("State"))) << "only what changed";
}
