/*
 * Carries out one Win32-style ending request. The constructor derives the action from the flags
 * and opens a system bus connection, plus a session bus connection for a plain log off. Capability
 * and CapabilityAsync say whether the action can be done; Send performs it through logind, or for
 * Logoff through the desktop session manager, falling back to ending the session through logind.
 * The session id comes from logind by process id, else from XDG_SESSION_ID, and is cached in
 * sessionId_. Asynchronous paths capture shared_from_this, so the request and its connections last
 * until each answer.
 */
#include "platform/os/ExitRequest.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "platform/os/Bus.h"
#include "platform/os/Logind.h"
#include "platform/os/SessionManager.h"

namespace {

// Answers from the event loop, as a request that went out would.
void Post(TExitDone done, TExitResult result) {
    // done is never called before the caller returns, matching the order a real bus reply would
    // give.
    QTimer::singleShot(0, [done = std::move(done), result = std::move(result)] { done(result); });
}

}  // namespace

TExitResult BadExitFlags(UINT flags) {
    char hex[16];
    // Flags 11 print as "0xB"; 16 bytes hold "0x", eight hex digits and the terminator.
    std::snprintf(hex, sizeof hex, "0x%X", flags);
    return TOsResult::Failure(TOsError::BadRequest, "Not a valid request: the flags " + std::string(hex) +
                                                        " are unknown or contradict each other");
}

namespace {

// When logind does not know the process's session: the one the environment names.
TExitResult SessionFromEnvironment(const TExitResult& found, std::string* id) {
    // Without the bus or logind, the environment's id is not tried and the original failure is
    // returned unchanged.
    if (found.error == TOsError::NoBus || found.error == TOsError::NoService) return found;
    const char* fromEnv = std::getenv("XDG_SESSION_ID");
    // An unset or empty variable is a definite NoSession; logind's reason and bus error are kept
    // alongside.
    if (!fromEnv || !*fromEnv)
        return TOsResult::Failure(TOsError::NoSession,
                                  "No session: this program belongs to no login session, and XDG_SESSION_ID is "
                                  "not set. " +
                                      found.reason,
                                  found.busError);
    // id may be null, when only whether a session exists is being asked.
    if (id) *id = fromEnv;
    return TOsResult::Success();
}

}  // namespace

TExitResult OwnSessionId(const TLogind& logind, std::string* id) {
    const TExitResult found = logind.SessionOfProcess(static_cast<std::uint32_t>(getpid()), id);
    return found.ok ? found : SessionFromEnvironment(found, id);
}

void OwnSessionIdAsync(const TLogind& logind, TSessionHandler done) {
    logind.SessionOfProcessAsync(static_cast<std::uint32_t>(getpid()),
                                 [done = std::move(done)](const TOsResult& found, const std::string& id) {
                                     if (found.ok) return done(found, id);
                                     std::string fromEnv;
                                     const TExitResult result = SessionFromEnvironment(found, &fromEnv);
                                     done(result, fromEnv);
                                 });
}

std::shared_ptr<TExitRequest> TExitRequest::Open(UINT flags, int timeoutMs) {
    // The request is always owned by a shared_ptr, because its asynchronous methods call
    // shared_from_this.
    return std::shared_ptr<TExitRequest>(new TExitRequest(flags, timeoutMs));
}

TExitRequest::TExitRequest(UINT flags, int timeoutMs)
    : flags_(flags), action_(ExitActionOf(flags)), timeoutMs_(timeoutMs) {
    // Bad flags open no connection; every method then answers with BadExitFlags instead.
    if (!action_) return;
    system_ = std::make_shared<TBusConnection>(TBusKind::System);
    // Only a plain log off asks the desktop session manager, so only it needs the session bus.
    if (*action_ == TExitAction::Logoff) session_ = std::make_shared<TBusConnection>(TBusKind::Session);
}

TExitRequest::~TExitRequest() = default;

TLogind TExitRequest::Logind() const { return TLogind(timeoutMs_, system_); }

