/*
 * Maps Win32 ending flags to an action, rejecting unknown bits.
 */
#include "platform/os/ExitFlags.h"

std::optional<TExitAction> ExitActionOf(UINT flags) {
    constexpr UINT known = EWX_SHUTDOWN | EWX_REBOOT | EWX_FORCE | EWX_POWEROFF | EWX_FORCEIFHUNG;
    if (flags & ~known) return std::nullopt;
    // Only the three action bits choose the case, so EWX_FORCE matters only for log off; 0x06
    // masks to EWX_REBOOT, while 0x03 falls to default.
    switch (flags & (EWX_SHUTDOWN | EWX_REBOOT | EWX_POWEROFF)) {
        case EWX_LOGOFF: return (flags & EWX_FORCE) ? TExitAction::ForceLogoff : TExitAction::Logoff;
        case EWX_SHUTDOWN:
        case EWX_POWEROFF:
        case EWX_SHUTDOWN | EWX_POWEROFF: return TExitAction::PowerOff;
        case EWX_REBOOT: return TExitAction::Reboot;
        default: return std::nullopt;
    }
}
