/*
 * Serves the countdown on D-Bus as a virtual object. handleMessage accepts messages for its path
 * and interface and defers them to the event loop, where Answer replies from the property map or
 * by running Invoke. Invoke checks the countdown's state and the argument types, then maps each
 * method onto the same TShutdownCountdown calls the window makes. When the state forbids the
 * action, it returns an error name and message instead. TellChanges, hooked to the countdown's
 * OnChanged and also called after Configure, compares Properties with told_ and emits
 * PropertiesChanged carrying only the entries that differ; it does nothing until Publish has run.
 */
#include "app/TimerService.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QTimer>

#include "app/ShutdownCountdown.h"
#include "app/TimerInterfaceXml.h"
#include "app/TimerSettings.h"
#include "app/ProgramText.h"

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");

QString WrongState() { return TTimerService::BusName() + QStringLiteral(".Error.WrongState"); }

// A value outside the enum falls back to "idle".
const char* StateName(TCountdownState state) {
    switch (state) {
        case TCountdownState::Idle: return "idle";
        case TCountdownState::Counting: return "counting";
        case TCountdownState::Paused: return "paused";
        case TCountdownState::Requesting: return "requesting";
    }
    return "idle";
}

// Types must match exactly, in number and in order. For example, Extend sent with a signed int
// fails here and falls through to UnknownMethod.
bool Fits(const QVariantList& args, std::initializer_list<QMetaType::Type> types) {
    if (args.size() != static_cast<qsizetype>(types.size())) return false;
    int i = 0;
    for (const QMetaType::Type type : types)
        if (args[i++].metaType().id() != type) return false;
    return true;
}

}  // namespace

// Takes over the countdown's single OnChanged slot. The destructor clears it, so the countdown
// never calls into a destroyed service.
TTimerService::TTimerService(TShutdownCountdown& countdown, TCountdownView& view, std::function<void()> quit)
    : countdown_(countdown), view_(view), quit_(std::move(quit)) {
    countdown_.OnChanged = [this] { TellChanges(); };
}

TTimerService::~TTimerService() {
    countdown_.OnChanged = nullptr;
    // Unregisters only if Publish ran and the bus is still connected.
    if (connection_ && connection_->isConnected()) connection_->unregisterObject(ObjectPath());
}

QString TTimerService::BusName() { return QStringLiteral(SONVARA_BUS_NAME); }

// A name a.b.C gives the path /a/b/C.
QString TTimerService::ObjectPath() { return QLatin1Char('/') + BusName().replace(QLatin1Char('.'), QLatin1Char('/')); }

QString TTimerService::Interface() { return BusName() + QStringLiteral(".Timer"); }

// Deadline is converted from ms to µs. Remaining rounds up to whole seconds: 1,001 ms gives
// (1001+999)/1000 = 2 and 1,000 ms gives 1, so any time left never shows as 0.
QVariantMap TTimerService::Properties() const {
    const TCountdownFields fields = view_.Fields();
    return {{QStringLiteral("State"), QString::fromLatin1(StateName(countdown_.State()))},
            {QStringLiteral("Action"), QString::fromLatin1(ActionName(fields.kind))},
            {QStringLiteral("Mode"), QString::fromLatin1(ModeName(fields.mode))},
            {QStringLiteral("Deadline"), QVariant::fromValue<qulonglong>(countdown_.DeadlineEpochMs() * 1000)},
            {QStringLiteral("Remaining"),
             QVariant::fromValue<uint>(static_cast<uint>((countdown_.RemainingMs() + 999) / 1000))},
            {QStringLiteral("Progress"), QVariant::fromValue<uint>(static_cast<uint>(countdown_.Progress()))}};
}

