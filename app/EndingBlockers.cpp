/*
 * Chooses where to ask by the kind of ending. Kind 1 asks the desktop over a new session-bus
 * connection, and kinds 2 to 4 ask logind. Any other kind gets an empty list on the next pass of
 * the event loop. The result of each query is ignored, and its locks go through BlockersOf, which
 * leaves out this process's own.
 */
#include "app/EndingBlockers.h"

#include <QTimer>
#include <memory>
#include <unistd.h>

#include "app/Countdown.h"
#include "platform/os/Bus.h"
#include "platform/os/Logind.h"
#include "platform/os/SessionManager.h"

void AskEndingBlockers(int kind, int timeoutMs, std::function<void(const std::vector<std::string>&)> done) {
    const auto named = [kind, done = std::move(done)](const TOsResult&, const std::vector<TInhibitor>& locks) {
        done(BlockersOf(kind, locks, static_cast<std::uint32_t>(getpid())));
    };
    switch (kind) {
        case 1:
            return DesktopLogoutInhibitorsAsync(std::make_shared<TBusConnection>(TBusKind::Session), timeoutMs, named);
        case 2:
        case 3:
        case 4: return TLogind(timeoutMs).ListInhibitorsAsync(named);
        default: QTimer::singleShot(0, [named] { named(TOsResult::Success(), {}); });
    }
}
