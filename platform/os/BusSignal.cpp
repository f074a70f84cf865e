/*
 * Subscribes to one D-Bus signal for the object's lifetime, forwarding each message's arguments to
 * receive_ through the Receive slot.
 */
#include "platform/os/BusSignal.h"

TBusSignal::TBusSignal(const QDBusConnection& connection, const QString& service, const QString& path,
                       const QString& interface, const QString& name, std::function<void(const QVariantList&)> receive)
    : connection_(connection),
      service_(service),
      path_(path),
      interface_(interface),
      name_(name),
      receive_(std::move(receive)) {
    // connected_ stays false when QtDBus refuses the match, and then no arguments ever reach
    // receive_.
    connected_ = connection_.connect(service_, path_, interface_, name_, this, SLOT(Receive(QDBusMessage)));
}

TBusSignal::~TBusSignal() {
    // Unsubscribes with the same five arguments used to connect, and only when connecting
    // succeeded.
    if (connected_) connection_.disconnect(service_, path_, interface_, name_, this, SLOT(Receive(QDBusMessage)));
}

void TBusSignal::Receive(const QDBusMessage& message) { receive_(message.arguments()); }
