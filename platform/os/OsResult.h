#pragma once
// The outcome of a request to the operating system: success, or why not, in words a
// message box can show.
#include <string>
#include <utility>

enum class TOsError {
    None,
    BadRequest,    // the request itself made no sense (unknown or contradictory flags)
    NoBus,         // the message bus could not be reached
    NoService,     // nothing on the bus answers for the service
    Unsupported,   // the service is there but does not offer the method
    AccessDenied,  // the service or polkit refused
    NoAnswer,      // no answer in time
    NoSession,     // this process belongs to no login session
    Failed,        // any other error the service reported
};

struct TOsResult {
    bool ok = true;
    TOsError error = TOsError::None;
    std::string reason;    // one readable sentence; empty on success
    std::string busError;  // the D-Bus error name behind a failure, when there is one

    explicit operator bool() const { return ok; }

    static TOsResult Success() { return {}; }
    static TOsResult Failure(TOsError error, std::string reason, std::string busError = {}) {
        return {false, error, std::move(reason), std::move(busError)};
    }
};
