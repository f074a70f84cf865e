#include "platform/os/TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The pipe the handler writes to; one set of handlers per process.
int gPipe[2] = {-1, -1};

void NoteSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = write(gPipe[1], &byte, 1);  // a full pipe already holds a request
    errno = saved;
}

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}
}  // namespace

TTerminationSignals::TTerminationSignals(std::function<void()> ask) : ask_(std::move(ask)) {
    if (gPipe[0] != -1 || pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(gPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        while (read(gPipe[0], bytes, sizeof bytes) > 0) {}
        if (ask_) ask_();
    });
    SetHandler(SIGTERM, NoteSignal);
    SetHandler(SIGINT, NoteSignal);
    SetHandler(SIGHUP, NoteSignal);  // the terminal or the session went away: end as asked to
}

TTerminationSignals::~TTerminationSignals() {
    if (!notifier_) return;
    SetHandler(SIGTERM, SIG_DFL);
    SetHandler(SIGINT, SIG_DFL);
    SetHandler(SIGHUP, SIG_DFL);
    notifier_.reset();
    close(gPipe[0]);
    close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}
