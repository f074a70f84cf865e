/*
 * Support code for the os tests. It sets environment variables for a scope, makes temporary
 * folders, starts a private dbus-daemon, and runs dbusmock processes on it. TTestBus writes a
 * permissive session config into its own temporary folder, starts the daemon, and reads the bus
 * address from the daemon's stdout through a pipe. TMock starts python3 -m dbusmock with that
 * address and waits until the mocked name is owned on the bus. It then drives the mock through the
 * org.freedesktop.DBus.Mock methods over a privately named Qt D-Bus connection. Spawn and Stop are
 * shared by the daemon and the mocks to start children and to reap them.
 */
#include "tests/platform/os/TestBus.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Copied into each child so it inherits this process's environment before the additions are
// applied.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// Returns rather than throws, so callers write throw Error(...).
std::runtime_error Error(const std::string& what) { return std::runtime_error(what); }

// Starts argv[0] with the given environment additions; stdout goes to stdoutFd (or
// /dev/null when -1), stderr stays ours unless quiet.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, int stdoutFd,
            bool quiet = false) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const std::string& add : extraEnv) {
        // The key keeps its '=', so an addition such as "PATH=x" replaces only PATH and not a
        // longer name that starts with PATH.
        const std::string key = add.substr(0, add.find('=') + 1);
        std::erase_if(env, [&](const std::string& s) { return s.rfind(key, 0) == 0; });
        env.push_back(add);
    }
    // These point into the strings of argv and env, which must stay alive until posix_spawn
    // returns. The const_cast only matches posix_spawn's char* parameters.
    std::vector<char*> cargv, cenv;
    for (const std::string& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    cargv.push_back(nullptr);
    for (const std::string& e : env) cenv.push_back(const_cast<char*>(e.c_str()));
    cenv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 in the child clears close-on-exec on the copy, so the child keeps the pipe as stdout
    // even when the original descriptor is close-on-exec.
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] must be a full path. It returns an error number
    // instead of setting errno, hence strerror(rc).
    const int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw Error("cannot start " + argv[0] + ": " + std::strerror(rc));
    return pid;
}

// Sends SIGTERM and checks every 10 ms for up to 200 tries, about 2 seconds. It then falls back to
// SIGKILL and a blocking wait, so the child is always reaped. A pid of 0 or less means there is
// nothing to stop.
void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(10ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Qt reuses a named connection when the name is already in use, so each mock gets a name unique in
// this process. The counter is atomic so concurrent callers still get distinct names.
QString NextName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("os-test-%1").arg(++counter);
}

// An unconnected connection is turned into an exception, so callers never keep one.
QDBusConnection Connect(const QString& name, const std::string& address) {
    QDBusConnection connection = QDBusConnection::connectToBus(QString::fromStdString(address), name);
    if (!connection.isConnected())
        throw Error("cannot connect to the test bus: " + connection.lastError().message().toStdString());
    return connection;
}

}  // namespace

// Restores in reverse order, so a variable set twice ends at the value saved first. For example,
// with PATH originally O, Set(A) and then Set(B) save O and then A; restoring A and then O leaves
// O.
TScopedEnv::~TScopedEnv() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second.first)
            setenv(it->first.c_str(), it->second.second.c_str(), 1);
        else
            unsetenv(it->first.c_str());
    }
}

// Presence is saved apart from the value, so a variable that was absent is unset again instead of
// set to an empty string.
void TScopedEnv::Remember(const std::string& name) {
    const char* old = std::getenv(name.c_str());
    saved_.push_back({name, {old != nullptr, old ? old : ""}});
}

void TScopedEnv::Set(const std::string& name, const std::string& value) {
    Remember(name);
    setenv(name.c_str(), value.c_str(), 1);
}

void TScopedEnv::Unset(const std::string& name) {
    Remember(name);
    unsetenv(name.c_str());
}

TTempDir::TTempDir() {
    // mkdtemp rewrites the XXXXXX in place, which is why the pattern is a writable array.
    char pattern[] = "/tmp/os-test-XXXXXX";
    if (!mkdtemp(pattern)) throw Error(std::string("mkdtemp: ") + std::strerror(errno));
    path_ = pattern;
}

