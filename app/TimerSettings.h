#pragma once
// What a script may set before a start, by name: the mode ("at" a time of day, "after" a
// delay), its hours and minutes, and the ending. Checked as the window would take them, so
// a setting the window would not start from is refused here with the reason.
#include <cstdint>
#include <string>

#include "app/CountdownView.h"

struct TTimerSettings {
    std::string mode;  // "at", "after", or empty to keep the mode and times
    std::uint64_t hours = 0, minutes = 0;
    std::string action;  // one of ActionName's, or empty to keep the ending

    // Writes the settings into fields; the reason when they cannot be taken (fields unchanged).
    std::string ApplyTo(TCountdownFields& fields) const;
};

// The ending of each item of the "Shut down:" list, by position: "force-logoff", "logoff",
// "poweroff", "reboot", "shutdown"; and back (-1 for a name that is none of them).
const char* ActionName(int kind);
int ActionKind(const std::string& name);
// "force-logoff, logoff, poweroff, reboot or shutdown".
std::string ActionNameList();
// "at" or "after" for a mode index.
const char* ModeName(int mode);
