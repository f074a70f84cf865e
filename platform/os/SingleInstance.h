#pragma once
// One running instance per session bus: the first instance owns the program's name there
// and answers on it with an object of its own; a later start finds the name taken and talks
// to that object instead.
#include <QDBusConnection>
#include <QString>
#include <functional>
#include <string>

#include "platform/os/OsResult.h"

class TSingleInstance {
public:
    // Claims name; publish puts the instance's objects on the connection first, so whoever
    // finds the name can call them at once.
    TSingleInstance(const QString& name, std::function<void(const QDBusConnection&)> publish);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // Whether another instance owns the name.
    bool Running() const { return running_; }
    const QString& Name() const { return name_; }
    // Without a session bus there is no one to tell: every start runs on its own.
    const TOsResult& State() const { return state_; }

private:
    QString name_;
    QString connectionName_;
    QDBusConnection connection_;
    TOsResult state_;
    bool running_ = false;
};
