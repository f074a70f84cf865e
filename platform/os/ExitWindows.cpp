/*
 * Routes the Win32-style exit calls to one process-wide TSessionControl, which turns the flags
 * into an action and carries it out through logind, or for logging off first through the desktop's
 * session manager. The blocking path builds a fresh TLogind per call. The asynchronous path goes
 * through TExitRequest: PrepareExit opens a request ahead of time and BeginExit consumes it.
 */
#include "platform/os/ExitWindows.h"

#include "platform/os/ExitRequest.h"
#include "platform/os/SessionManager.h"

namespace {

// Two steps: find the caller's session id, then ask logind to end it. A failed lookup is returned
// as it is and nothing is terminated.
TExitResult TerminateOwnSession(const TLogind& logind) {
    std::string id;
    const TExitResult found = OwnSessionId(logind, &id);
    if (!found.ok) return found;
    return logind.TerminateSession(id);
}

TSessionControl gSystemControl;
TSessionControl* gControl = &gSystemControl;

}  // namespace

TSessionControl::TSessionControl() = default;
TSessionControl::~TSessionControl() = default;

TExitResult TSessionControl::Exit(UINT flags) {
    const std::optional<TExitAction> action = ExitActionOf(flags);
    if (!action) return BadExitFlags(flags);
    switch (*action) {
        case TExitAction::PowerOff: return TLogind(timeoutMs_).PowerOff(true);
        case TExitAction::Reboot: return TLogind(timeoutMs_).Reboot(true);
        case TExitAction::Logoff:
            if (std::optional<TExitResult> desktop = LogoutThroughDesktop(timeoutMs_)) return *desktop;
            // No desktop session manager to ask: end the session as the forced log off does.
            return TerminateOwnSession(TLogind(timeoutMs_));
        case TExitAction::ForceLogoff: return TerminateOwnSession(TLogind(timeoutMs_));
    }
    // Reached only for an action value that none of the cases names.
    return BadExitFlags(flags);
}

TExitCapability TSessionControl::CanExit(UINT flags) { return TExitRequest::Open(flags, timeoutMs_)->Capability(); }

void TSessionControl::PrepareExit(UINT flags, std::function<void(const TExitCapability&)> done) {
    prepared_ = TExitRequest::Open(flags, timeoutMs_);
    prepared_->CapabilityAsync(std::move(done));
}

void TSessionControl::BeginExit(UINT flags, std::function<void(const TExitResult&)> done) {
    // Moving leaves prepared_ empty, so a prepared request is used at most once. If its flags
    // differ (prepared for a reboot, begun as a power off), a new one is opened and the prepared
    // one is dropped.
    std::shared_ptr<TExitRequest> request = std::move(prepared_);
    if (!request || request->Flags() != flags) request = TExitRequest::Open(flags, timeoutMs_);
    request->Send(std::move(done));
}

TSessionControl& SessionControl() { return *gControl; }
void SetSessionControl(TSessionControl* control) { gControl = control ? control : &gSystemControl; }

TExitResult ExitWindowsEx(UINT uFlags, DWORD /*dwReason*/) { return gControl->Exit(uFlags); }
TExitCapability CanExitWindows(UINT uFlags) { return gControl->CanExit(uFlags); }
void PrepareExitWindows(UINT uFlags, std::function<void(const TExitCapability&)> done) {
    gControl->PrepareExit(uFlags, std::move(done));
}
void ExitWindowsExAsync(UINT uFlags, DWORD /*dwReason*/, std::function<void(const TExitResult&)> done) {
    gControl->BeginExit(uFlags, std::move(done));
}
