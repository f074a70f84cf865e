/*
 * Opens a named QtDBus connection to the system or session bus, sends method calls and property
 * reads over it, and turns error replies into TOsResult failures. The constructor resolves the
 * address, then connects on the spot when there is no QCoreApplication. Otherwise it waits for a
 * TBusProbe answer and connects on a detached thread, which hands the connection back to the event
 * loop. Until Settle runs, state_ holds a provisional failure and callbacks collect in waiting_;
 * Settle runs each of them once. Blocking calls wait for settling through State(), and
 * asynchronous calls queue themselves until then.
 */
#include "platform/os/Bus.h"

#include "platform/os/BusProbe.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QTimer>
#include <QDBusVariant>
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <atomic>
#include <thread>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// Timeout of the NameHasOwner call made by HasOwnerAsync.
constexpr int kOwnerTimeoutMs = 3000;
// Longest time State() waits in its nested loop; after that it returns the provisional "has not
// answered yet" failure.
constexpr int kSettleWaitMs = 25000;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// %g drops trailing zeros: 3000 gives "3 s", 1500 gives "1.5 s".
std::string Seconds(int ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", ms / 1000.0);
    return text;
}

// An empty message leaves just the error name in the parentheses.
std::string Detail(const QString& name, const QString& message) {
    if (message.isEmpty()) return "(" + name.toStdString() + ")";
    return "(" + name.toStdString() + ": " + message.toStdString() + ")";
}

bool Is(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == QLatin1String(n)) return true;
    return false;
}

// A reply gives success with its arguments, and an error message goes through BusFailure. Any
// other message type (for example, an invalid message from a failed send) becomes a generic
// Failed.
TBusReply ReplyOf(const QDBusMessage& reply, const TBusObject& object, const QString& method, int timeoutMs,
                  bool interactive) {
    if (reply.type() == QDBusMessage::ReplyMessage) return {TOsResult::Success(), reply.arguments()};
    if (reply.type() == QDBusMessage::ErrorMessage)
        return {BusFailure(reply.errorName(), reply.errorMessage(), object.label, method, timeoutMs, interactive), {}};
    return {TOsResult::Failure(TOsError::Failed, "The request failed: " + object.label + " sent no usable reply"), {}};
}

// interactive lets the bus ask someone to authorise the call before it is carried out.
QDBusMessage MethodCall(const TBusObject& object, const QString& method, const QVariantList& args, bool interactive) {
    QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path, object.interface, method);
    message.setArguments(args);
    message.setInteractiveAuthorizationAllowed(interactive);
    return message;
}

// QtDBus shares connections by name, so each connection gets a name of its own (the first is
// "platform-os-1"), and disconnecting one cannot close another. The counter is atomic so that
// names stay distinct across threads.
QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("platform-os-%1").arg(++counter);
}

}  // namespace

namespace {
std::string gSessionBusAddress;
}

// Overrides the environment for the session bus only, and only for connections made afterwards; an
// empty address brings the environment lookup back.
void SetSessionBusAddress(std::string address) { gSessionBusAddress = std::move(address); }

