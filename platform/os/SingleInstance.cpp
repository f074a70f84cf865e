/*
 * Claims the program's name on the session bus once the connection settles. publish runs first,
 * then RequestName is sent with the do-not-queue flag. A primary-owner reply gives Owned, any
 * other reply gives Taken, and a failed bus or call gives NoBus. Settle stores the claim before
 * calling OnSettled, so Claim() already agrees inside the callback.
 */
#include "platform/os/SingleInstance.h"

#include "platform/os/Bus.h"

namespace {

const TBusObject kBus{QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                      QStringLiteral("org.freedesktop.DBus"), "the desktop session bus"};
constexpr uint kDoNotQueue = 4;
constexpr uint kPrimaryOwner = 1;
constexpr int kClaimTimeoutMs = 5000;

}  // namespace

TSingleInstance::TSingleInstance(const QString& name, std::function<void(const QDBusConnection&)> publish)
    : name_(name), bus_(std::make_shared<TBusConnection>(TBusKind::Session)) {
    // Both callbacks hold only a weak copy of alive_, which expires with the instance, so an
    // answer arriving after destruction returns without touching this.
    const std::weak_ptr<char> alive = alive_;
    bus_->WhenSettled([this, alive, publish = std::move(publish)] {
        if (alive.expired()) return;
        if (!bus_->State().ok) return Settle(TClaim::NoBus);
        if (publish) publish(bus_->Connection());
        bus_->CallAsync(kBus, QStringLiteral("RequestName"), {name_, kDoNotQueue}, kClaimTimeoutMs, false,
                        [this, alive](const TBusReply& reply) {
                            if (alive.expired()) return;
                            if (!reply.result.ok) return Settle(TClaim::NoBus);
                            Settle(reply.values.value(0).toUInt() == kPrimaryOwner ? TClaim::Owned : TClaim::Taken);
                        });
    });
}

TSingleInstance::~TSingleInstance() = default;

void TSingleInstance::Settle(TClaim claim) {
    claim_ = claim;
    if (OnSettled) OnSettled(claim);
}
