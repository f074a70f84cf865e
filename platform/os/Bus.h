#pragma once
// Connections to the system and session buses, with D-Bus errors turned into readable
// reasons. Each connection is private and opened per request, so the bus addresses are
// read from the environment when the connection is opened: tests and the application can
// point DBUS_SYSTEM_BUS_ADDRESS / DBUS_SESSION_BUS_ADDRESS elsewhere at any time.
#include <QDBusConnection>
#include <functional>
#include <QString>
#include <QVariantList>
#include <string>

#include "platform/os/OsResult.h"

enum class TBusKind { System, Session };

// The environment's address when set; otherwise the system bus's well-known socket, or
// the session bus in $XDG_RUNTIME_DIR. Empty when no session bus can be found.
std::string BusAddress(TBusKind kind);

// One object on the bus; label names the service in reasons ("the login manager").
struct TBusObject {
    QString service;
    QString path;
    QString interface;
    std::string label;
};

struct TBusReply {
    TOsResult result;
    QVariantList values;
};

using TBusReplyHandler = std::function<void(const TBusReply&)>;

class TBusConnection {
public:
    explicit TBusConnection(TBusKind kind);
    ~TBusConnection();
    TBusConnection(const TBusConnection&) = delete;
    TBusConnection& operator=(const TBusConnection&) = delete;

    // Success when connected, else why not.
    const TOsResult& State() const { return state_; }

    // Whether someone owns the name now. Asked of the bus itself, so nothing is started
    // by activation. Failures count as "no".
    bool HasOwner(const QString& service) const;

    // interactive marks the message so that polkit may ask the user.
    TBusReply Call(const TBusObject& object, const QString& method, const QVariantList& args,
                   int timeoutMs, bool interactive = false) const;

    // The same without waiting: done is called once, from the event loop, with the reply,
    // the error or the time-out. The connection must outlive the call.
    void CallAsync(const TBusObject& object, const QString& method, const QVariantList& args, int timeoutMs,
                   bool interactive, TBusReplyHandler done) const;

    // A property read through org.freedesktop.DBus.Properties.Get.
    TBusReply GetProperty(const TBusObject& object, const QString& property, int timeoutMs) const;

    // The connection itself, e.g. to listen for signals; not connected when State() fails.
    const QDBusConnection& Connection() const { return connection_; }

private:
    QString name_;
    std::string address_;
    QDBusConnection connection_;
    TOsResult state_;
};

// The reason for a D-Bus error, as TBusConnection reports it.
// interactive: the request may have been waiting for someone to authenticate.
TOsResult BusFailure(const QString& errorName, const QString& errorMessage, const std::string& label,
                     const QString& method, int timeoutMs, bool interactive = false);
