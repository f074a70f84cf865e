#pragma once
// Connections to the system and session buses, with D-Bus errors turned into readable
// reasons. Each connection is private and opened per request, so the bus addresses are
// read from the environment when the connection is opened: tests and the application can
// point DBUS_SYSTEM_BUS_ADDRESS / DBUS_SESSION_BUS_ADDRESS elsewhere at any time.
//
// A connection opens without waiting: its daemon is probed first (see TBusProbe), then the
// connection is made on a thread of its own, and calls asked for meanwhile go out once it
// stands. The waiting forms (Call, State, HasOwner, GetProperty) are for callers without a
// window; the window's code uses the asynchronous ones.
#include <QDBusConnection>
#include <functional>
#include <memory>
#include <vector>
#include <QString>
#include <QVariantList>
#include <string>

#include "platform/os/OsResult.h"

enum class TBusKind { System, Session };

// The environment's address when set; otherwise the system bus's well-known socket, or
// the session bus in $XDG_RUNTIME_DIR. Empty when no session bus can be found.
std::string BusAddress(TBusKind kind);
// The session bus's address from now on, whatever the environment says; empty goes back to
// the environment. For a program that keeps a bus which does not answer away from code that
// would wait for it (Qt's own), and reaches it itself once it answers.
void SetSessionBusAddress(std::string address);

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

    // Success when connected, else why not; waits until the connection stands or fails.
    const TOsResult& State() const;
    // Whether the connection stands or has failed: State() then answers at once.
    bool Settled() const { return settled_; }
    // fn runs from the event loop once the connection stands or has failed.
    void WhenSettled(std::function<void()> fn) const;

    // Whether someone owns the name now. Asked of the bus itself, so nothing is started
    // by activation. Failures count as "no".
    bool HasOwner(const QString& service) const;
    void HasOwnerAsync(const QString& service, std::function<void(bool)> done) const;

    // interactive marks the message so that polkit may ask the user.
    TBusReply Call(const TBusObject& object, const QString& method, const QVariantList& args, int timeoutMs,
                   bool interactive = false) const;

    // The same without waiting: done is called once, from the event loop, with the reply,
    // the error or the time-out. The connection must outlive the call. Asked before the
    // connection stands, the call goes out once it does.
    void CallAsync(const TBusObject& object, const QString& method, const QVariantList& args, int timeoutMs,
                   bool interactive, TBusReplyHandler done) const;

    // A property read through org.freedesktop.DBus.Properties.Get.
    TBusReply GetProperty(const TBusObject& object, const QString& property, int timeoutMs) const;
    void GetPropertyAsync(const TBusObject& object, const QString& property, int timeoutMs,
                          TBusReplyHandler done) const;

    // The connection itself, e.g. to listen for signals; not connected when State() fails.
    const QDBusConnection& Connection() const { return connection_; }

private:
    void Connect();
    void Connected(const QDBusConnection& connection);
    void Settle();

    QString name_;
    std::string address_;
    const char* which_;
    QDBusConnection connection_;
    TOsResult state_;
    bool settled_ = false;
    std::unique_ptr<class TBusProbe> probe_;
    mutable std::vector<std::function<void()>> waiting_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// The reason for a D-Bus error, as TBusConnection reports it.
// interactive: the request may have been waiting for someone to authenticate.
TOsResult BusFailure(const QString& errorName, const QString& errorMessage, const std::string& label,
                     const QString& method, int timeoutMs, bool interactive = false);
