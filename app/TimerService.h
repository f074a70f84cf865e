#pragma once
// The timer on the session bus: the methods and properties of docs/<name>.Timer.xml, each
// method doing what the window's command does, through the same countdown. The command line
// of a later start talks to it; so can scripts and panel widgets.
#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <optional>

class TShutdownCountdown;
class TCountdownView;

class TTimerService : public QDBusVirtualObject {
public:
    // quit ends the program as a confirmed Exit does.
    TTimerService(TShutdownCountdown& countdown, TCountdownView& view, std::function<void()> quit);
    ~TTimerService() override;

    static QString BusName();     // the program's desktop id
    static QString ObjectPath();  // "/" and the name with "." as "/"
    static QString Interface();   // the name and ".Timer"

    struct TAnswer {
        QString errorName;  // empty on success
        QString errorMessage;
    };
    // One of the interface's methods with its arguments, as a call over the bus would do it.
    TAnswer Invoke(const QString& method, const QVariantList& args);
    QVariantMap Properties() const;

    // Answers calls on connection at ObjectPath() and tells it of every change from now on.
    void Publish(const QDBusConnection& connection);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    void Answer(const QDBusMessage& message, const QDBusConnection& connection);
    void TellChanges();

    TShutdownCountdown& countdown_;
    TCountdownView& view_;
    std::function<void()> quit_;
    std::optional<QDBusConnection> connection_;
    QVariantMap told_;  // the properties as last announced
};
