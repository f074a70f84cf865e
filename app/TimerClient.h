#pragma once
// The command line's side of the bus interface: hands a request to the timer already running
// in the session and reads its answer back.
#include <QDBusConnection>
#include <QVariantMap>
#include <string>

class TCommandLine;

class TTimerClient {
public:
    TTimerClient(const QDBusConnection& connection, int timeoutMs);

    // Whether the timer's name is owned on the bus.
    bool TimerRunning() const;

    // What came of a request: the exit status, and what to print on standard output and error.
    struct TResult {
        int status = 0;
        bool answered = true;  // false when the timer did not answer in time
        std::string out, err;
    };
    // Configure, then the command (Show when there is none), then the state when asked for.
    TResult Send(const TCommandLine& line) const;

    // The state as --status prints it, one "key: value" a line.
    static std::string StatusText(const QVariantMap& properties);
    // --status's exit status: 0 while a countdown runs, else 1.
    static int StatusExit(const QVariantMap& properties);

private:
    QDBusConnection connection_;
    int timeoutMs_;
};
