/*
 * Finds a desktop session manager on the session bus and asks it to log out without a prompt, or
 * reads GNOME's logout inhibitors. A fixed table gives each manager's object, method and
 * arguments, tried in table order. The blocking path walks the table in a loop; the asynchronous
 * one uses chained callbacks that pass the shared connection along. A manager that is missing or
 * lacks the method is skipped in favour of the next, while any other answer ends the search.
 * Inhibitors are read one object at a time through a shared state record.
 */
#include "platform/os/SessionManager.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QTimer>
#include <span>

#include "platform/os/Bus.h"

namespace {

struct TDesktopLogout {
    TBusObject object;
    QString method;
    QVariantList args;
};

// A function-local static, built once on first use; the order of its entries is the order in which
// managers are tried.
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
    // Example: GNOME present but answering Unsupported moves on to KDE, while AccessDenied from
    // GNOME is returned and KDE is never asked.
    return !result.ok && (result.error == TOsError::Unsupported || result.error == TOsError::NoService);
}

// The first manager from index on that is on the bus (Desktops().size() when none), asked
// one after the other without waiting.
void FirstPresentFrom(std::size_t index, std::shared_ptr<TBusConnection> bus, std::function<void(std::size_t)> done) {
    const std::span<const TDesktopLogout> desktops = Desktops();
    if (index == desktops.size()) {
        // Posted with a zero timer rather than called directly, so even when nothing is left to
        // ask, done still runs from the event loop and never inside the caller.
        QTimer::singleShot(0, [done = std::move(done), index] { done(index); });
        return;
    }
    // The reference is taken before bus is moved into the callback, so the call is made on a live
    // object whose ownership the callback then holds.
    const TBusConnection& connection = *bus;
    connection.HasOwnerAsync(desktops[index].object.service,
                             [index, bus = std::move(bus), done = std::move(done)](bool present) mutable {
                                 if (present) return done(index);
                                 // Each absent manager schedules the check of the next one, so
                                 // only one query is outstanding at a time.
                                 FirstPresentFrom(index + 1, std::move(bus), std::move(done));
                             });
}

// Asks the managers from index on, one after the other.
void AskFrom(std::size_t index, std::shared_ptr<TBusConnection> bus, int timeoutMs, TDesktopLogoutHandler done) {
    FirstPresentFrom(index, bus, [bus, timeoutMs, done = std::move(done)](std::size_t found) mutable {
        // No manager is left on the bus, and nullopt tells the caller to fall back.
        if (found == Desktops().size()) return done(std::nullopt);
        const TDesktopLogout& desktop = Desktops()[found];
        bus->CallAsync(desktop.object, desktop.method, desktop.args, timeoutMs, true,
                       [found, bus, timeoutMs, done = std::move(done)](const TBusReply& reply) mutable {
                           // Skipping restarts from found + 1, so the managers after this one are
                           // searched again for presence.
                           if (AsGoodAsNone(reply.result))
                               AskFrom(found + 1, std::move(bus), timeoutMs, std::move(done));
                           else
                               done(reply.result);
                       });
    });
}

}  // namespace

bool DesktopLogoutAvailable(const TBusConnection& sessionBus) {
    // A session bus that could not be opened counts as no manager.
    if (!sessionBus.State().ok) return false;
    for (const TDesktopLogout& desktop : Desktops())
        if (sessionBus.HasOwner(desktop.object.service)) return true;
    return false;
}

void DesktopLogoutAvailableAsync(std::shared_ptr<TBusConnection> sessionBus, std::function<void(bool)> done) {
    FirstPresentFrom(0, std::move(sessionBus),
                     [done = std::move(done)](std::size_t found) { done(found < Desktops().size()); });
}

void LogoutThroughDesktopAsync(std::shared_ptr<TBusConnection> sessionBus, int timeoutMs, TDesktopLogoutHandler done) {
    // A connection that failed answers every question with "no", so this ends in nothing.
    AskFrom(0, std::move(sessionBus), timeoutMs, std::move(done));
}

