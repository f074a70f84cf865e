#include "platform/os/SessionManager.h"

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

}  // namespace

std::optional<TOsResult> LogoutThroughDesktop(int timeoutMs) {
    const TBusConnection bus(TBusKind::Session);
    if (!bus.State().ok) return std::nullopt;
    for (const TDesktopLogout& desktop : Desktops()) {
        if (!bus.HasOwner(desktop.object.service)) continue;
        TOsResult result = bus.Call(desktop.object, desktop.method, desktop.args, timeoutMs, true).result;
        // A manager of another version without this method is as good as none; any
        // other answer, a refusal included, is the desktop's decision and is reported.
        if (!result.ok && (result.error == TOsError::Unsupported || result.error == TOsError::NoService)) continue;
        return result;
    }
    return std::nullopt;
}
