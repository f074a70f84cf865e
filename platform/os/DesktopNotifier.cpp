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

const TBusObject kNotifications{QStringLiteral("org.freedesktop.Notifications"),
                                QStringLiteral("/org/freedesktop/Notifications"),
                                QStringLiteral("org.freedesktop.Notifications"),
                                "the notification service (org.freedesktop.Notifications)"};

constexpr int kQueryTimeoutMs = 2000;
constexpr int kIconSize = 48;

// The icon as the notification server's "image-data" hint: width, height, row stride, alpha,
// bits per sample, channels, and the RGBA bytes.
QVariant IconData() {
    const QIcon icon = QGuiApplication::windowIcon();
    if (icon.isNull()) return {};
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
    if (bus_ && bus_->State().ok && bus_->Connection().isConnected()) return true;
    invoked_.reset();
    closed_.reset();
    bus_ = std::make_shared<TBusConnection>(TBusKind::Session);
    if (!bus_->State().ok) return false;
    const std::weak_ptr<char> alive = alive_;
    invoked_ = std::make_unique<TBusSignal>(
        bus_->Connection(), kNotifications.service, kNotifications.path, kNotifications.interface,
        QStringLiteral("ActionInvoked"), [this, alive](const QVariantList& args) {
            if (alive.expired() || id_ == 0 || args.value(0).toUInt() != id_) return;
            if (OnAction) OnAction(args.value(1).toString().toStdString());
        });
    closed_ = std::make_unique<TBusSignal>(bus_->Connection(), kNotifications.service, kNotifications.path,
                                           kNotifications.interface, QStringLiteral("NotificationClosed"),
                                           [this, alive](const QVariantList& args) {
                                               // Gone from the screen: nothing else changes.
                                               if (!alive.expired() && args.value(0).toUInt() == id_) id_ = 0;
                                           });
    return true;
}

bool TDesktopNotifier::Show(const std::string& summary, const std::string& body,
                            const std::vector<TNotificationAction>& actions, const std::string& noActionsHint) {
    if (!Connect()) return false;
    // Asking for the capabilities also starts a service that is only activatable.
    const TBusReply capabilities = bus_->Call(kNotifications, QStringLiteral("GetCapabilities"), {}, kQueryTimeoutMs);
    if (!capabilities.result.ok) return false;
    const bool buttons = capabilities.values.value(0).toStringList().contains(QStringLiteral("actions"));

    QStringList actionList;
    std::string text = body;
    if (buttons) {
        for (const TNotificationAction& action : actions)
            actionList << QString::fromStdString(action.key) << QString::fromStdString(action.label);
    } else if (!noActionsHint.empty()) {
        text += "\n" + noActionsHint;
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(static_cast<uchar>(1)));
    const QVariant icon = IconData();
    if (icon.isValid()) hints.insert(QStringLiteral("image-data"), icon);

    const unsigned serial = ++serial_;
    const std::weak_ptr<char> alive = alive_;
    bus_->CallAsync(kNotifications, QStringLiteral("Notify"),
                    {QString::fromStdString(appName_), id_, QString(), QString::fromStdString(summary),
                     QString::fromStdString(text), actionList, hints, -1},
                    kQueryTimeoutMs, false, [this, alive, serial, bus = bus_](const TBusReply& reply) {
                        if (alive.expired() || serial != serial_) return;
                        if (reply.result.ok)
                            id_ = reply.values.value(0).toUInt();
                        else if (OnFailed)
                            OnFailed();
                    });
    return true;
}

void TDesktopNotifier::Close() {
    ++serial_;  // a Notify still on its way is forgotten
    if (id_ == 0 || !bus_) return;
    bus_->CallAsync(kNotifications, QStringLiteral("CloseNotification"), {id_}, kQueryTimeoutMs, false,
                    [bus = bus_](const TBusReply&) {});
    id_ = 0;
}
