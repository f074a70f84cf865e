#pragma once
// SIGTERM, SIGINT and SIGHUP as requests to end: the signal handler only notes the signal, and the
// request is handed to the GUI thread between two messages, so no handler (a countdown
// step, a request being sent) is cut off half-way.
#include <functional>
#include <memory>

class QSocketNotifier;

class TTerminationSignals {
public:
    // Installs the handlers; ask runs on the GUI thread for each signal received.
    explicit TTerminationSignals(std::function<void()> ask);
    ~TTerminationSignals();  // the default actions come back
    TTerminationSignals(const TTerminationSignals&) = delete;
    TTerminationSignals& operator=(const TTerminationSignals&) = delete;

private:
    std::function<void()> ask_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