TTimerService::TAnswer TTimerService::Invoke(const QString& method, const QVariantList& args) {
    // The state is read once, before acting, so every check is made against the state the call
    // found.
    const TCountdownState state = countdown_.State();
    const auto wrong = [](const std::string& why) { return TAnswer{WrongState(), QString::fromStdString(why)}; };
    const bool noArgs = args.isEmpty();
    TAnswer answer;
    // Start, Pause and Resume all send the window's single toggle Command. The state checks make
    // each name act only in the state where the toggle means that action.
    if (method == QLatin1String("Start") && noArgs) {
        if (state == TCountdownState::Counting || state == TCountdownState::Requesting)
            return wrong(Tr("The countdown already runs."));
        countdown_.Command();
        // Command may leave the countdown idle, so the resulting state is checked afterwards.
        if (countdown_.State() != TCountdownState::Counting)
            return wrong(
                Tr("The countdown did not start: the settings give nothing to count, or the system "
                   "would not carry the ending out."));
    } else if (method == QLatin1String("Pause") && noArgs) {
        if (state != TCountdownState::Counting) return wrong(Tr("Nothing counts, so nothing can pause."));
        countdown_.Command();
    } else if (method == QLatin1String("Resume") && noArgs) {
        if (state != TCountdownState::Paused) return wrong(Tr("The countdown is not paused."));
        countdown_.Command();
        if (countdown_.State() != TCountdownState::Counting)
            return wrong(Tr("The countdown did not resume: the settings give nothing to count."));
    } else if (method == QLatin1String("Reset") && noArgs) {
        countdown_.Reset();
    } else if (method == QLatin1String("Extend") && Fits(args, {QMetaType::UInt})) {
        // Zero minutes is reported as an argument error, not a state error.
        if (args[0].toUInt() == 0)
            return {kInvalidArgs, QString::fromStdString(Tr("Extend takes at least one minute."))};
        // Extend returns false when nothing is counting.
        if (!countdown_.Extend(args[0].toUInt())) return wrong(Tr("Nothing counts, so nothing can be extended."));
    } else if (method == QLatin1String("Quit") && noArgs) {
        QTimer::singleShot(0, this, [this] { quit_(); });  // after the answer has gone
    } else if (method == QLatin1String("Show") && noArgs) {
        // Show needs no state check: it only brings the window back.
        view_.BringBack();
    } else if (method == QLatin1String("Configure") &&
               Fits(args, {QMetaType::QString, QMetaType::UInt, QMetaType::UInt, QMetaType::QString})) {
        if (state == TCountdownState::Counting || state == TCountdownState::Requesting)
            return wrong(Tr("The settings cannot change while the countdown runs: pause or reset it first."));
        const TTimerSettings settings{args[0].toString().toStdString(), args[1].toUInt(), args[2].toUInt(),
                                      args[3].toString().toStdString()};
        // ApplyTo works on a copy and leaves it untouched when it refuses, so the window is
        // written only when every setting passed.
        TCountdownFields fields = view_.Fields();
        const std::string why = settings.ApplyTo(fields);
        if (!why.empty()) return {kInvalidArgs, QString::fromStdString(why)};
        view_.SetFields(fields);
        // Announces the new Mode and Action at once. If the map has not changed, TellChanges sends
        // nothing, so a second notification does no harm.
        TellChanges();
    } else {
        // Also reached when a known name arrives with the wrong arguments.
        return {QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                QString::fromStdString(FormatText(Tr("No method %1 with these arguments."), {method.toStdString()}))};
    }
    return answer;
}

void TTimerService::Publish(const QDBusConnection& connection) {
    connection_ = connection;
    // told_ is seeded with the current map, so the first PropertiesChanged carries only what
    // changed after publishing.
    told_ = Properties();
    connection_->registerVirtualObject(ObjectPath(), this);
}

void TTimerService::TellChanges() {
    if (!connection_) return;
    const QVariantMap now = Properties();
    QVariantMap changed;
    for (auto it = now.begin(); it != now.end(); ++it)
        if (told_.value(it.key()) != it.value()) changed.insert(it.key(), it.value());
    told_ = now;
    if (changed.isEmpty()) return;
    QDBusMessage signal = QDBusMessage::createSignal(ObjectPath(), kProperties, QStringLiteral("PropertiesChanged"));
    // PropertiesChanged takes the interface, the changed values and an empty list of invalidated
    // names.
    signal << Interface() << changed << QStringList();
    connection_->send(signal);
}

QString TTimerService::introspect(const QString&) const {
    // The published file's interface element, so the two cannot differ.
    const QString xml = QString::fromUtf8(kTimerInterfaceXml);
    const qsizetype from = xml.indexOf(QStringLiteral("<interface"));
    const qsizetype to = xml.lastIndexOf(QStringLiteral("</interface>"));
    // 12 is the length of "</interface>", so the closing tag is kept. If either tag is missing,
    // the result is an empty description.
    return from < 0 || to < 0 ? QString() : xml.mid(from, to - from + 12);
}

bool TTimerService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
    // Messages for other paths are left to other objects. A message with no interface is taken as
    // one of ours.
    if (message.path() != ObjectPath()) return false;
    const bool properties = message.interface() == kProperties;
    if (!properties && !message.interface().isEmpty() && message.interface() != Interface()) return false;
    // Answered from the event loop: a method may show a message box of its own.
    QTimer::singleShot(0, this, [this, message, connection] { Answer(message, connection); });
    return true;
}

void TTimerService::Answer(const QDBusMessage& message, const QDBusConnection& connection) {
    QDBusConnection bus = connection;
    const QVariantList args = message.arguments();
    if (message.interface() == kProperties) {
        const QVariantMap all = Properties();
        // GetAll for another interface gets an empty map rather than an error.
        const bool ours = args.value(0).toString() == Interface();
        if (message.member() == QLatin1String("GetAll") && args.size() == 1) {
            bus.send(message.createReply(QVariant::fromValue(ours ? all : QVariantMap())));
        } else if (message.member() == QLatin1String("Get") && args.size() == 2 && ours &&
                   all.contains(args[1].toString())) {
            bus.send(message.createReply(QVariant::fromValue(QDBusVariant(all.value(args[1].toString())))));
        } else if (message.member() == QLatin1String("Set")) {
            bus.send(
                message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"),
                                         QStringLiteral("The timer's properties are read-only: use its methods.")));
        } else {
            bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
                                              QStringLiteral("No such property.")));
        }
        return;
    }
    const TAnswer answer = Invoke(message.member(), args);
    // An empty errorName means success and gets an empty reply.
    bus.send(answer.errorName.isEmpty() ? message.createReply()
                                        : message.createErrorReply(answer.errorName, answer.errorMessage));
}
