#pragma once
// MessageBeep: the desktop's simple beep, whatever sound type is asked for.
#include "platform/os/WinTypes.h"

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
