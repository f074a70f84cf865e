#include "app/Countdown.h"

#include <algorithm>
#include <cmath>
#include <ctime>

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

const char* EndingName(int kind) {
    static const char* const names[5] = {"end your session, forcing programs to close",
                                         "end your session", "power off the computer",
                                         "restart the computer", "power off the computer"};
    return kind >= 0 && kind < 5 ? names[kind] : "end";
}

const char* EndingNowLabel(int kind) {
    static const char* const labels[5] = {"Log off now", "Log off now", "Power off now", "Restart now",
                                          "Power off now"};
    return kind >= 0 && kind < 5 ? labels[kind] : "Now";
}

std::vector<std::string> BlockersOf(int kind, const std::vector<TInhibitor>& locks, std::uint32_t ownPid) {
    std::vector<std::string> blockers;
    if (kind < 1 || kind > 4) return blockers;
    const std::string held = kind == 1 ? ":logout:" : ":shutdown:";
    for (const TInhibitor& lock : locks) {
        if (lock.mode != "block" || lock.pid == ownPid) continue;
        const std::string what = ":" + lock.what + ":";
        if (what.find(held) == std::string::npos) continue;
        blockers.push_back(lock.who + (lock.why.empty() ? "" : ": " + lock.why));
    }
    return blockers;
}

std::string BlockerList(const std::vector<std::string>& blockers) {
    std::string list;
    for (const std::string& blocker : blockers) list += (list.empty() ? "" : ", ") + blocker;
    return list;
}

std::vector<std::string> BlockerListForms(const std::vector<std::string>& blockers) {
    if (blockers.empty()) return {""};
    std::vector<std::string> names;
    for (const std::string& blocker : blockers) names.push_back(blocker.substr(0, blocker.find(": ")));
    std::vector<std::string> forms{BlockerList(blockers), BlockerList(names)};
    if (names.size() > 1) forms.push_back(names[0] + " and " + std::to_string(names.size() - 1) + " more");
    return forms;
}

std::size_t TextChars(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string SystemScheduleText(const std::string& kind, std::uint64_t usec, std::int64_t nowEpochMs) {
    if (usec == 0 || kind.empty() || static_cast<std::int64_t>(usec / 1000) <= nowEpochMs) return {};
    const bool dry = kind.rfind("dry-", 0) == 0;
    const std::string what = dry ? kind.substr(4) : kind;
    const std::string doing = what == "poweroff" ? "power off"
                              : what == "reboot" || what == "kexec" ? "restart"
                              : what == "halt" ? "halt"
                                               : "shut down";
    const std::time_t at = static_cast<std::time_t>(usec / 1'000'000), now = static_cast<std::time_t>(nowEpochMs / 1000);
    std::tm local{}, today{};
    localtime_r(&at, &local);
    localtime_r(&now, &today);
    char text[32];
    std::strftime(text, sizeof text, "%H:%M", &local);
    std::string when = text;
    if (local.tm_yday != today.tm_yday || local.tm_year != today.tm_year) {
        std::strftime(text, sizeof text, " on %d %b", &local);
        when += text;
    }
    return (dry ? "pretend to " : "") + doing + " at " + when;
}