// The error_code overload keeps the destructor from throwing if removal fails.
TTempDir::~TTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// The config makes a session-type bus on a socket inside this object's folder. Its policy lets any
// client own any name, send anywhere and eavesdrop.
TTestBus::TTestBus() {
    const std::string config = dir_.Path() + "/bus.conf";
    std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <listen>unix:path="
                          << dir_.Path()
                          << "/bus</listen>\n"
                             "  <auth>EXTERNAL</auth>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n"
                             "    <allow own=\"*\"/>\n"
                             "  </policy>\n"
                             "</busconfig>\n";
    int fds[2];
    // Both ends are close-on-exec, so only the dup2 copy reaches the daemon.
    if (pipe2(fds, O_CLOEXEC) != 0) throw Error("pipe");
    try {
        // Quiet: as root it complains on every start that it may not raise its fd limit.
        pid_ = Spawn({"/usr/bin/dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=1"}, {}, fds[1],
                     true);
    } catch (...) {
        // The pipe is closed on a failed start before the exception is rethrown.
        close(fds[0]);
        close(fds[1]);
        throw;
    }
    // Closing our write end lets read return 0 if the daemon exits without printing, instead of
    // waiting out the poll timeout.
    close(fds[1]);
    // The address is printed once the daemon listens.
    std::string line;
    pollfd p{fds[0], POLLIN, 0};
    // Reads until a newline arrives. Each poll waits up to 5 seconds, and a read of 0 or an error
    // ends the loop.
    while (line.find('\n') == std::string::npos && poll(&p, 1, 5000) > 0) {
        char buffer[256];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    // Without a full line, the daemon is stopped before throwing, so no process outlives the
    // failed constructor.
    if (line.find('\n') == std::string::npos) {
        Stop(pid_);
        throw Error("dbus-daemon did not start");
    }
    // The address is the first line, without its newline.
    address_ = line.substr(0, line.find('\n'));
}

TTestBus::~TTestBus() { Stop(pid_); }

TMock TMock::Logind(const TTestBus& bus) {
    // The last argument marks the mock as a system service, so the test bus address is given to it
    // as DBUS_SYSTEM_BUS_ADDRESS.
    return TMock(bus, {"--system", "-t", SONVARA_LOGIND_STAND_IN}, QStringLiteral("org.freedesktop.login1"),
                 QStringLiteral("/org/freedesktop/login1"), true);
}

TMock TMock::NotificationDaemon(const TTestBus& bus, const std::string& capabilities) {
    // capabilities is spliced into the JSON text as is, so it must hold no double quote or
    // backslash.
    return TMock(bus, {"--session", "-t", "notification_daemon", "-p", "{\"capabilities\": \"" + capabilities + "\"}"},
                 QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
                 false);
}

TMock TMock::Timedated(const TTestBus& bus) {
    return TMock(bus, {"--system", "-t", "timedated"}, QStringLiteral("org.freedesktop.timedate1"),
                 QStringLiteral("/org/freedesktop/timedate1"), true);
}

TMock TMock::Service(const TTestBus& bus, const QString& name, const QString& path, const QString& interface) {
    return TMock(bus, {"--session", name.toStdString(), path.toStdString(), interface.toStdString()}, name, path,
                 false);
}

// The connection name is chosen before the process starts. The mock receives the bus address in
// the variable matching its bus kind.
TMock::TMock(const TTestBus& bus, const std::vector<std::string>& args, const QString& name, const QString& path,
             bool system)
    : connection_(NextName()), name_(name), path_(path) {
    std::vector<std::string> argv{"/usr/bin/python3", "-m", "dbusmock"};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string variable = system ? "DBUS_SYSTEM_BUS_ADDRESS=" : "DBUS_SESSION_BUS_ADDRESS=";
    pid_ = Spawn(argv, {variable + bus.Address()}, -1);

    const QDBusConnection connection = Connect(connection_, bus.Address());
    // Polls every 20 ms for up to 10 seconds until the mocked name is owned. A mock that exits
    // early is reaped by waitpid, and one that never appears is stopped, before the throw.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!connection.interface()->isServiceRegistered(name_).value()) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            throw Error("the mock for " + name_.toStdString() + " exited");
        }
        if (std::chrono::steady_clock::now() > deadline) {
            Stop(pid_);
            pid_ = -1;
            throw Error("the mock for " + name_.toStdString() + " did not appear");
        }
        std::this_thread::sleep_for(20ms);
    }
}

