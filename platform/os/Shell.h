#pragma once
// ShellExecuteA for the one use this program has: opening a mail or web address with the
// desktop's handler (xdg-open).
//
// Only mailto:, http: and https: addresses are opened, and the handler is started
// without a shell with the address as its single argument, so no text in an address
// can become a command or an option.
#include <string>
#include <string_view>

#include "platform/os/WinTypes.h"

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// Win32's error values; anything above 32 means success.
constexpr HINSTANCE ERROR_FILE_NOT_FOUND = 2;
constexpr HINSTANCE SE_ERR_FNF = 2;
constexpr HINSTANCE SE_ERR_NOASSOC = 31;

// Whether the address is one this program opens: a mailto:, http: or https: address
// (scheme in any case; the web ones with "//" and a host) without control characters.
bool IsOpenableAddress(std::string_view target);

// The process-wide opener; tests and the application may install their own.
class TShellOpener {
public:
    virtual ~TShellOpener() = default;
    // verb is "open" (or empty, meaning the same). Returns > 32 on success,
    // SE_ERR_NOASSOC for verbs and addresses that are not opened,
    // ERROR_FILE_NOT_FOUND for an empty target or when xdg-open cannot be started.
    virtual HINSTANCE Open(const std::string& verb, const std::string& target);
};

TShellOpener& ShellOpener();
void SetShellOpener(TShellOpener* opener);  // nullptr restores the system's

// lpParameters, lpDirectory and nShowCmd are accepted for the Win32 signature and not
// used: an address takes no parameters, and the handler decides how to show itself.
HINSTANCE ShellExecuteA(HWND hwnd, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR lpParameters, LPCSTR lpDirectory,
                        int nShowCmd);