TExitCapability TExitRequest::Capability() {
    if (!action_) return {TCapability::No, BadExitFlags(flags_).reason};
    TOsResult failure;
    TCapability value = TCapability::Yes;
    switch (*action_) {
        case TExitAction::PowerOff: value = Logind().CanPowerOff(&failure); break;
        case TExitAction::Reboot: value = Logind().CanReboot(&failure); break;
        case TExitAction::Logoff:
            // A desktop log out leaves the value Yes with no failure.
            if (DesktopLogoutAvailable(*session_)) break;
            [[fallthrough]];
        case TExitAction::ForceLogoff: {
            // Ending one's own session needs nobody's permission, only a session to end.
            failure = OwnSessionId(Logind(), &sessionId_);
            // No session is a firm No; bus or service failures leave it Unknown. The id found is
            // cached in sessionId_ for a later Send.
            if (!failure.ok) value = failure.error == TOsError::NoSession ? TCapability::No : TCapability::Unknown;
            break;
        }
    }
    return {value, failure.reason};
}

void TExitRequest::CapabilityAsync(std::function<void(const TExitCapability&)> done) {
    if (!action_) {
        QTimer::singleShot(0, [done = std::move(done), reason = BadExitFlags(flags_).reason] {
            done({TCapability::No, reason});
        });
        return;
    }
    // told holds the request alive until logind answers, and passes the failure's kind on as
    // error.
    const auto told = [self = shared_from_this(), done](TCapability value, const TOsResult& failure) {
        done({value, failure.reason, failure.error});
    };
    switch (*action_) {
        case TExitAction::PowerOff: return Logind().CanPowerOffAsync(told);
        case TExitAction::Reboot: return Logind().CanRebootAsync(told);
        case TExitAction::Logoff:
            // Without a desktop session manager the answer is the same one ForceLogoff gives.
            return DesktopLogoutAvailableAsync(session_, [self = shared_from_this(), done, told](bool desktop) {
                if (desktop) return told(TCapability::Yes, TOsResult::Success());
                self->OwnSessionCapability(told);
            });
        case TExitAction::ForceLogoff: return OwnSessionCapability(told);
    }
}

void TExitRequest::OwnSessionCapability(TCapabilityHandler done) {
    // Ending one's own session needs nobody's permission, only a session to end.
    OwnSessionIdAsync(
        Logind(), [self = shared_from_this(), done = std::move(done)](const TOsResult& found, const std::string& id) {
            // The cached id lets EndOwnSession skip the lookup.
            if (found.ok) self->sessionId_ = id;
            done(found.ok                             ? TCapability::Yes
                 : found.error == TOsError::NoSession ? TCapability::No
                                                      : TCapability::Unknown,
                 found);
        });
}

void TExitRequest::Send(TExitDone done) {
    if (!action_) return Post(std::move(done), BadExitFlags(flags_));
    // The request keeps itself, and so its connections, until the answer.
    auto answer = [self = shared_from_this(), done](const TOsResult& result) { done(result); };
    switch (*action_) {
        case TExitAction::PowerOff: return Logind().PowerOffAsync(std::move(answer));
        case TExitAction::Reboot: return Logind().RebootAsync(std::move(answer));
        case TExitAction::Logoff:
            // An empty optional means no desktop session manager; a present one is its final
            // answer, success or failure.
            return LogoutThroughDesktopAsync(
                session_, timeoutMs_, [self = shared_from_this(), done](const std::optional<TOsResult>& desktop) {
                    // No desktop session manager to ask: end the session as the forced log off does.
                    if (desktop)
                        done(*desktop);
                    else
                        self->EndOwnSession(done);
                });
        case TExitAction::ForceLogoff: return EndOwnSession(std::move(done));
    }
}

void TExitRequest::EndOwnSession(TExitDone done) {
    // An id cached by a capability check or an earlier lookup goes straight to TerminateSession.
    if (!sessionId_.empty())
        return Logind().TerminateSessionAsync(
            sessionId_, [self = shared_from_this(), done](const TOsResult& result) { done(result); });
    // Looks the id up, caches it, then calls itself again so that it goes straight to
    // TerminateSession with that id.
    OwnSessionIdAsync(Logind(), [self = shared_from_this(), done](const TOsResult& found, const std::string& id) {
        if (!found.ok) return done(found);
        self->sessionId_ = id;
        self->EndOwnSession(done);
    });
}
