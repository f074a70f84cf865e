#pragma once
// The Win32 flags of an ending, what a combination of them asks for, and the types of the
// answers: shared by the request (ExitRequest) and the process-wide handler (ExitWindows).
#include <optional>
#include <string>

#include "platform/os/Logind.h"
#include "platform/os/OsResult.h"
#include "platform/os/WinTypes.h"

constexpr UINT EWX_LOGOFF = 0x00;
constexpr UINT EWX_SHUTDOWN = 0x01;
constexpr UINT EWX_REBOOT = 0x02;
constexpr UINT EWX_FORCE = 0x04;
constexpr UINT EWX_POWEROFF = 0x08;
constexpr UINT EWX_FORCEIFHUNG = 0x10;

using TExitResult = TOsResult;

// What a combination of flags asks for:
//   EWX_SHUTDOWN, EWX_POWEROFF or both        -> PowerOff  (logind PowerOff)
//   EWX_REBOOT                                -> Reboot    (logind Reboot)
//   EWX_LOGOFF                                -> Logoff    (desktop session manager, else logind)
//   EWX_LOGOFF | EWX_FORCE                    -> ForceLogoff (logind TerminateSession)
// EWX_FORCE and EWX_FORCEIFHUNG change nothing for power off and reboot: logind does
// not wait for programs, and overriding inhibitors is asked of polkit by logind itself.
// Unknown bits, and EWX_REBOOT with EWX_SHUTDOWN or EWX_POWEROFF, are no request at all.
enum class TExitAction { PowerOff, Reboot, Logoff, ForceLogoff };
std::optional<TExitAction> ExitActionOf(UINT flags);

struct TExitCapability {
    TCapability value = TCapability::Unknown;
    std::string reason;               // why Unknown, or why the flags are no request
    TOsError error = TOsError::None;  // the kind of failure behind Unknown
};
