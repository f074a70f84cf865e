#pragma once
// Ending the session or the machine: ExitWindowsEx with its Win32 flags, carried out
// through logind and the desktop's session manager.
//
// Unlike Win32, the result is returned with the reason of a failure, so the caller can
// tell the user instead of carrying on as if it had worked.
//
// Authentication: requests go out "interactive", so polkit may ask the user through the
// desktop's authentication agent. When no agent is there to ask (nobody at a graphical
// session), logind refuses at once and the result says access denied. When an agent
// shows a dialog that nobody answers, the call gives up after the timeout and reports
// no answer; logind keeps the request open meanwhile, so a late confirmation still
// carries it out.
#include <functional>
#include <memory>

#include "platform/os/ExitFlags.h"

class TExitRequest;

// The process-wide handler of these requests; tests and the application may install
// their own to observe or redirect them.
class TSessionControl {
public:
    TSessionControl();
    virtual ~TSessionControl();
    virtual TExitResult Exit(UINT flags);
    virtual TExitCapability CanExit(UINT flags);

    // Readies the request for flags ahead of time: opens the connections it will go through
    // and says, as CanExit does, whether the system would carry it out.
    virtual TExitCapability PrepareExit(UINT flags);
    // Sends the request without waiting: done is called once, from the event loop, with the
    // answer. What PrepareExit readied for the same flags is used, so that only the request
    // itself goes out now.
    virtual void BeginExit(UINT flags, std::function<void(const TExitResult&)> done);

    // How long to wait for an answer, time to authenticate included.
    int TimeoutMs() const { return timeoutMs_; }
    void SetTimeoutMs(int ms) { timeoutMs_ = ms; }

private:
    int timeoutMs_ = 25000;
    std::shared_ptr<TExitRequest> prepared_;
};

// The handler in use; SetSessionControl(nullptr) restores the system's.
TSessionControl& SessionControl();
void SetSessionControl(TSessionControl* control);

// dwReason is accepted for the Win32 signature and not used.
TExitResult ExitWindowsEx(UINT uFlags, DWORD dwReason);
// Whether the request could be carried out: logind's CanPowerOff/CanReboot; for logging
// off, whether a desktop session manager or a logind session is there (ending one's own
// session needs nobody's permission).
TExitCapability CanExitWindows(UINT uFlags);
// The asynchronous pair (see TSessionControl::PrepareExit and BeginExit).
TExitCapability PrepareExitWindows(UINT uFlags);
void ExitWindowsExAsync(UINT uFlags, DWORD dwReason, std::function<void(const TExitResult&)> done);
