#include "platform/os/SessionManager.h"

#include <QTimer>
#include <span>

#include "platform/os/Bus.h"

namespace {

struct TDesktopLogout {
    TBusObject object;
    QString method;
    QVariantList args;
};

std::span<const TDesktopLogout> Desktops() {
    static const TDesktopLogout desktops[] = {
        // Mode 1: log out without asking for confirmation.
        {{QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
          QStringLiteral("org.gnome.SessionManager"), "the GNOME session manager (org.gnome.SessionManager)"},
         QStringLiteral("Logout"),
         {QVariant::fromValue<uint>(1)}},
        {{QStringLiteral("org.kde.Shutdown"), QStringLiteral("/Shutdown"), QStringLiteral("org.kde.Shutdown"),
          "the KDE session manager (org.kde.Shutdown)"},
         QStringLiteral("logout"),
         {}},
        // show_dialog = false, allow_save = true.
        {{QStringLiteral("org.xfce.SessionManager"), QStringLiteral("/org/xfce/SessionManager"),
          QStringLiteral("org.xfce.Session.Manager"), "the Xfce session manager (org.xfce.SessionManager)"},
         QStringLiteral("Logout"),
         {false, true}},
    };
    return desktops;
}

// A manager of another version without this method is as good as none; any other answer,
// a refusal included, is the desktop's decision and is reported.
bool AsGoodAsNone(const TOsResult& result) {
    return !result.ok && (result.error == TOsError::Unsupported || result.error == TOsError::NoService);
}

// Asks the managers from index on, one after the other.
void AskFrom(std::size_t index, std::shared_ptr<TBusConnection> bus, int timeoutMs, TDesktopLogoutHandler done) {
    const std::span<const TDesktopLogout> desktops = Desktops();
    while (index < desktops.size() && !bus->HasOwner(desktops[index].object.service)) ++index;
    if (index == desktops.size()) {
        QTimer::singleShot(0, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    const TDesktopLogout& desktop = desktops[index];
    bus->CallAsync(desktop.object, desktop.method, desktop.args, timeoutMs, true,
                   [index, bus, timeoutMs, done = std::move(done)](const TBusReply& reply) mutable {
                       if (AsGoodAsNone(reply.result))
                           AskFrom(index + 1, std::move(bus), timeoutMs, std::move(done));
                       else
                           done(reply.result);
                   });
}

}  // namespace

bool DesktopLogoutAvailable(const TBusConnection& sessionBus) {
    if (!sessionBus.State().ok) return false;
    for (const TDesktopLogout& desktop : Desktops())
        if (sessionBus.HasOwner(desktop.object.service)) return true;
    return false;
}

void LogoutThroughDesktopAsync(std::shared_ptr<TBusConnection> sessionBus, int timeoutMs,
                               TDesktopLogoutHandler done) {
    if (!sessionBus->State().ok) {
        QTimer::singleShot(0, [done = std::move(done)] { done(std::nullopt); });
        return;
    }
    AskFrom(0, std::move(sessionBus), timeoutMs, std::move(done));
}

std::optional<TOsResult> LogoutThroughDesktop(int timeoutMs) {
    const TBusConnection bus(TBusKind::Session);
    if (!bus.State().ok) return std::nullopt;
    for (const TDesktopLogout& desktop : Desktops()) {
        if (!bus.HasOwner(desktop.object.service)) continue;
        TOsResult result = bus.Call(desktop.object, desktop.method, desktop.args, timeoutMs, true).result;
        if (AsGoodAsNone(result)) continue;
        return result;
    }
    return std::nullopt;
}
