/*
 * Sends a command-line request to an already running timer over D-Bus, and turns its replies into
 * an exit status and text for standard output and error. TimerRunning asks the bus daemon whether
 * the service name has an owner. Send then makes up to three blocking calls in order (Configure,
 * then the command or Show, then Properties.GetAll) and stops at the first failure. Each call
 * waits at most timeoutMs_, and NoAnswer tells a timer that stayed silent from one that refused.
 * StatusText and StatusExit read the property map that the service publishes.
 */
#include "app/TimerClient.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDateTime>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/ProgramText.h"
#include "app/TimerService.h"

namespace {

// True for errors a silent peer causes: no reply, a timeout, or no message at all. An error the
// service sent itself gives false.
bool NoAnswer(const QDBusMessage& reply) {
    const QString name = reply.errorName();
    return reply.type() != QDBusMessage::ReplyMessage &&
           (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
            name == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
            name == QLatin1String("org.freedesktop.DBus.Error.TimedOut") ||
            reply.type() == QDBusMessage::InvalidMessage);
}

}  // namespace

TTimerClient::TTimerClient(const QDBusConnection& connection, int timeoutMs)
    : connection_(connection), timeoutMs_(timeoutMs) {}

// A failed or missing reply from NameHasOwner counts as not running.
bool TTimerClient::TimerRunning() const {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << TTimerService::BusName();
    const QDBusMessage reply = connection_.call(ask, QDBus::Block, timeoutMs_);
    return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

TTimerClient::TResult TTimerClient::Send(const TCommandLine& line) const {
    TResult result;
    // A failing call writes its outcome into result and returns false; a successful call leaves
    // result untouched.
    const auto call = [&](const QString& method, const QVariantList& args) {
        QDBusMessage message = QDBusMessage::createMethodCall(TTimerService::BusName(), TTimerService::ObjectPath(),
                                                              TTimerService::Interface(), method);
        message.setArguments(args);
        const QDBusMessage reply = connection_.call(message, QDBus::Block, timeoutMs_);
        if (reply.type() == QDBusMessage::ReplyMessage) return true;
        result.answered = !NoAnswer(reply);
        // InvalidArgs, which the service returns for a bad Extend or Configure, maps to exit 2,
        // and any other failure maps to 1.
        result.status = reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.InvalidArgs") ? 2 : 1;
        // If the service answered, its own message is used; otherwise a fixed sentence is printed.
        result.err = "sonvara: " +
                     (result.answered ? reply.errorMessage()
                                      : QString::fromStdString(Tr("the running timer does not answer")))
                         .toStdString() +
                     "\n";
        return false;
    };
    // The settings are sent first, so the command that follows acts on them. Hours and minutes are
    // cast to uint because the service accepts Configure only with UInt arguments.
    if (line.configure &&
        !call(QStringLiteral("Configure"),
              {QString::fromStdString(line.settings.mode), static_cast<uint>(line.settings.hours),
               static_cast<uint>(line.settings.minutes), QString::fromStdString(line.settings.action)}))
        return result;
    if (!line.command.empty()) {
        // Only Extend carries an argument, the minutes. The service rejects every other method
        // that arrives with arguments.
        const QVariantList args = line.command == "Extend" ? QVariantList{line.extendMinutes} : QVariantList{};
        if (!call(QString::fromStdString(line.command), args)) return result;
    } else if (!line.status && !call(QStringLiteral("Show"), {})) {
        return result;
    }
    // The service ends the program after replying to Quit, so its state is not asked for. status
    // stays 0 and out stays empty.
    if (line.command == "Quit") return result;
    QDBusMessage ask = QDBusMessage::createMethodCall(TTimerService::BusName(), TTimerService::ObjectPath(),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("GetAll"));
    ask << TTimerService::Interface();
    const QDBusMessage reply = connection_.call(ask, QDBus::Block, timeoutMs_);
    // Even after a successful command, a failed GetAll reports status 1.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        result.answered = !NoAnswer(reply);
        result.status = 1;
        result.err = "sonvara: " + Tr("the running timer did not tell its state") + "\n";
        return result;
    }
    const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    result.out = StatusText(properties);
    // Only --status lets the state decide the exit code; every other request keeps 0.
    if (line.status) result.status = StatusExit(properties);
    return result;
}

// Deadline arrives in microseconds and 0 means none. It is divided by 1000 for QDateTime, so
// 5,000,000 becomes 5,000 ms, and is printed in local time.
std::string TTimerClient::StatusText(const QVariantMap& properties) {
    const qulonglong deadlineUs = properties.value(QStringLiteral("Deadline")).toULongLong();
    const uint remaining = properties.value(QStringLiteral("Remaining")).toUInt();
    const QString moment = deadlineUs == 0 ? QStringLiteral("none")
                                           : QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(deadlineUs / 1000))
                                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    char left[32];
    // Prints H:MM:SS with unbounded hours. For 3725, 3725/3600 = 1, 3725/60%60 = 2 and 3725%60 =
    // 5, giving "1:02:05". 32 bytes hold even the largest uint.
    std::snprintf(left, sizeof left, "%u:%02u:%02u", remaining / 3600, remaining / 60 % 60, remaining % 60);
    return "state: " + properties.value(QStringLiteral("State")).toString().toStdString() + "\n" +
           "action: " + properties.value(QStringLiteral("Action")).toString().toStdString() + "\n" +
           "mode: " + properties.value(QStringLiteral("Mode")).toString().toStdString() + "\n" +
           "moment: " + moment.toStdString() + "\n" + "remaining: " + left + "\n" +
           "progress: " + std::to_string(properties.value(QStringLiteral("Progress")).toUInt()) + "%\n";
}

int TTimerClient::StatusExit(const QVariantMap& properties) {
    const QString state = properties.value(QStringLiteral("State")).toString();
    // A countdown in the requesting state counts as running too.
    return state == QLatin1String("counting") || state == QLatin1String("requesting") ? 0 : 1;
}
