// The program's entry. The command line is read first: --help and --version need no display.
// A timer already running in the session takes the request over the bus; otherwise this
// start becomes the timer: the application object, its title, the main window from its
// form resource, the bus interface, and the message loop, with the request applied once the
// window is up. SIGTERM, SIGINT and SIGHUP end the program as Exit does.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <utility>

#include "app/CommandLine.h"
#include "app/ProgramText.h"
#include "app/QtWordsTranslator.h"
#include "app/Registration.h"
#include "app/SonvaraForm.h"
#include "app/TimerClient.h"
#include "app/TimerService.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/os/Bus.h"
#include "platform/os/BusProbe.h"
#include "platform/os/SingleInstance.h"
#include "platform/os/TerminationSignals.h"
#include "platform/qt/QtWidgetSet.h"

namespace {

// How long a start waits for the session bus and the running timer before it runs a timer of
// its own: short, since a window is expected.
constexpr int kBusAnswerMs = 500;
constexpr int kAnswerTimeoutMs = 2000;

void Print(const TTimerClient::TResult& result) {
    std::fputs(result.out.c_str(), stdout);
    std::fputs(result.err.c_str(), stderr);
}

// Whether the daemon at address answers within ms (see TBusProbe).
bool BusAnswers(const std::string& address, int ms) {
    std::optional<bool> answered;
    QEventLoop wait;
    const TBusProbe probe(address, [&](bool yes) {
        answered = yes;
        wait.quit();
    });
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    if (!answered) wait.exec();
    return answered.value_or(false);
}

// Hands the request to the timer running in this session; false when none answered.
bool HandToRunningTimer(const TCommandLine& line, int* status) {
    const std::string address = BusAddress(TBusKind::Session);
    if (address.empty()) return false;
    if (!BusAnswers(address, kBusAnswerMs)) {
        std::fprintf(stderr, "sonvara: %s\n",
                     Tr("the session bus does not answer; this start runs on its own").c_str());
        // Qt's own use of the session bus (the tray, accessibility) would wait for it: it does
        // without, and this program reaches the bus itself once it answers.
        SetSessionBusAddress(address);
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        return false;
    }
    const QString name = QStringLiteral("sonvara-client");
    bool handed = false;
    {
        const QDBusConnection bus = QDBusConnection::connectToBus(QString::fromStdString(address), name);
        const TTimerClient client(bus, kAnswerTimeoutMs);
        if (bus.isConnected() && client.TimerRunning()) {
            const TTimerClient::TResult result = client.Send(line);
            if (result.answered) {
                Print(result);
                *status = result.status;
                handed = true;
            } else {
                std::fprintf(stderr, "sonvara: %s\n",
                             Tr("the running timer does not answer; this start runs on its own").c_str());
            }
        }
    }
    QDBusConnection::disconnectFromBus(name);
    return handed;
}

// The request of a start that became the timer, through the same interface.
void ApplyHere(const TCommandLine& line, TTimerService& service) {
    const auto fail = [](const TTimerService::TAnswer& answer) {
        if (answer.errorName.isEmpty()) return false;
        std::fprintf(stderr, "sonvara: %s\n", answer.errorMessage.toUtf8().constData());
        return true;
    };
    if (line.configure &&
        fail(service.Invoke(QStringLiteral("Configure"),
                            {QString::fromStdString(line.settings.mode), static_cast<uint>(line.settings.hours),
                             static_cast<uint>(line.settings.minutes), QString::fromStdString(line.settings.action)})))
        return;
    if (line.command == "Start" && fail(service.Invoke(QStringLiteral("Start"), {}))) return;
    if (line.configure || !line.command.empty() || line.status) {
        std::fputs(TTimerClient::StatusText(service.Properties()).c_str(), stdout);
        std::fflush(stdout);
    }
}

// Another start claimed the name first: it takes the request (and shows itself), and this
// one, which has not applied it, ends.
void HandOverAndEnd(const TCommandLine& line, const TBusConnection& bus) {
    const TBusObject timer{TTimerService::BusName(), TTimerService::ObjectPath(), TTimerService::Interface(),
                           "the running timer"};
    const auto end = [](const TBusReply&) { Application->Terminate(); };
    const QString command = QString::fromStdString(line.command.empty() ? "Show" : line.command);
    const QVariantList args = line.command == "Extend" ? QVariantList{line.extendMinutes} : QVariantList{};
    if (line.configure)
        bus.CallAsync(timer, QStringLiteral("Configure"),
                      {QString::fromStdString(line.settings.mode), static_cast<uint>(line.settings.hours),
                       static_cast<uint>(line.settings.minutes), QString::fromStdString(line.settings.action)},
                      kAnswerTimeoutMs, false, [](const TBusReply&) {});
    bus.CallAsync(timer, command, args, kAnswerTimeoutMs, false, end);
}

}  // namespace

