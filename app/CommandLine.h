#pragma once
// The program's command line: what to set, which command to give and whether to print the
// state. The same request goes to the running timer over the bus, or to a new one.
#include <QStringList>
#include <cstdint>
#include <string>

#include "app/TimerSettings.h"

class TCommandLine {
public:
    enum class Outcome {
        Run,    // go on: start or reach the timer
        Print,  // print Text() and exit 0 (--help, --version)
        Fail,   // print Text() on standard error and exit 2
    };

    // arguments as the program got them, its own name first.
    static TCommandLine Parse(const QStringList& arguments);

    Outcome outcome = Outcome::Run;
    std::string text;
    TTimerSettings settings;  // applied when configure
    bool configure = false;
    // "Start", "Pause", "Resume", "Reset", "Extend", "Quit", or empty.
    std::string command;
    std::uint32_t extendMinutes = 0;
    bool status = false;

    // Whether only a running timer can answer (nothing to start a new one with).
    bool NeedsRunningTimer() const;
};
