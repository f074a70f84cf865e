#include "platform/os/BusProbe.h"

#include <QSocketNotifier>
#include <QTimer>
#include <utility>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The socket of the first unix address in a D-Bus address list ("unix:path=..." or
// "unix:abstract=..."); empty when the first is of another kind.
bool UnixSocketOf(const std::string& address, sockaddr_un* where, socklen_t* length) {
    const std::string first = address.substr(0, address.find(';'));
    if (first.rfind("unix:", 0) != 0) return false;
    std::string path;
    bool abstract = false;
    std::size_t from = 5;
    while (from < first.size()) {
        const std::size_t to = std::min(first.find(',', from), first.size());
        const std::string pair = first.substr(from, to - from);
        if (pair.rfind("path=", 0) == 0) path = pair.substr(5);
        if (pair.rfind("abstract=", 0) == 0) {
            path = pair.substr(9);
            abstract = true;
        }
        from = to + 1;
    }
    // Escaped bytes (%xx) are rare in socket paths: leave such addresses to QtDBus.
    if (path.empty() || path.find('%') != std::string::npos || path.size() + 1 >= sizeof where->sun_path) return false;
    std::memset(where, 0, sizeof *where);
    where->sun_family = AF_UNIX;
    std::memcpy(where->sun_path + (abstract ? 1 : 0), path.data(), path.size());
    *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + (abstract ? 1 : 0));
    return true;
}

}  // namespace

TBusProbe::TBusProbe(const std::string& address, std::function<void(bool)> done) : done_(std::move(done)) {
    sockaddr_un where{};
    socklen_t length = 0;
    if (!UnixSocketOf(address, &where, &length)) {
        Finish(true);
        return;
    }
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // A listening unix socket accepts at once, even while its daemon is stopped: the
    // daemon's answer to the greeting is what tells.
    if (fd_ < 0 || connect(fd_, reinterpret_cast<sockaddr*>(&where), length) != 0) {
        Finish(false);
        return;
    }
    char hexUid[32];
    std::string uid = std::to_string(getuid()), hex;
    for (const char c : uid) {
        std::snprintf(hexUid, sizeof hexUid, "%02x", static_cast<unsigned char>(c));
        hex += hexUid;
    }
    const std::string greeting = std::string(1, '\0') + "AUTH EXTERNAL " + hex + "\r\n";
    if (send(fd_, greeting.data(), greeting.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(greeting.size())) {
        Finish(false);
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Read(); });
}

TBusProbe::~TBusProbe() {
    notifier_.reset();
    if (fd_ >= 0) close(fd_);
}

void TBusProbe::Read() {
    char bytes[256];
    const ssize_t got = recv(fd_, bytes, sizeof bytes, 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (got <= 0) return Finish(false);
    reply_.append(bytes, static_cast<std::size_t>(got));
    // Any answer line (OK, REJECTED, ...) shows a daemon at work.
    if (reply_.find("\r\n") != std::string::npos) Finish(true);
}

void TBusProbe::Finish(bool answered) {
    // The greeting has served: its socket would otherwise stay open, half-authenticated, for
    // as long as the connection that follows it lives.
    if (notifier_) notifier_->setEnabled(false);
    if (fd_ >= 0) close(std::exchange(fd_, -1));
    if (!done_) return;
    // Always from the event loop, so the caller sees one order of events.
    QTimer::singleShot(0, [alive = std::weak_ptr<char>(alive_), done = std::exchange(done_, nullptr), answered] {
        if (!alive.expired()) done(answered);
    });
}
