/*
 * Issues requests to logind's Manager object over one shared system-bus connection, in blocking
 * and asynchronous forms. Power and session actions are sent interactive with the caller's full
 * timeout, while capability, session and inhibitor queries use the shorter query timeout. Small
 * helpers turn raw bus replies into capabilities, session paths and ids, so the blocking and
 * asynchronous variants share the same checks and messages. Each asynchronous callback captures
 * the connection, so it stays alive until the reply arrives.
 */
#include "platform/os/Logind.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <algorithm>

#include "platform/os/Bus.h"

namespace {

const TBusObject kManager{QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                          QStringLiteral("org.freedesktop.login1.Manager"),
                          "the login manager (org.freedesktop.login1)"};

constexpr int kQueryTimeoutMs = 5000;

}  // namespace

// Any text besides these four words, an empty one included, maps to Unknown.
TCapability CapabilityFromText(std::string_view text) {
    if (text == "yes") return TCapability::Yes;
    if (text == "challenge") return TCapability::Challenge;
    if (text == "no") return TCapability::No;
    if (text == "na") return TCapability::NotApplicable;
    return TCapability::Unknown;
}

// Example: a timeout of 25000 ms gives queries 5000 ms, and one of 2000 ms gives them 2000, so
// questions never wait longer than the actions.
TLogind::TLogind(int timeoutMs, std::shared_ptr<TBusConnection> bus)
    : bus_(bus ? std::move(bus) : std::make_shared<TBusConnection>(TBusKind::System)),
      timeoutMs_(timeoutMs),
      queryTimeoutMs_(std::min(timeoutMs, kQueryTimeoutMs)) {}

TLogind::~TLogind() = default;

TOsResult TLogind::PowerOff(bool interactive) const {
    // interactive is passed twice: as logind's own argument and as the call's last parameter.
    return bus_->Call(kManager, QStringLiteral("PowerOff"), {interactive}, timeoutMs_, interactive).result;
}

TOsResult TLogind::Reboot(bool interactive) const {
    return bus_->Call(kManager, QStringLiteral("Reboot"), {interactive}, timeoutMs_, interactive).result;
}

void TLogind::Ask(const QString& method, const QVariantList& args, TOsResultHandler done) const {
    // Always interactive and with the full timeout. The captured bus copy holds the connection
    // until the reply, even if this TLogind is gone by then.
    bus_->CallAsync(kManager, method, args, timeoutMs_, true,
                    [bus = bus_, done = std::move(done)](const TBusReply& reply) { done(reply.result); });
}

void TLogind::PowerOffAsync(TOsResultHandler done) const { Ask(QStringLiteral("PowerOff"), {true}, std::move(done)); }
void TLogind::RebootAsync(TOsResultHandler done) const { Ask(QStringLiteral("Reboot"), {true}, std::move(done)); }
void TLogind::TerminateSessionAsync(const std::string& id, TOsResultHandler done) const {
    Ask(QStringLiteral("TerminateSession"), {QString::fromStdString(id)}, std::move(done));
}

namespace {

TCapability CapabilityOf(const TBusReply& reply, const char* method, TOsResult* failure) {
    // An ok reply with no values is still a failure: it becomes Failed naming the method, while a
    // failed reply's own result is passed on unchanged.
    if (!reply.result.ok || reply.values.isEmpty()) {
        if (failure)
            *failure = reply.result.ok ? TOsResult::Failure(TOsError::Failed,
                                                            "The request failed: the login manager sent no answer to " +
                                                                std::string(method))
                                       : reply.result;
        return TCapability::Unknown;
    }
    // The caller's failure is set to success here, so it is never left holding what it held
    // before.
    if (failure) *failure = TOsResult::Success();
    return CapabilityFromText(reply.values.front().toString().toStdString());
}

TOsResult SessionPathOf(const TBusReply& byPid, QString* path) {
    if (!byPid.result.ok) return byPid.result;
    *path = byPid.values.value(0).value<QDBusObjectPath>().path();
    if (path->isEmpty())
        return TOsResult::Failure(TOsError::Failed, "The request failed: the login manager named no session");
    return TOsResult::Success();
}

TOsResult SessionIdOf(const TBusReply& idReply, const QString& path, std::string* id) {
    if (!idReply.result.ok) return idReply.result;
    const QString sessionId = idReply.values.value(0).toString();
    if (sessionId.isEmpty())
        return TOsResult::Failure(TOsError::Failed,
                                  "The request failed: the session " + path.toStdString() + " has no id");
    // id may be null, in which case only the check is made.
    if (id) *id = sessionId.toStdString();
    return TOsResult::Success();
}

// Same service and label as the manager, but with the object path logind named and the Session
// interface, for reading the session's properties.
TBusObject SessionObject(const QString& path) {
    return {kManager.service, path, QStringLiteral("org.freedesktop.login1.Session"), kManager.label};
}

}  // namespace

