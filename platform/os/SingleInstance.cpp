#include "platform/os/SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QTimer>
#include <cstdlib>

#include "platform/os/Bus.h"

namespace {

const QString kPath = QStringLiteral("/Instance");
const QString kInterface = QStringLiteral("org.sonvara.Instance");
constexpr int kActivateTimeoutMs = 5000;

// Answers Activate by calling back on the GUI thread after the reply has gone.
class TActivateObject : public QDBusVirtualObject {
public:
    explicit TActivateObject(TSingleInstance& owner) : owner_(owner) {}

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"%1\"><method name=\"Activate\"/></interface>").arg(kInterface);
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.path() != kPath || message.member() != QLatin1String("Activate") ||
            (!message.interface().isEmpty() && message.interface() != kInterface))
            return false;
        connection.send(message.createReply());
        QTimer::singleShot(0, this, [this] {
            if (owner_.OnActivate) owner_.OnActivate();
        });
        return true;
    }

private:
    TSingleInstance& owner_;
};

QString NextConnectionName() {
    static int counter = 0;
    return QStringLiteral("single-instance-%1").arg(++counter);
}

}  // namespace

std::string SessionKey(const char* sessionId, const char* display, const char* waylandDisplay) {
    std::string key;
    if (sessionId && *sessionId)
        key = std::string("session_") + sessionId;
    else if (display && *display)
        key = std::string("display_") + display;
    else if (waylandDisplay && *waylandDisplay)
        key = std::string("display_") + waylandDisplay;
    else
        key = "default";
    for (char& c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
            c = '_';
    return key;
}

TSingleInstance::TSingleInstance(const std::string& base)
    : name_(QString::fromStdString(base + "." +
                                   SessionKey(std::getenv("XDG_SESSION_ID"), std::getenv("DISPLAY"),
                                              std::getenv("WAYLAND_DISPLAY")))),
      connectionName_(NextConnectionName()),
      connection_(connectionName_) {
    const std::string address = BusAddress(TBusKind::Session);
    if (address.empty()) {
        state_ = TOsResult::Failure(TOsError::NoBus, "No bus: no desktop session bus is known");
        return;
    }
    connection_ = QDBusConnection::connectToBus(QString::fromStdString(address), connectionName_);
    if (!connection_.isConnected() || !connection_.interface()) {
        state_ = TOsResult::Failure(TOsError::NoBus, "No bus: cannot connect to the desktop session bus at " + address);
        return;
    }
    // The object is there before the name, so whoever finds the name can call it at once.
    object_ = std::make_unique<TActivateObject>(*this);
    connection_.registerVirtualObject(kPath, object_.get());
    const auto reply = connection_.interface()->registerService(name_, QDBusConnectionInterface::DontQueueService,
                                                                QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        state_ = BusFailure(reply.error().name(), reply.error().message(), "the desktop session bus",
                            QStringLiteral("RequestName"), -1);
        return;
    }
    running_ = reply.value() != QDBusConnectionInterface::ServiceRegistered;
    state_ = TOsResult::Success();
}

TSingleInstance::~TSingleInstance() {
    if (connection_.isConnected()) connection_.unregisterObject(kPath);
    QDBusConnection::disconnectFromBus(connectionName_);
}

TOsResult TSingleInstance::ActivateRunning() const {
    if (!state_.ok) return state_;
    QDBusMessage call = QDBusMessage::createMethodCall(name_, kPath, kInterface, QStringLiteral("Activate"));
    const QDBusMessage reply = connection_.call(call, QDBus::Block, kActivateTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) return TOsResult::Success();
    return BusFailure(reply.errorName(), reply.errorMessage(), "the running instance", QStringLiteral("Activate"),
                      kActivateTimeoutMs);
}
