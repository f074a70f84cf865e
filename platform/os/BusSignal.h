#pragma once
// A subscription to one D-Bus signal on a connection, for as long as the object lives;
// each signal's arguments go to a function, on the event loop.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QVariantList>
#include <functional>

class TBusSignal : public QObject {
    Q_OBJECT
public:
    // An empty service takes the signal from any sender.
    TBusSignal(const QDBusConnection& connection, const QString& service, const QString& path, const QString& interface,
               const QString& name, std::function<void(const QVariantList&)> receive);
    ~TBusSignal() override;

    bool Connected() const { return connected_; }

private slots:
    void Receive(const QDBusMessage& message);

private:
    QDBusConnection connection_;
    QString service_, path_, interface_, name_;
    std::function<void(const QVariantList&)> receive_;
    bool connected_ = false;
};