// Takes pid_ and the connection name, leaving the source with -1 and an empty name, so its
// destructor neither stops the process nor disconnects. The factories rely on this when returning
// by value.
TMock::TMock(TMock&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      connection_(std::exchange(other.connection_, QString())),
      name_(other.name_),
      path_(other.path_) {}

TMock::~TMock() {
    Stop(pid_);
    // Disconnects by name, so the named connection is not left open once the mock is gone.
    if (!connection_.isEmpty()) QDBusConnection::disconnectFromBus(connection_);
}

QVariantList TMock::Call(const QString& path, const QString& interface, const QString& method,
                         const QVariantList& args) const {
    QDBusMessage message = QDBusMessage::createMethodCall(name_, path, interface, method);
    message.setArguments(args);
    // The named connection is looked up by connection_. The call blocks for up to 10 seconds, and
    // any error or timeout reply becomes an exception carrying the error name.
    const QDBusMessage reply = QDBusConnection(connection_).call(message, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw Error(method.toStdString() + " on the mock failed: " + reply.errorName().toStdString() + ": " +
                    reply.errorMessage().toStdString());
    return reply.arguments();
}

void TMock::AddMethod(const QString& interface, const QString& name, const QString& inSig, const QString& outSig,
                      const QString& code) const {
    // code is Python source run by dbusmock when the method is called.
    Call(path_, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("AddMethod"),
         {interface, name, inSig, outSig, code});
}

void TMock::AddFailingMethod(const QString& interface, const QString& name, const QString& inSig,
                             const QString& errorName, const QString& message) const {
    // message and errorName are pasted inside single-quoted Python strings, so they must contain
    // no single quote.
    AddMethod(interface, name, inSig, QString(),
              QStringLiteral("raise dbus.exceptions.DBusException('%1', name='%2')").arg(message, errorName));
}

void TMock::EmitSignal(const QString& interface, const QString& name, const QString& signature,
                       const QVariantList& args) const {
    QVariantList wrapped;
    // Each argument is wrapped in QDBusVariant so the list is sent as an array of variants.
    for (const QVariant& arg : args) wrapped << QVariant::fromValue(QDBusVariant(arg));
    Call(path_, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"),
         {interface, name, signature, wrapped});
}

QVariantList TMock::CallMock(const QString& method, const QVariantList& args) const {
    return Call(path_, QStringLiteral("org.freedesktop.DBus.Mock"), method, args);
}

std::vector<QVariantList> TMock::CallsOf(const QString& method) const {
    const QVariantList reply = Call(path_, QStringLiteral("org.freedesktop.DBus.Mock"),
                                    QStringLiteral("GetMethodCalls"), {method});
    std::vector<QVariantList> calls;
    // GetMethodCalls returns an array of (timestamp, arguments) structures. The timestamp is read
    // only to move past it.
    const QDBusArgument list = reply.value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        quint64 timestamp = 0;
        QVariantList args;
        list.beginStructure();
        list >> timestamp >> args;
        list.endStructure();
        // Arguments that arrive as QDBusVariant are unwrapped, so tests compare plain values.
        for (QVariant& arg : args)
            if (arg.metaType() == QMetaType::fromType<QDBusVariant>()) arg = arg.value<QDBusVariant>().variant();
        calls.push_back(args);
    }
    list.endArray();
    return calls;
}

std::vector<QString> TMock::AllCalls() const {
    // GetCalls also carries each method name; only the names are kept, in the order returned.
    const QVariantList reply = Call(path_, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("GetCalls"));
    std::vector<QString> names;
    const QDBusArgument list = reply.value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        quint64 timestamp = 0;
        QString method;
        QVariantList args;
        list.beginStructure();
        list >> timestamp >> method >> args;
        list.endStructure();
        names.push_back(method);
    }
    list.endArray();
    return names;
}

void TMock::ClearCalls() const {
    Call(path_, QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("ClearCalls"));
}

void UseCoreApplication() {
    // QCoreApplication keeps references to argc and argv, so they are static. The application is
    // created at most once and never deleted, so it lasts until the process exits.
    static int argc = 1;
    static char name[] = "platform_os_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
}