// Lookup order: the system bus takes the environment or the standard socket path. The session bus
// takes the override, then the environment, then $XDG_RUNTIME_DIR/bus if that is a socket. An
// empty result makes the constructor settle as NoBus.
std::string BusAddress(TBusKind kind) {
    if (kind == TBusKind::System) {
        const std::string address = Env("DBUS_SYSTEM_BUS_ADDRESS");
        return address.empty() ? "unix:path=/run/dbus/system_bus_socket" : address;
    }
    if (!gSessionBusAddress.empty()) return gSessionBusAddress;
    std::string address = Env("DBUS_SESSION_BUS_ADDRESS");
    if (!address.empty()) return address;
    // Where systemd's user manager puts the session bus when nobody exported the address.
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    struct stat st {};
    if (!runtime.empty() && stat((runtime + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
        return "unix:path=" + runtime + "/bus";
    return {};
}

// Sorts well-known D-Bus error names into TOsError kinds, keeping the raw name as the third
// argument; an unknown name is Failed. InteractiveAuthorizationRequired is checked before the
// plain access errors so that it keeps its own message. For example, a NoReply with timeoutMs
// 25000 and interactive false reads "No answer: <label> did not reply within 25 s (name:
// message)".
TOsResult BusFailure(const QString& errorName, const QString& errorMessage, const std::string& label,
                     const QString& method, int timeoutMs, bool interactive) {
    const std::string detail = Detail(errorName, errorMessage);
    const std::string name = errorName.toStdString();
    if (Is(errorName, {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"}))
        return TOsResult::Failure(TOsError::AccessDenied,
                                  "The system refused: permission is needed and nobody could be asked for it " + detail,
                                  name);
    if (Is(errorName, {"org.freedesktop.DBus.Error.AccessDenied", "org.freedesktop.PolicyKit1.Error.NotAuthorized",
                       "org.freedesktop.DBus.Error.AuthFailed"}))
        return TOsResult::Failure(TOsError::AccessDenied, "The system refused: access denied " + detail, name);
    if (Is(errorName, {"org.freedesktop.DBus.Error.ServiceUnknown", "org.freedesktop.DBus.Error.NameHasNoOwner"}))
        return TOsResult::Failure(TOsError::NoService, "No such service: " + label + " is not running " + detail, name);
    if (Is(errorName, {"org.freedesktop.DBus.Error.UnknownMethod", "org.freedesktop.DBus.Error.UnknownObject",
                       "org.freedesktop.DBus.Error.UnknownInterface", "org.freedesktop.DBus.Error.UnknownProperty"}))
        return TOsResult::Failure(TOsError::Unsupported,
                                  "Not supported: " + label + " does not offer " + method.toStdString() + " " + detail,
                                  name);
    if (Is(errorName, {"org.freedesktop.DBus.Error.NoReply", "org.freedesktop.DBus.Error.Timeout",
                       "org.freedesktop.DBus.Error.TimedOut"}))
        return TOsResult::Failure(TOsError::NoAnswer,
                                  "No answer: " + label + " did not reply within " + Seconds(timeoutMs) +
                                      (interactive ? "; it may still be waiting for someone to authenticate and "
                                                     "act later "
                                                   : " ") +
                                      detail,
                                  name);
    if (Is(errorName, {"org.freedesktop.DBus.Error.Disconnected", "org.freedesktop.DBus.Error.NoServer",
                       "org.freedesktop.DBus.Error.NoNetwork", "org.freedesktop.DBus.Error.FileNotFound"}))
        return TOsResult::Failure(TOsError::NoBus, "No bus: the connection to " + label + " failed " + detail, name);
    return TOsResult::Failure(TOsError::Failed, "The request failed: " + label + " reported an error " + detail, name);
}

// connection_ starts as an unconnected handle under name_ and is replaced once a connection is
// made.
TBusConnection::TBusConnection(TBusKind kind)
    : name_(NextConnectionName()),
      address_(BusAddress(kind)),
      which_(kind == TBusKind::System ? "system bus" : "desktop session bus"),
      connection_(name_) {
    // With no address there is nothing to wait for: the connection settles at once, so later
    // waiters run on the next loop turn.
    if (address_.empty()) {
        state_ = TOsResult::Failure(
            TOsError::NoBus, std::string("No bus: no ") + which_ + " is known (DBUS_SESSION_BUS_ADDRESS is not set)");
        settled_ = true;
        return;
    }
    // The state reported if State() gives up waiting before the bus answers.
    state_ = TOsResult::Failure(TOsError::NoBus,
                                std::string("No bus: the ") + which_ + " at " + address_ + " has not answered yet");
    // Without an event loop there is nothing to hand the connection to: connect here, waiting.
    if (!QCoreApplication::instance()) {
        Connected(QDBusConnection::connectToBus(QString::fromStdString(address_), name_));
        return;
    }
    // If the probe gets no answer, the connection settles as a failure without trying QtDBus; if
    // it does, the real connection is made.
    probe_ = std::make_unique<TBusProbe>(address_, [this](bool answered) {
        if (answered) return Connect();
        state_ = TOsResult::Failure(TOsError::NoBus,
                                    std::string("No bus: cannot connect to the ") + which_ + " at " + address_);
        Settle();
    });
}

// A connection still being made was never handed over, and alive_ ends with this object. The
// thread's queued lambda then sees that alive_ has expired and disconnects the name itself.
TBusConnection::~TBusConnection() {
    // A connection still being made is closed by the thread's answer, which finds us gone.
    if (settled_) QDBusConnection::disconnectFromBus(name_);
}

// connectToBus blocks, so it runs on a detached thread. The result is posted to the application
// object with a queued connection, which makes Connected run on the event-loop thread. this is
// only touched after alive shows that the object still exists.
void TBusConnection::Connect() {
    // QtDBus makes the connection on its own thread and the caller waits for it: a thread of
    // ours waits, and hands the connection to the event loop.
    QObject* loop = QCoreApplication::instance();
    std::thread([name = name_, address = QString::fromStdString(address_), alive = std::weak_ptr<char>(alive_), this,
                 loop] {
        const QDBusConnection connection = QDBusConnection::connectToBus(address, name);
        QMetaObject::invokeMethod(
            loop,
            [alive, connection, name, this] {
                if (alive.expired()) return QDBusConnection::disconnectFromBus(name);
                Connected(connection);
            },
            Qt::QueuedConnection);
    }).detach();
}

// connection_ is assigned before the check because failed connections also carry their lastError,
// which goes into the NoBus message.
void TBusConnection::Connected(const QDBusConnection& connection) {
    connection_ = connection;
    const QDBusError error = connection_.lastError();
    state_ = connection_.isConnected()
                 ? TOsResult::Success()
                 : TOsResult::Failure(TOsError::NoBus,
                                      std::string("No bus: cannot connect to the ") + which_ + " at " + address_ + " " +
                                          Detail(error.name(), error.message()),
                                      error.name().toStdString());
    Settle();
}

// exchange empties waiting_ before running anything, so a callback that touches the list cannot
// disturb the loop; each queued callback runs exactly once.
void TBusConnection::Settle() {
    settled_ = true;
    for (auto& fn : std::exchange(waiting_, {})) fn();
}

// The quit callback stays in waiting_ after a timeout, so it may run after wait is destroyed.
// QPointer turns null then, and the call is skipped.
const TOsResult& TBusConnection::State() const {
    if (!settled_) {
        // As long as the bus's own handshake would wait; the state then says it has not answered.
        QEventLoop wait;
        QTimer::singleShot(kSettleWaitMs, &wait, &QEventLoop::quit);
        WhenSettled([waiting = QPointer<QEventLoop>(&wait)] {
            if (waiting) waiting->quit();
        });
        wait.exec();
    }
    return state_;
}

// Once settled, fn runs on a later event-loop turn rather than inside this call, and is dropped if
// the connection is gone by then.
void TBusConnection::WhenSettled(std::function<void()> fn) const {
    if (settled_)
        QTimer::singleShot(0, [alive = std::weak_ptr<char>(alive_), fn = std::move(fn)] {
            if (!alive.expired()) fn();
        });
    else
        waiting_.push_back(std::move(fn));
}

// Blocking, and may first wait for settling; false on no bus, on no bus interface, or on an
// invalid reply.
bool TBusConnection::HasOwner(const QString& service) const {
    if (!State().ok || !connection_.interface()) return false;
    const QDBusReply<bool> reply = connection_.interface()->isServiceRegistered(service);
    return reply.isValid() && reply.value();
}

// Asks the bus daemon itself, never interactively; any failure, including a timeout, is reported
// as false.
void TBusConnection::HasOwnerAsync(const QString& service, std::function<void(bool)> done) const {
    const TBusObject bus{QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                         QStringLiteral("org.freedesktop.DBus"), "the bus"};
    CallAsync(
        bus, QStringLiteral("NameHasOwner"), {service}, kOwnerTimeoutMs, false,
        [done = std::move(done)](const TBusReply& reply) { done(reply.result.ok && reply.values.value(0).toBool()); });
}

// Blocks up to timeoutMs; when the bus is unusable it returns the connection state with no values,
// without sending.
TBusReply TBusConnection::Call(const TBusObject& object, const QString& method, const QVariantList& args, int timeoutMs,
                               bool interactive) const {
    if (!State().ok) return {state_, {}};
    const QDBusMessage reply = connection_.call(MethodCall(object, method, args, interactive), QDBus::Block, timeoutMs);
    return ReplyOf(reply, object, method, timeoutMs, interactive);
}

// Calls made before settling are parked in waiting_ and re-entered from Settle, when they take one
// of the branches below.
void TBusConnection::CallAsync(const TBusObject& object, const QString& method, const QVariantList& args, int timeoutMs,
                               bool interactive, TBusReplyHandler done) const {
    if (!settled_) {
        // mutable so that done can be moved into the re-entered call.
        waiting_.push_back([this, object, method, args, timeoutMs, interactive, done = std::move(done)]() mutable {
            CallAsync(object, method, args, timeoutMs, interactive, std::move(done));
        });
        return;
    }
    // done is posted rather than called, so it never runs inside CallAsync.
    if (!state_.ok) {
        // Still from the event loop, so the caller sees one order of events either way.
        QTimer::singleShot(0, [state = state_, done = std::move(done)] { done({state, {}}); });
        return;
    }
    // The watcher deletes itself after reporting, through deleteLater, since it is still in use
    // inside its own finished handler.
    auto* watcher = new QDBusPendingCallWatcher(
        connection_.asyncCall(MethodCall(object, method, args, interactive), timeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [watcher, object, method, timeoutMs, interactive, done = std::move(done)] {
                         watcher->deleteLater();
                         done(ReplyOf(watcher->reply(), object, method, timeoutMs, interactive));
                     });
}

namespace {

// Same service, path and label, but addressed to the standard properties interface; the target
// interface becomes Get's first argument.
TBusObject PropertiesOf(const TBusObject& object) {
    return {object.service, object.path, QStringLiteral("org.freedesktop.DBus.Properties"), object.label};
}

// Variants arrive wrapped; hand back the value itself.
TBusReply Unwrapped(TBusReply reply) {
    // Values that are not QDBusVariant pass through unchanged.
    for (QVariant& value : reply.values)
        if (value.metaType() == QMetaType::fromType<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return reply;
}

}  // namespace

// A blocking Properties.Get with the interface and property name; interactive is left at Call's
// default.
TBusReply TBusConnection::GetProperty(const TBusObject& object, const QString& property, int timeoutMs) const {
    return Unwrapped(Call(PropertiesOf(object), QStringLiteral("Get"), {object.interface, property}, timeoutMs));
}

// The same read without blocking, and never interactive; done gets the unwrapped reply or the
// failure.
void TBusConnection::GetPropertyAsync(const TBusObject& object, const QString& property, int timeoutMs,
                                      TBusReplyHandler done) const {
    CallAsync(PropertiesOf(object), QStringLiteral("Get"), {object.interface, property}, timeoutMs, false,
              [done = std::move(done)](const TBusReply& reply) { done(Unwrapped(reply)); });
}
