#pragma once
// An ending asked of the system without waiting for the answer. The connections it goes
// through are opened when it is made (when a countdown starts), so that at the moment of the
// request only the request itself goes out; the answer comes back on the event loop, and the
// program stays responsive while polkit asks someone for a password.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/os/ExitFlags.h"

class TBusConnection;
class TLogind;

using TExitDone = std::function<void(const TExitResult&)>;

class TExitRequest : public std::enable_shared_from_this<TExitRequest> {
public:
    // Opens the system bus, and for logging off the session bus too.
    static std::shared_ptr<TExitRequest> Open(UINT flags, int timeoutMs);
    ~TExitRequest();

    UINT Flags() const { return flags_; }

    // Whether the system would carry it out: logind's CanPowerOff or CanReboot; for logging
    // off, whether a desktop session manager or a logind session is there to end.
    TExitCapability Capability();

    // Sends it; done is called once, from the event loop, with the answer.
    void Send(TExitDone done);

private:
    TExitRequest(UINT flags, int timeoutMs);
    TLogind Logind() const;
    void EndOwnSession(TExitDone done);

    UINT flags_;
    std::optional<TExitAction> action_;
    int timeoutMs_;
    std::shared_ptr<TBusConnection> system_;
    std::shared_ptr<TBusConnection> session_;
    std::string sessionId_;  // found when asked for the capability of logging off
};

// Not a valid request: the flags are unknown or contradict each other.
TExitResult BadExitFlags(UINT flags);

// The caller's own session: the one logind files our process under, else the one the
// environment names (a process started outside the session's scope, e.g. by a user
// service, still carries XDG_SESSION_ID).
TExitResult OwnSessionId(const TLogind& logind, std::string* id);
