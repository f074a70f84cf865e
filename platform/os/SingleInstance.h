#pragma once
// One running instance per user and desktop session. The first instance owns a name on the
// session bus (the bus is the user's own; the name carries the login session, or else the
// display, so that two sessions of one user each have their own); a later start finds the
// name taken, asks the owner to come forward and steps aside.
#include <QDBusConnection>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "platform/os/OsResult.h"

class QDBusVirtualObject;

class TSingleInstance {
public:
    // base: a bus name such as "org.example.Program"; the session's element is added to it.
    explicit TSingleInstance(const std::string& base);
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // Whether another instance of this session runs already.
    bool Running() const { return running_; }
    // Asks that instance to show its window; success when it answered.
    TOsResult ActivateRunning() const;
    // Called, on the GUI thread, when a later start asks this instance to come forward.
    std::function<void()> OnActivate;

    const QString& Name() const { return name_; }
    // Without a session bus there is no one to tell: every start runs on its own.
    const TOsResult& State() const { return state_; }

private:
    QString name_;
    QString connectionName_;
    QDBusConnection connection_;
    std::unique_ptr<QDBusVirtualObject> object_;
    TOsResult state_;
    bool running_ = false;
};

// The bus name's session element for an environment: "session_<id>" from XDG_SESSION_ID,
// else "display_<name>" from DISPLAY or WAYLAND_DISPLAY, else "default"; characters a bus
// name cannot hold become "_".
std::string SessionKey(const char* sessionId, const char* display, const char* waylandDisplay);
