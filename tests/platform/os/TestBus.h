#pragma once
// Private D-Bus peers for the tests: a dbus-daemon of their own on a socket in a temporary
// folder, and python-dbusmock stand-ins on it. Nothing here touches the machine's buses.
#include <QString>
#include <QVariantList>
#include <string>
#include <sys/types.h>
#include <vector>

// An application object for suites without one whose objects need an event loop; made once.
void UseCoreApplication();

// Sets environment variables for the lifetime of the object, restoring them afterwards.
class TScopedEnv {
public:
    ~TScopedEnv();
    void Set(const std::string& name, const std::string& value);
    void Unset(const std::string& name);

private:
    void Remember(const std::string& name);
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved_;
};

// A folder under /tmp, removed with its contents at the end.
class TTempDir {
public:
    TTempDir();
    ~TTempDir();
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// A dbus-daemon with no service activation: only what a test starts is on it. Its socket
// is Dir()/bus.
class TTestBus {
public:
    TTestBus();
    ~TTestBus();
    const std::string& Address() const { return address_; }
    const std::string& Dir() const { return dir_.Path(); }
    // The daemon's process, e.g. to stop it for a while.
    pid_t Pid() const { return pid_; }

private:
    TTempDir dir_;
    pid_t pid_ = -1;
    std::string address_;
};

// One python-dbusmock process owning one name on a test bus. Errors in the mock's own
// interface are thrown as std::runtime_error.
class TMock {
public:
    // logind's template with the locks and the schedule (tests/support/logind_stand_in.py),
    // as on the system bus.
    static TMock Logind(const TTestBus& bus);
    // python-dbusmock's notification daemon on the session bus, offering capabilities
    // (space-separated, e.g. "actions body").
    static TMock NotificationDaemon(const TTestBus& bus, const std::string& capabilities);
    // python-dbusmock's timedated on the system bus.
    static TMock Timedated(const TTestBus& bus);
    // An empty object claiming name, with path and interface as its main object.
    static TMock Service(const TTestBus& bus, const QString& name, const QString& path, const QString& interface);

    TMock(TMock&& other) noexcept;
    TMock& operator=(TMock&&) = delete;
    ~TMock();

    QVariantList Call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& args = {}) const;
    // A method of the mock's own interface, e.g. the logind stand-in's AddLock.
    QVariantList CallMock(const QString& method, const QVariantList& args = {}) const;
    // Adds or replaces a method of the main object; code is Python run for each call.
    void AddMethod(const QString& interface, const QString& name, const QString& inSig, const QString& outSig,
                   const QString& code) const;
    // A method that answers with the D-Bus error errorName.
    void AddFailingMethod(const QString& interface, const QString& name, const QString& inSig, const QString& errorName,
                          const QString& message) const;
    // Emits a signal from the main object; args are wrapped as variants as the mock asks.
    void EmitSignal(const QString& interface, const QString& name, const QString& signature,
                    const QVariantList& args) const;
    // The arguments of each call of the main object's method, oldest first.
    std::vector<QVariantList> CallsOf(const QString& method) const;
    // The names of all methods called on the main object, oldest first.
    std::vector<QString> AllCalls() const;
    void ClearCalls() const;

private:
    TMock(const TTestBus& bus, const std::vector<std::string>& args, const QString& name, const QString& path,
          bool system);

    pid_t pid_ = -1;
    QString connection_;
    QString name_;
    QString path_;
};
