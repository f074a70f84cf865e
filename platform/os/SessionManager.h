#pragma once
// Logging out through the desktop's own session manager, which lets programs close
// properly, rather than through logind, which ends the session's processes outright.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/os/Logind.h"
#include "platform/os/OsResult.h"

// Asks the first desktop session manager that answers on the session bus (GNOME, KDE,
// Xfce, in that order) to log out without a prompt. Returns nothing when none answers
// (no session bus, none of them there, or the one there lacks the method), so that the
// caller can fall back; otherwise the manager's answer.
std::optional<TOsResult> LogoutThroughDesktop(int timeoutMs);

class TBusConnection;

// Whether one of those managers is on the session bus now; waiting, or not.
bool DesktopLogoutAvailable(const TBusConnection& sessionBus);
void DesktopLogoutAvailableAsync(std::shared_ptr<TBusConnection> sessionBus, std::function<void(bool)> done);

// LogoutThroughDesktop without waiting, on a session-bus connection opened beforehand:
// done is called once, from the event loop, with what LogoutThroughDesktop would return.
using TDesktopLogoutHandler = std::function<void(const std::optional<TOsResult>&)>;
void LogoutThroughDesktopAsync(std::shared_ptr<TBusConnection> sessionBus, int timeoutMs, TDesktopLogoutHandler done);

// What holds a log out back in the desktop's session manager where it tells (GNOME's
// inhibitors flagged for logging out), as locks of what "logout" and mode "block", with
// the application's id as who (empty where it gives none) and its reason as why. None where no manager tells. Without
// waiting: done is called once, from the event loop.
void DesktopLogoutInhibitorsAsync(std::shared_ptr<TBusConnection> sessionBus, int timeoutMs, TInhibitorsHandler done);
