#include "platform/os/SingleInstance.h"

#include <QDBusConnectionInterface>

#include "platform/os/Bus.h"

namespace {

QString NextConnectionName() {
    static int counter = 0;
    return QStringLiteral("single-instance-%1").arg(++counter);
}

}  // namespace

TSingleInstance::TSingleInstance(const QString& name, std::function<void(const QDBusConnection&)> publish)
    : name_(name), connectionName_(NextConnectionName()), connection_(connectionName_) {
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
    if (publish) publish(connection_);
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

TSingleInstance::~TSingleInstance() { QDBusConnection::disconnectFromBus(connectionName_); }