int main(int argc, char** argv) {
    // How the desktop tells this program's windows apart and matches them to its entry: the
    // X11 window class and the Wayland application id. The display name stays unset, since
    // Qt would append it to every window's caption.
    QCoreApplication::setApplicationName(SONVARA_PROGRAM);
    QCoreApplication::setApplicationVersion(SONVARA_VERSION);
    QGuiApplication::setDesktopFileName(SONVARA_DESKTOP_ID);
    TCommandLine line;
    {
        QCoreApplication reader(argc, argv);
        // The application object has set the locale from the environment; the catalogs lie
        // beside the program, as installed (<prefix>/bin and <prefix>/share/locale) and in
        // the build tree alike.
        UseProgramCatalogs((QCoreApplication::applicationDirPath() + QStringLiteral("/../share/locale")).toStdString());
        TQtWordsTranslator qtWords;
        QCoreApplication::installTranslator(&qtWords);
        line = TCommandLine::Parse(QCoreApplication::arguments());
        if (line.outcome == TCommandLine::Outcome::Print) {
            std::fputs(line.text.c_str(), stdout);
            return 0;
        }
        if (line.outcome == TCommandLine::Outcome::Fail) {
            std::fprintf(stderr, "sonvara: %s\n%s\n", line.text.c_str(),
                         Tr("Try 'sonvara --help' for the options.").c_str());
            return 2;
        }
        int status = 0;
        if (HandToRunningTimer(line, &status)) return status;
        if (line.NeedsRunningTimer()) {
            if (line.status)
                std::fputs("state: not running\n", stdout);
            else
                std::fprintf(stderr, "sonvara: %s\n", Tr("no timer is running").c_str());
            return 1;
        }
    }
    TQtPlatform platform(argc, argv);
    TTerminationSignals endOnSignal([] { Application->Terminate(); });
    RegisterProgramClasses();
    try {
        Application->Initialize();
        Application->SetTitle("Sonvara 1.21");
        // The window first: the tray icon and the claim on the bus come right after its first
        // frame, long before anyone could reach for either.
        Application->SetWindowFirst(true);
        Application->CreateForm(SonvaraMainForm);
        TTimerService service(SonvaraMainForm->Countdown(), *SonvaraMainForm, [] { Application->Terminate(); });
        bool applied = false;
        const auto apply = [&] {
            if (std::exchange(applied, true)) return;
            Application->Guard([&] { ApplyHere(line, service); });
        };
        // One per session bus, under the name the desktop knows the program by. The request
        // is applied once the name is ours, or once the bus has had its time to answer.
        std::optional<TSingleInstance> instance;
        Application->WhenShown([&] {
            instance.emplace(TTimerService::BusName(),
                             [&service](const QDBusConnection& bus) { service.Publish(bus); });
            instance->OnSettled = [&](TSingleInstance::TClaim claim) {
                if (claim != TSingleInstance::TClaim::Taken || applied) return apply();
                SonvaraMainForm->HideToTray();
                HandOverAndEnd(line, instance->Bus());
            };
        });
        QTimer::singleShot(kBusAnswerMs, apply);
        Application->Run();
    } catch (const Exception& e) {
        Application->ShowException(e);
    }
    return 0;
}
