#include "platform/os/ExitWindows.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "platform/os/SessionManager.h"

namespace {

std::string Hex(UINT flags) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", flags);
    return text;
}

TExitResult BadFlags(UINT flags) {
    return TOsResult::Failure(TOsError::BadRequest,
                              "Not a valid request: the flags " + Hex(flags) +
                                  " are unknown or contradict each other");
}

// The caller's own session: the one logind files our process under, else the one the
// environment names (a process started outside the session's scope, e.g. by a user
// service, still carries XDG_SESSION_ID).
TExitResult TerminateOwnSession(const TLogind& logind) {
    std::string id;
    TExitResult found = logind.SessionOfProcess(static_cast<std::uint32_t>(getpid()), &id);
    if (!found.ok) {
        if (found.error == TOsError::NoBus || found.error == TOsError::NoService) return found;
        const char* fromEnv = std::getenv("XDG_SESSION_ID");
        if (!fromEnv || !*fromEnv)
            return TOsResult::Failure(TOsError::NoSession,
                                      "No session: this program belongs to no login session, and XDG_SESSION_ID is "
                                      "not set. " +
                                          found.reason,
                                      found.busError);
        id = fromEnv;
    }
    return logind.TerminateSession(id);
}

TSessionControl gSystemControl;
TSessionControl* gControl = &gSystemControl;

}  // namespace

std::optional<TExitAction> ExitActionOf(UINT flags) {
    constexpr UINT known = EWX_SHUTDOWN | EWX_REBOOT | EWX_FORCE | EWX_POWEROFF | EWX_FORCEIFHUNG;
    if (flags & ~known) return std::nullopt;
    switch (flags & (EWX_SHUTDOWN | EWX_REBOOT | EWX_POWEROFF)) {
        case EWX_LOGOFF:
            return (flags & EWX_FORCE) ? TExitAction::ForceLogoff : TExitAction::Logoff;
        case EWX_SHUTDOWN:
        case EWX_POWEROFF:
        case EWX_SHUTDOWN | EWX_POWEROFF:
            return TExitAction::PowerOff;
        case EWX_REBOOT:
            return TExitAction::Reboot;
        default:
            return std::nullopt;
    }
}

TExitResult TSessionControl::Exit(UINT flags) {
    const std::optional<TExitAction> action = ExitActionOf(flags);
    if (!action) return BadFlags(flags);
    switch (*action) {
        case TExitAction::PowerOff:
            return TLogind(timeoutMs_).PowerOff(true);
        case TExitAction::Reboot:
            return TLogind(timeoutMs_).Reboot(true);
        case TExitAction::Logoff:
            if (std::optional<TExitResult> desktop = LogoutThroughDesktop(timeoutMs_)) return *desktop;
            // No desktop session manager to ask: end the session as the forced log off does.
            return TerminateOwnSession(TLogind(timeoutMs_));
        case TExitAction::ForceLogoff:
            return TerminateOwnSession(TLogind(timeoutMs_));
    }
    return BadFlags(flags);
}

TExitCapability TSessionControl::CanExit(UINT flags) {
    const std::optional<TExitAction> action = ExitActionOf(flags);
    if (!action) return {TCapability::No, BadFlags(flags).reason};
    TOsResult failure;
    TCapability value = TCapability::Yes;
    switch (*action) {
        case TExitAction::PowerOff:
            value = TLogind(timeoutMs_).CanPowerOff(&failure);
            break;
        case TExitAction::Reboot:
            value = TLogind(timeoutMs_).CanReboot(&failure);
            break;
        case TExitAction::Logoff:
        case TExitAction::ForceLogoff:
            break;
    }
    return {value, failure.reason};
}

TSessionControl& SessionControl() { return *gControl; }
void SetSessionControl(TSessionControl* control) { gControl = control ? control : &gSystemControl; }

TExitResult ExitWindowsEx(UINT uFlags, DWORD /*dwReason*/) { return gControl->Exit(uFlags); }
TExitCapability CanExitWindows(UINT uFlags) { return gControl->CanExit(uFlags); }
