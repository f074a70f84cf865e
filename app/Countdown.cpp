#include "app/Countdown.h"

#include <cmath>

#include "app/ProgramText.h"
#include "platform/core/rtl/DateUtils.h"
#include "platform/core/rtl/NumberText.h"
#include "platform/os/Logind.h"

double DelayMinutes(const std::string& hours, const std::string& minutes) {
    const double h = TextToFloat(hours) * 60;
    const double m = TextToFloat(minutes);
    return m + h;
}

double ClockDelayMinutes(const std::string& hours, const std::string& minutes, int nowHour, int nowMinute,
                         double nowSeconds) {
    const double target = DelayMinutes(hours, minutes);
    const double minute = nowHour * 60 + nowMinute;
    if (target == minute) return 0;  // the very minute: nothing to wait for
    // Count from the current second and its fraction, so the end falls on the moment asked for.
    const double delay = (target - minute) - nowSeconds / 60.0;
    return delay > 0 ? delay : delay + 24 * 60;  // a moment already passed means tomorrow
}

double LocalDays(const SYSTEMTIME& time) {
    return EncodeDate(time.wYear, time.wMonth, time.wDay) +
           EncodeTime(time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
}

std::optional<std::uint32_t> StepMilliseconds(double delayMinutes) {
    if (!std::isfinite(delayMinutes) || delayMinutes <= 0) return std::nullopt;
    const double step = std::trunc(delayMinutes * 60000 * 0.01);
    if (step > 4294967295.0) return std::nullopt;
    return step < 1 ? 1u : static_cast<std::uint32_t>(step);
}

const TEndingTexts& EndingTexts(int kind) {
    // TRANSLATORS: the messages about each way to end; in "%1, so Sonvara did not ..." %1 is
    // "The time set passed while the computer was asleep" or "... when the system clock was
    // changed"; in "Sonvara cannot ...: %1" it is why ("the system does not allow it.").
    static const TEndingTexts texts[5] = {
        {TrNoop("Sonvara cannot end your session, forcing programs to close: %1"),
         TrNoop("Sonvara could not end your session, forcing programs to close."),
         TrNoop("Then it will end your session, forcing programs to close."),
         TrNoop("%1, so Sonvara did not end your session, forcing programs to close.")},
        {TrNoop("Sonvara cannot end your session: %1"), TrNoop("Sonvara could not end your session."),
         TrNoop("Then it will end your session."), TrNoop("%1, so Sonvara did not end your session.")},
        {TrNoop("Sonvara cannot power off the computer: %1"), TrNoop("Sonvara could not power off the computer."),
         TrNoop("Then it will power off the computer."), TrNoop("%1, so Sonvara did not power off the computer.")},
        {TrNoop("Sonvara cannot restart the computer: %1"), TrNoop("Sonvara could not restart the computer."),
         TrNoop("Then it will restart the computer."), TrNoop("%1, so Sonvara did not restart the computer.")},
        {TrNoop("Sonvara cannot power off the computer: %1"), TrNoop("Sonvara could not power off the computer."),
         TrNoop("Then it will power off the computer."), TrNoop("%1, so Sonvara did not power off the computer.")}};
    static const TEndingTexts none = {TrNoop("Sonvara cannot end: %1"), TrNoop("Sonvara could not end."),
                                      TrNoop("Then it will end."), TrNoop("%1, so Sonvara did not end.")};
    return kind >= 0 && kind < 5 ? texts[kind] : none;
}

const char* EndingNowLabel(int kind) {
    static const char* const labels[5] = {TrNoop("Log off now"), TrNoop("Log off now"), TrNoop("Power off now"),
                                          TrNoop("Restart now"), TrNoop("Power off now")};
    return kind >= 0 && kind < 5 ? labels[kind] : TrNoop("Now");
}

std::vector<std::string> BlockersOf(int kind, const std::vector<TInhibitor>& locks, std::uint32_t ownPid) {
    std::vector<std::string> blockers;
    if (kind < 2 || kind > 4) return blockers;  // power off, restart, power off
    for (const TInhibitor& lock : locks) {
        if (lock.mode != "block" || lock.pid == ownPid) continue;
        const std::string what = ":" + lock.what + ":";
        if (what.find(":shutdown:") == std::string::npos) continue;
        blockers.push_back(lock.who + (lock.why.empty() ? "" : ": " + lock.why));
    }
    return blockers;
}

std::string BlockerList(const std::vector<std::string>& blockers) {
    std::string list;
    for (const std::string& blocker : blockers) list += (list.empty() ? "" : ", ") + blocker;
    return list;
}
