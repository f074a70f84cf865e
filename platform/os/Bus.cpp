#include "platform/os/Bus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QTimer>
#include <QDBusVariant>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string Seconds(int ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", ms / 1000.0);
    return text;
}

std::string Detail(const QString& name, const QString& message) {
    if (message.isEmpty()) return "(" + name.toStdString() + ")";
    return "(" + name.toStdString() + ": " + message.toStdString() + ")";
}

bool Is(const QString& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == QLatin1String(n)) return true;
    return false;
}

TBusReply ReplyOf(const QDBusMessage& reply, const TBusObject& object, const QString& method, int timeoutMs,
                  bool interactive) {
    if (reply.type() == QDBusMessage::ReplyMessage) return {TOsResult::Success(), reply.arguments()};
    if (reply.type() == QDBusMessage::ErrorMessage)
        return {BusFailure(reply.errorName(), reply.errorMessage(), object.label, method, timeoutMs, interactive), {}};
    return {TOsResult::Failure(TOsError::Failed, "The request failed: " + object.label + " sent no usable reply"),
            {}};
}

QDBusMessage MethodCall(const TBusObject& object, const QString& method, const QVariantList& args,
                        bool interactive) {
    QDBusMessage message = QDBusMessage::createMethodCall(object.service, object.path, object.interface, method);
    message.setArguments(args);
    message.setInteractiveAuthorizationAllowed(interactive);
    return message;
}

QString NextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("platform-os-%1").arg(++counter);
}

}  // namespace

std::string BusAddress(TBusKind kind) {
    if (kind == TBusKind::System) {
        const std::string address = Env("DBUS_SYSTEM_BUS_ADDRESS");
        return address.empty() ? "unix:path=/run/dbus/system_bus_socket" : address;
    }
    std::string address = Env("DBUS_SESSION_BUS_ADDRESS");
    if (!address.empty()) return address;
    // Where systemd's user manager puts the session bus when nobody exported the address.
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    struct stat st {};
    if (!runtime.empty() && stat((runtime + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode))
        return "unix:path=" + runtime + "/bus";
    return {};
}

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
        return TOsResult::Failure(TOsError::NoService, "No such service: " + label + " is not running " + detail,
                                  name);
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
    return TOsResult::Failure(TOsError::Failed, "The request failed: " + label + " reported an error " + detail,
                              name);
}

TBusConnection::TBusConnection(TBusKind kind)
    : name_(NextConnectionName()), address_(BusAddress(kind)), connection_(name_) {
    const char* which = kind == TBusKind::System ? "system bus" : "desktop session bus";
    if (address_.empty()) {
        state_ = TOsResult::Failure(TOsError::NoBus, std::string("No bus: no ") + which +
                                                         " is known (DBUS_SESSION_BUS_ADDRESS is not set)");
        return;
    }
    connection_ = QDBusConnection::connectToBus(QString::fromStdString(address_), name_);
    if (!connection_.isConnected()) {
        const QDBusError error = connection_.lastError();
        state_ = TOsResult::Failure(TOsError::NoBus,
                                    std::string("No bus: cannot connect to the ") + which + " at " + address_ + " " +
                                        Detail(error.name(), error.message()),
                                    error.name().toStdString());
    }
}

TBusConnection::~TBusConnection() { QDBusConnection::disconnectFromBus(name_); }

bool TBusConnection::HasOwner(const QString& service) const {
    if (!state_.ok || !connection_.interface()) return false;
    const QDBusReply<bool> reply = connection_.interface()->isServiceRegistered(service);
    return reply.isValid() && reply.value();
}

TBusReply TBusConnection::Call(const TBusObject& object, const QString& method, const QVariantList& args,
                               int timeoutMs, bool interactive) const {
    if (!state_.ok) return {state_, {}};
    const QDBusMessage reply = connection_.call(MethodCall(object, method, args, interactive), QDBus::Block, timeoutMs);
    return ReplyOf(reply, object, method, timeoutMs, interactive);
}

void TBusConnection::CallAsync(const TBusObject& object, const QString& method, const QVariantList& args,
                               int timeoutMs, bool interactive, TBusReplyHandler done) const {
    if (!state_.ok) {
        // Still from the event loop, so the caller sees one order of events either way.
        QTimer::singleShot(0, [state = state_, done = std::move(done)] { done({state, {}}); });
        return;
    }
    auto* watcher =
        new QDBusPendingCallWatcher(connection_.asyncCall(MethodCall(object, method, args, interactive), timeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                     [watcher, object, method, timeoutMs, interactive, done = std::move(done)] {
                         watcher->deleteLater();
                         done(ReplyOf(watcher->reply(), object, method, timeoutMs, interactive));
                     });
}

TBusReply TBusConnection::GetProperty(const TBusObject& object, const QString& property, int timeoutMs) const {
    const TBusObject properties{object.service, object.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                object.label};
    TBusReply reply = Call(properties, QStringLiteral("Get"), {object.interface, property}, timeoutMs);
    // Variants arrive wrapped; hand back the value itself.
    for (QVariant& value : reply.values)
        if (value.metaType() == QMetaType::fromType<QDBusVariant>()) value = value.value<QDBusVariant>().variant();
    return reply;
}
