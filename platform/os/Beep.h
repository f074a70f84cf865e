#pragma once
// MessageBeep: the desktop's simple beep, whatever sound type is asked for.
#include "platform/os/WinTypes.h"

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;

// The process-wide beeper; tests and the application may install their own.
class TBeeper {
public:
    virtual ~TBeeper() = default;
    // With a QApplication, its beep; otherwise the terminal bell on standard error when
    // that is a terminal. FALSE when there was nothing to ring.
    virtual BOOL Beep(UINT type);
};

TBeeper& Beeper();
void SetBeeper(TBeeper* beeper);  // nullptr restores the system's

BOOL MessageBeep(UINT uType);