TCapability TLogind::Can(const char* method, TOsResult* failure) const {
    // No arguments and the short query timeout; the call's interactive parameter is not given.
    return CapabilityOf(bus_->Call(kManager, QString::fromLatin1(method), {}, queryTimeoutMs_), method, failure);
}

TCapability TLogind::CanPowerOff(TOsResult* failure) const { return Can("CanPowerOff", failure); }
TCapability TLogind::CanReboot(TOsResult* failure) const { return Can("CanReboot", failure); }

void TLogind::CanAsync(const char* method, TCapabilityHandler done) const {
    // method is captured as a pointer; the callers pass string literals, which outlive the reply.
    bus_->CallAsync(kManager, QString::fromLatin1(method), {}, queryTimeoutMs_, false,
                    [bus = bus_, method, done = std::move(done)](const TBusReply& reply) {
                        TOsResult failure;
                        const TCapability value = CapabilityOf(reply, method, &failure);
                        done(value, failure);
                    });
}

void TLogind::CanPowerOffAsync(TCapabilityHandler done) const { CanAsync("CanPowerOff", std::move(done)); }
void TLogind::CanRebootAsync(TCapabilityHandler done) const { CanAsync("CanReboot", std::move(done)); }

TOsResult TLogind::SessionOfProcess(std::uint32_t pid, std::string* id) const {
    QString path;
    const TOsResult found = SessionPathOf(
        bus_->Call(kManager, QStringLiteral("GetSessionByPID"), {pid}, queryTimeoutMs_), &path);
    if (!found.ok) return found;
    return SessionIdOf(bus_->GetProperty(SessionObject(path), QStringLiteral("Id"), queryTimeoutMs_), path, id);
}

void TLogind::SessionOfProcessAsync(std::uint32_t pid, TSessionHandler done) const {
    // Two chained calls: the path from GetSessionByPID, then the Id property of that object. A
    // failure at either step reaches done with an empty id.
    bus_->CallAsync(kManager, QStringLiteral("GetSessionByPID"), {pid}, queryTimeoutMs_, false,
                    [bus = bus_, timeout = queryTimeoutMs_, done = std::move(done)](const TBusReply& byPid) {
                        QString path;
                        const TOsResult found = SessionPathOf(byPid, &path);
                        if (!found.ok) return done(found, {});
                        // Uses the captured bus rather than bus_, since this runs after the first
                        // reply, when the TLogind may be gone.
                        bus->GetPropertyAsync(SessionObject(path), QStringLiteral("Id"), timeout,
                                              [bus, path, done](const TBusReply& idReply) {
                                                  std::string id;
                                                  const TOsResult result = SessionIdOf(idReply, path, &id);
                                                  done(result, id);
                                              });
                    });
}

void TLogind::ListInhibitorsAsync(TInhibitorsHandler done) const {
    bus_->CallAsync(kManager, QStringLiteral("ListInhibitors"), {}, queryTimeoutMs_, false,
                    [bus = bus_, done = std::move(done)](const TBusReply& reply) {
                        std::vector<TInhibitor> locks;
                        if (reply.result.ok) {
                            // Each entry is read as four strings and two unsigned numbers, in
                            // logind's order: what, who, why, mode, uid, pid.
                            const QDBusArgument list = reply.values.value(0).value<QDBusArgument>();
                            list.beginArray();
                            while (!list.atEnd()) {
                                QString what, who, why, mode;
                                uint uid = 0, pid = 0;
                                list.beginStructure();
                                list >> what >> who >> why >> mode >> uid >> pid;
                                list.endStructure();
                                locks.push_back({what.toStdString(), who.toStdString(), why.toStdString(),
                                                 mode.toStdString(), uid, pid});
                            }
                            list.endArray();
                        }
                        // On a failed reply the list is empty and the failure is passed on.
                        done(reply.result, locks);
                    });
}

void TLogind::ScheduledShutdownAsync(TScheduledShutdownHandler done) const {
    bus_->GetPropertyAsync(kManager, QStringLiteral("ScheduledShutdown"), queryTimeoutMs_,
                           [bus = bus_, done = std::move(done)](const TBusReply& reply) {
                               TScheduledShutdown schedule;
                               // The property is a structure of a kind and a microsecond count.
                               // When it does not convert, schedule stays empty with usec 0, while
                               // the reply's result, possibly ok, is still passed on.
                               if (reply.result.ok && reply.values.value(0).canConvert<QDBusArgument>()) {
                                   const QDBusArgument value = reply.values.value(0).value<QDBusArgument>();
                                   QString kind;
                                   qulonglong usec = 0;
                                   value.beginStructure();
                                   value >> kind >> usec;
                                   value.endStructure();
                                   schedule = {kind.toStdString(), usec};
                               }
                               done(reply.result, schedule);
                           });
}

TOsResult TLogind::TerminateSession(const std::string& id) const {
    // Blocking, interactive and with the full timeout, as the power requests are.
    return bus_->Call(kManager, QStringLiteral("TerminateSession"), {QString::fromStdString(id)}, timeoutMs_, true)
        .result;
}
