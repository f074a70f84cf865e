#pragma once
// Connections to the system and session buses, with D-Bus errors turned into readable
// reasons. Each connection is private and opened per request, so the bus addresses are
// read from the environment at the time of the request: tests and the application can
// point DBUS_SYSTEM_BUS_ADDRESS / DBUS_SESSION_BUS_ADDRESS elsewhere at any time.
#include <QDBusConnection>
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

    // A property read through org.freedesktop.DBus.Properties.Get.
    TBusReply GetProperty(const TBusObject& object, const QString& property, int timeoutMs) const;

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
