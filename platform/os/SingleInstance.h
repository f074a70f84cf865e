#pragma once
// One running instance per session bus: the first instance owns the program's name there
// and answers on it with objects of its own; a later start finds the name taken and talks
// to those objects instead. Nothing here waits: the bus is reached and the name claimed in
// the background, and the answer comes through OnSettled.
#include <QDBusConnection>
#include <QString>
#include <functional>
#include <memory>

#include "platform/os/OsResult.h"

class TBusConnection;

class TSingleInstance {
public:
    // Claims name; publish puts the instance's objects on the connection first, so whoever
    // finds the name can call them at once.
    TSingleInstance(const QString& name, std::function<void(const QDBusConnection&)> publish);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    enum class TClaim {
        Pending,  // the bus has not answered yet
        Owned,    // this instance owns the name
        Taken,    // another instance owns it
        NoBus,    // no session bus to claim it on: this instance runs on its own
    };
    TClaim Claim() const { return claim_; }
    const QString& Name() const { return name_; }
    // The connection the name is claimed on, once it stands.
    const TBusConnection& Bus() const { return *bus_; }

    // Called from the event loop once the claim is Owned, Taken or NoBus.
    std::function<void(TClaim)> OnSettled;

private:
    void Settle(TClaim claim);

    QString name_;
    std::shared_ptr<TBusConnection> bus_;
    TClaim claim_ = TClaim::Pending;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