std::optional<TOsResult> LogoutThroughDesktop(int timeoutMs) {
    // Opens its own session-bus connection for this one call, destroyed when this returns.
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

namespace {

const TBusObject kGnomeSession{QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
                               QStringLiteral("org.gnome.SessionManager"),
                               "the GNOME session manager (org.gnome.SessionManager)"};
// The inhibitor's flag for logging out.
constexpr uint kInhibitLogout = 1;

// Shared by every step of the chained reads: the connection, the paths to visit, and the locks
// gathered so far, finally handed to done.
struct TInhibitorsRead {
    std::shared_ptr<TBusConnection> bus;
    int timeoutMs;
    QList<QDBusObjectPath> paths;
    std::vector<TInhibitor> locks;
    TInhibitorsHandler done;
};

// Reads the inhibitors from index on, one after the other: flags, then app id and reason.
void ReadInhibitorsFrom(std::size_t index, std::shared_ptr<TInhibitorsRead> read) {
    // Past the last path, every lock gathered is reported as a success, even if some inhibitors
    // were skipped.
    if (index == static_cast<std::size_t>(read->paths.size())) return read->done(TOsResult::Success(), read->locks);
    const TBusObject inhibitor{kGnomeSession.service, read->paths[static_cast<qsizetype>(index)].path(),
                               QStringLiteral("org.gnome.SessionManager.Inhibitor"), kGnomeSession.label};
    // One that went meanwhile, or does not answer, is skipped.
    read->bus->CallAsync(
        inhibitor, QStringLiteral("GetFlags"), {}, read->timeoutMs, false,
        [index, read, inhibitor](const TBusReply& flags) {
            // Inhibitors whose flags lack the logout bit are passed over, as are those whose
            // GetFlags failed.
            if (!flags.result.ok || !(flags.values.value(0).toUInt() & kInhibitLogout))
                return ReadInhibitorsFrom(index + 1, read);
            read->bus->CallAsync(
                inhibitor, QStringLiteral("GetAppId"), {}, read->timeoutMs, false,
                [index, read, inhibitor](const TBusReply& app) {
                    read->bus->CallAsync(
                        inhibitor, QStringLiteral("GetReason"), {}, read->timeoutMs, false,
                        [index, read, app](const TBusReply& reason) {
                            // A failed GetAppId or GetReason is not checked: its missing value
                            // reads as an empty string, and the lock is still recorded, with uid
                            // and pid 0.
                            read->locks.push_back({"logout", app.values.value(0).toString().toStdString(),
                                                   reason.values.value(0).toString().toStdString(), "block", 0, 0});
                            ReadInhibitorsFrom(index + 1, read);
                        });
                });
        });
}

}  // namespace

void DesktopLogoutInhibitorsAsync(std::shared_ptr<TBusConnection> sessionBus, int timeoutMs, TInhibitorsHandler done) {
    const TBusConnection& connection = *sessionBus;
    connection.HasOwnerAsync(
        kGnomeSession.service, [bus = std::move(sessionBus), timeoutMs, done = std::move(done)](bool present) mutable {
            // The absence of the GNOME manager is not an error: the result is success with no
            // locks.
            if (!present) return done(TOsResult::Success(), {});
            const TBusConnection& asked = *bus;
            asked.CallAsync(kGnomeSession, QStringLiteral("GetInhibitors"), {}, timeoutMs, false,
                            [bus, timeoutMs, done = std::move(done)](const TBusReply& reply) {
                                // A failed GetInhibitors ends the read with that failure and no
                                // locks.
                                if (!reply.result.ok) return done(reply.result, {});
                                auto read = std::make_shared<TInhibitorsRead>();
                                read->bus = bus;
                                read->timeoutMs = timeoutMs;
                                // The reply's first value is taken as a list of object paths, each
                                // read in the order given.
                                read->paths = qdbus_cast<QList<QDBusObjectPath>>(reply.values.value(0));
                                read->done = done;
                                ReadInhibitorsFrom(0, read);
                            });
        });
}
