#include "platform/os/Logind.h"

#include <QDBusObjectPath>
#include <algorithm>

#include "platform/os/Bus.h"

namespace {

const TBusObject kManager{QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                          QStringLiteral("org.freedesktop.login1.Manager"),
                          "the login manager (org.freedesktop.login1)"};

constexpr int kQueryTimeoutMs = 5000;

}  // namespace

TCapability CapabilityFromText(std::string_view text) {
    if (text == "yes") return TCapability::Yes;
    if (text == "challenge") return TCapability::Challenge;
    if (text == "no") return TCapability::No;
    if (text == "na") return TCapability::NotApplicable;
    return TCapability::Unknown;
}

TLogind::TLogind(int timeoutMs, std::shared_ptr<TBusConnection> bus)
    : bus_(bus ? std::move(bus) : std::make_shared<TBusConnection>(TBusKind::System)),
      timeoutMs_(timeoutMs),
      queryTimeoutMs_(std::min(timeoutMs, kQueryTimeoutMs)) {}

TLogind::~TLogind() = default;

TOsResult TLogind::PowerOff(bool interactive) const {
    return bus_->Call(kManager, QStringLiteral("PowerOff"), {interactive}, timeoutMs_, interactive).result;
}

TOsResult TLogind::Reboot(bool interactive) const {
    return bus_->Call(kManager, QStringLiteral("Reboot"), {interactive}, timeoutMs_, interactive).result;
}

void TLogind::Ask(const QString& method, const QVariantList& args, TOsResultHandler done) const {
    bus_->CallAsync(kManager, method, args, timeoutMs_, true,
                    [bus = bus_, done = std::move(done)](const TBusReply& reply) { done(reply.result); });
}

void TLogind::PowerOffAsync(TOsResultHandler done) const { Ask(QStringLiteral("PowerOff"), {true}, std::move(done)); }
void TLogind::RebootAsync(TOsResultHandler done) const { Ask(QStringLiteral("Reboot"), {true}, std::move(done)); }
void TLogind::TerminateSessionAsync(const std::string& id, TOsResultHandler done) const {
    Ask(QStringLiteral("TerminateSession"), {QString::fromStdString(id)}, std::move(done));
}

TCapability TLogind::Can(const char* method, TOsResult* failure) const {
    const TBusReply reply = bus_->Call(kManager, QString::fromLatin1(method), {}, queryTimeoutMs_);
    if (!reply.result.ok || reply.values.isEmpty()) {
        if (failure)
            *failure = reply.result.ok ? TOsResult::Failure(TOsError::Failed,
                                                            "The request failed: the login manager sent no answer to " +
                                                                std::string(method))
                                       : reply.result;
        return TCapability::Unknown;
    }
    if (failure) *failure = TOsResult::Success();
    return CapabilityFromText(reply.values.front().toString().toStdString());
}

TCapability TLogind::CanPowerOff(TOsResult* failure) const { return Can("CanPowerOff", failure); }
TCapability TLogind::CanReboot(TOsResult* failure) const { return Can("CanReboot", failure); }

TOsResult TLogind::SessionOfProcess(std::uint32_t pid, std::string* id) const {
    const TBusReply byPid = bus_->Call(kManager, QStringLiteral("GetSessionByPID"), {pid}, queryTimeoutMs_);
    if (!byPid.result.ok) return byPid.result;
    const QString path = byPid.values.value(0).value<QDBusObjectPath>().path();
    if (path.isEmpty())
        return TOsResult::Failure(TOsError::Failed, "The request failed: the login manager named no session");
    const TBusObject session{kManager.service, path, QStringLiteral("org.freedesktop.login1.Session"), kManager.label};
    const TBusReply idReply = bus_->GetProperty(session, QStringLiteral("Id"), queryTimeoutMs_);
    if (!idReply.result.ok) return idReply.result;
    const QString sessionId = idReply.values.value(0).toString();
    if (sessionId.isEmpty())
        return TOsResult::Failure(TOsError::Failed,
                                  "The request failed: the session " + path.toStdString() + " has no id");
    if (id) *id = sessionId.toStdString();
    return TOsResult::Success();
}

TOsResult TLogind::TerminateSession(const std::string& id) const {
    return bus_->Call(kManager, QStringLiteral("TerminateSession"), {QString::fromStdString(id)}, timeoutMs_, true)
        .result;
}
