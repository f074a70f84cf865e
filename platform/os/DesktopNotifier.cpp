/*
 * Shows one desktop notification at a time over a session bus connection kept in bus_. Connect
 * opens or reuses that connection and, once it settles, subscribes to the service's ActionInvoked
 * and NotificationClosed signals. Show first asks GetCapabilities, then Notify sends the
 * notification and records the id the server returns. All callbacks share id_, serial_ and alive_:
 * serial_ drops replies meant for an earlier Show or a Close, id_ picks out signals about our own
 * notification, and alive_ stops callbacks from touching a destroyed notifier.
 */
#include "platform/os/DesktopNotifier.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <QVariantMap>

#include "platform/os/Bus.h"
#include "platform/os/BusSignal.h"

namespace {

const TBusObject kNotifications{
    QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
    QStringLiteral("org.freedesktop.Notifications"), "the notification service (org.freedesktop.Notifications)"};

constexpr int kQueryTimeoutMs = 2000;
constexpr int kIconSize = 48;

// The icon as the notification server's "image-data" hint: width, height, row stride, alpha,
// bits per sample, channels, and the RGBA bytes.
QVariant IconData() {
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull()) return {};
    // RGBA8888 is what the hint's fixed fields below (alpha true, 8 bits per sample, 4 channels)
    // describe; bytesPerLine is sent as the row stride because rows may be padded.
    const QImage image = icon.pixmap(kIconSize).toImage().convertToFormat(QImage::Format_RGBA8888);
    QDBusArgument data;
    data.beginStructure();
    data << image.width() << image.height() << static_cast<int>(image.bytesPerLine()) << true << 8 << 4
         << QByteArray(reinterpret_cast<const char*>(image.constBits()), static_cast<int>(image.sizeInBytes()));
    data.endStructure();
    return QVariant::fromValue(data);
}

}  // namespace

TDesktopNotifier::TDesktopNotifier(std::string appName) : appName_(std::move(appName)) {}

TDesktopNotifier::~TDesktopNotifier() { Close(); }

bool TDesktopNotifier::Connect() {
    // A connection that is still settling, or that stands and is connected, is kept; a failed or
    // dropped one is replaced below.
    if (bus_ && (!bus_->Settled() || (bus_->State().ok && bus_->Connection().isConnected()))) return true;
    // The old subscriptions belong to the old connection, so they go before it is replaced.
    invoked_.reset();
    closed_.reset();
    bus_ = std::make_shared<TBusConnection>(TBusKind::Session);
    if (bus_->Settled() && !bus_->State().ok) return false;  // no session bus at all
    const std::weak_ptr<char> alive = alive_;
    // bus is weak so that a connection replaced before it settles hooks up no signals, and one
    // that failed is skipped.
    bus_->WhenSettled([this, alive, bus = std::weak_ptr<TBusConnection>(bus_)] {
        const std::shared_ptr<TBusConnection> connection = bus.lock();
        if (alive.expired() || !connection || !connection->State().ok) return;
        invoked_ = std::make_unique<TBusSignal>(connection->Connection(), kNotifications.service, kNotifications.path,
                                                kNotifications.interface, QStringLiteral("ActionInvoked"),
                                                [this, alive](const QVariantList& args) {
                                                    // ActionInvoked carries the notification id, then
                                                    // the action key; with id_ 0 nothing is shown, so
                                                    // every click is ignored.
                                                    if (alive.expired() || id_ == 0 || args.value(0).toUInt() != id_)
                                                        return;
                                                    if (OnAction) OnAction(args.value(1).toString().toStdString());
                                                });
        closed_ = std::make_unique<TBusSignal>(connection->Connection(), kNotifications.service, kNotifications.path,
                                               kNotifications.interface, QStringLiteral("NotificationClosed"),
                                               [this, alive](const QVariantList& args) {
                                                   // Gone from the screen: nothing else changes.
                                                   if (!alive.expired() && args.value(0).toUInt() == id_) id_ = 0;
                                               });
    });
    return true;
}

bool TDesktopNotifier::Show(const std::string& summary, const std::string& body,
                            const std::vector<TNotificationAction>& actions, const std::string& noActionsHint) {
    if (!Connect()) return false;
    // Each Show takes a new serial; replies that carry an older one are dropped, so only the
    // latest Show can reach Notify.
    const unsigned serial = ++serial_;
    const std::weak_ptr<char> alive = alive_;
    // Asking for the capabilities also starts a service that is only activatable. Nothing
    // here waits: a service that answers late is used late, or OnFailed says it did not.
    bus_->CallAsync(
        kNotifications, QStringLiteral("GetCapabilities"), {}, kQueryTimeoutMs, false,
        [this, alive, serial, summary, body, actions, noActionsHint, bus = bus_](const TBusReply& capabilities) {
            if (alive.expired() || serial != serial_) return;
            if (!capabilities.result.ok) {
                if (OnFailed) OnFailed();
                return;
            }
            // The reply's first value is the server's capability list; "actions" means it draws
            // buttons.
            const bool buttons = capabilities.values.value(0).toStringList().contains(QStringLiteral("actions"));
            // With no buttons, body "Saved" and hint "Click to open" become "Saved\nClick to
            // open"; an empty hint leaves the body as it is.
            Notify(serial, summary, buttons ? body : body + (noActionsHint.empty() ? "" : "\n" + noActionsHint),
                   buttons ? actions : std::vector<TNotificationAction>{});
        });
    return true;
}

void TDesktopNotifier::Notify(unsigned serial, const std::string& summary, const std::string& text,
                              const std::vector<TNotificationAction>& actions) {
    QStringList actionList;
    for (const TNotificationAction& action : actions)
        actionList << QString::fromStdString(action.key) << QString::fromStdString(action.label);
    QVariantMap hints;
    // Urgency is sent as a byte, as the notification spec requires; 1 is normal.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(1)));
    const QVariant icon = IconData();
    if (icon.isValid()) hints.insert(QStringLiteral("image-data"), icon);
    const std::weak_ptr<char> alive = alive_;
    // Arguments: app name, replaces-id (id_, so a shown notification is replaced in place; 0 makes
    // a new one), no icon name, summary, body, the flat key/label action list, hints, and -1 for
    // the server's default expiry.
    bus_->CallAsync(kNotifications, QStringLiteral("Notify"),
                    {QString::fromStdString(appName_), id_, QString(), QString::fromStdString(summary),
                     QString::fromStdString(text), actionList, hints, -1},
                    kQueryTimeoutMs, false, [this, alive, serial, bus = bus_](const TBusReply& reply) {
                        if (alive.expired() || serial != serial_) return;
                        // The server's id becomes id_, which the signal filters compare against.
                        if (reply.result.ok)
                            id_ = reply.values.value(0).toUInt();
                        else if (OnFailed)
                            OnFailed();
                    });
}

void TDesktopNotifier::Close() {
    ++serial_;  // a Notify still on its way is forgotten
    // Nothing is on screen, or no bus was ever opened.
    if (id_ == 0 || !bus_) return;
    // The empty handler only keeps the connection alive, through its capture, until the reply.
    bus_->CallAsync(kNotifications, QStringLiteral("CloseNotification"), {id_}, kQueryTimeoutMs, false,
                    [bus = bus_](const TBusReply&) {});
    // id_ is cleared at once, so a NotificationClosed that follows matches nothing.
    id_ = 0;
}
