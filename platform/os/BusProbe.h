#pragma once
// Whether a bus daemon answers, asked without waiting and outside QtDBus: QtDBus opens a
// connection on its own thread with a blocking handshake, and while a stopped daemon keeps
// that handshake waiting, every other connection of the process waits behind it. So a bus is
// handed to QtDBus only once its daemon has answered this probe's greeting.
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;

class TBusProbe {
public:
    // done(true) once the daemon at address answers (or when the address is of a kind that
    // cannot be probed, which is left to QtDBus); done(false) when nothing listens there.
    // Called at most once, from the event loop; not after the probe is destroyed.
    TBusProbe(const std::string& address, std::function<void(bool answered)> done);
    ~TBusProbe();
    TBusProbe(const TBusProbe&) = delete;
    TBusProbe& operator=(const TBusProbe&) = delete;

private:
    void Finish(bool answered);
    void Read();

    std::function<void(bool)> done_;
    int fd_ = -1;
    std::string reply_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
