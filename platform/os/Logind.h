#pragma once
// The requests this program makes of systemd-logind's Manager (org.freedesktop.login1)
// on the system bus.
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/OsResult.h"

class TBusConnection;

// logind's answer to CanPowerOff/CanReboot: allowed, allowed after authentication,
// refused, not applicable on this machine; Unknown when it could not be asked.
enum class TCapability { Yes, Challenge, No, NotApplicable, Unknown };

TCapability CapabilityFromText(std::string_view text);

using TOsResultHandler = std::function<void(const TOsResult&)>;

// One of logind's inhibitor locks: what it holds back ("shutdown:sleep"), who holds it and
// why, its mode ("block" or "delay"), and the holder's user and process.
struct TInhibitor {
    std::string what, who, why, mode;
    std::uint32_t uid = 0, pid = 0;
};
using TInhibitorsHandler = std::function<void(const TOsResult&, const std::vector<TInhibitor>&)>;
// The shutdown logind has scheduled itself (`shutdown +N`): its kind ("poweroff", "reboot",
// "halt", or a "dry-" one that only pretends) and when, in microseconds since the epoch;
// usec 0 when none is set.
struct TScheduledShutdown {
    std::string kind;
    std::uint64_t usec = 0;
};
using TScheduledShutdownHandler = std::function<void(const TOsResult&, const TScheduledShutdown&)>;
// The capability, and on failure (Unknown) why.
using TCapabilityHandler = std::function<void(TCapability, const TOsResult& failure)>;
using TSessionHandler = std::function<void(const TOsResult&, const std::string& id)>;

class TLogind {
public:
    // timeoutMs bounds the requests that may wait for someone to authenticate;
    // plain questions wait no longer than a few seconds. bus: a system-bus connection
    // opened beforehand; without one, a new one is opened.
    explicit TLogind(int timeoutMs, std::shared_ptr<TBusConnection> bus = {});
    ~TLogind();

    TOsResult PowerOff(bool interactive) const;
    TOsResult Reboot(bool interactive) const;
    // The same requests without waiting (see TBusConnection::CallAsync); the connection is
    // kept until the answer.
    void PowerOffAsync(TOsResultHandler done) const;
    void RebootAsync(TOsResultHandler done) const;
    void TerminateSessionAsync(const std::string& id, TOsResultHandler done) const;

    // On failure the capability is Unknown and *failure says why.
    TCapability CanPowerOff(TOsResult* failure = nullptr) const;
    TCapability CanReboot(TOsResult* failure = nullptr) const;
    // The same without waiting: done is called once, from the event loop.
    void CanPowerOffAsync(TCapabilityHandler done) const;
    void CanRebootAsync(TCapabilityHandler done) const;

    // The id of the session the process belongs to (GetSessionByPID, then the session's
    // Id property: object paths escape ids, so the path is not the id).
    TOsResult SessionOfProcess(std::uint32_t pid, std::string* id) const;
    void SessionOfProcessAsync(std::uint32_t pid, TSessionHandler done) const;

    // The locks held now (ListInhibitors), without waiting.
    void ListInhibitorsAsync(TInhibitorsHandler done) const;
    // The ScheduledShutdown property, without waiting; none when it could not be read.
    void ScheduledShutdownAsync(TScheduledShutdownHandler done) const;
    TOsResult TerminateSession(const std::string& id) const;

private:
    TCapability Can(const char* method, TOsResult* failure) const;
    void CanAsync(const char* method, TCapabilityHandler done) const;
    void Ask(const QString& method, const QVariantList& args, TOsResultHandler done) const;

    std::shared_ptr<TBusConnection> bus_;
    int timeoutMs_;
    int queryTimeoutMs_;
};
