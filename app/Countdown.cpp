#include "app/Countdown.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "app/ProgramText.h"
#include "platform/core/rtl/DateTime.h"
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
    static const TEndingTexts texts[5] = {
        // TRANSLATORS: the messages about each way to end; in "%1, so Sonvara did not ..." %1
        // is "The time set passed while the computer was asleep" or "... when the system clock
        // was changed"; in "Sonvara cannot ...: %1" it is why ("the system does not allow it.").
        // "If still held back at the end ..." follows "Held back now by %1." at Start.
        {TrNoop("Sonvara cannot end your session, forcing programs to close: %1"),
         TrNoop("Sonvara could not end your session, forcing programs to close."),
         TrNoop("Then it will end your session, forcing programs to close."),
         TrNoop("%1, so Sonvara did not end your session, forcing programs to close."),
         TrNoop("If still held back at the end, the system may refuse to end your session, forcing programs to "
                "close, or ask for a password.")},
        {TrNoop("Sonvara cannot end your session: %1"), TrNoop("Sonvara could not end your session."),
         TrNoop("Then it will end your session."), TrNoop("%1, so Sonvara did not end your session."),
         TrNoop("If still held back at the end, the system may refuse to end your session or ask for a password.")},
        {TrNoop("Sonvara cannot power off the computer: %1"), TrNoop("Sonvara could not power off the computer."),
         TrNoop("Then it will power off the computer."), TrNoop("%1, so Sonvara did not power off the computer."),
         TrNoop("If still held back at the end, the system may refuse to power off the computer or ask for a "
                "password.")},
        {TrNoop("Sonvara cannot restart the computer: %1"), TrNoop("Sonvara could not restart the computer."),
         TrNoop("Then it will restart the computer."), TrNoop("%1, so Sonvara did not restart the computer."),
         TrNoop("If still held back at the end, the system may refuse to restart the computer or ask for a "
                "password.")},
        {TrNoop("Sonvara cannot power off the computer: %1"), TrNoop("Sonvara could not power off the computer."),
         TrNoop("Then it will power off the computer."), TrNoop("%1, so Sonvara did not power off the computer."),
         TrNoop("If still held back at the end, the system may refuse to power off the computer or ask for a "
                "password.")}};
    static const TEndingTexts none = {TrNoop("Sonvara cannot end: %1"), TrNoop("Sonvara could not end."),
                                      TrNoop("Then it will end."), TrNoop("%1, so Sonvara did not end."),
                                      TrNoop("If still held back at the end, the system may refuse to end or ask "
                                             "for a password.")};
    return kind >= 0 && kind < 5 ? texts[kind] : none;
}

const char* EndingNowLabel(int kind) {
    static const char* const labels[5] = {TrNoop("Log off now"), TrNoop("Log off now"), TrNoop("Power off now"),
                                          TrNoop("Restart now"), TrNoop("Power off now")};
    return kind >= 0 && kind < 5 ? labels[kind] : TrNoop("Now");
}

std::vector<std::string> BlockersOf(int kind, const std::vector<TInhibitor>& locks, std::uint32_t ownPid) {
    std::vector<std::string> blockers;
    if (kind < 1 || kind > 4) return blockers;
    const std::string held = kind == 1 ? ":logout:" : ":shutdown:";
    for (const TInhibitor& lock : locks) {
        if (lock.mode != "block" || lock.pid == ownPid) continue;
        const std::string what = ":" + lock.what + ":";
        if (what.find(held) == std::string::npos) continue;
        // TRANSLATORS: who holds the ending back, when it does not say its name.
        const std::string who = lock.who.empty() ? Tr("A program") : lock.who;
        blockers.push_back(who + (lock.why.empty() ? "" : ": " + lock.why));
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
    if (names.size() > 1) {
        const std::size_t more = names.size() - 1;
        // TRANSLATORS: in the tool tip, who holds the ending back when the names do not fit:
        // %1 is the first program's name, %2 how many more there are.
        forms.push_back(FormatText(TrN("%1 and %2 more", "%1 and %2 more", more), {names[0], std::to_string(more)}));
    }
    return forms;
}

std::size_t TextChars(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string NotedHint(const std::string& head, const std::vector<std::string>& notes) {
    std::string text = head;
    for (std::size_t i = 0; i < notes.size(); ++i) text += (i == 0 ? " (" : "; ") + notes[i];
    return notes.empty() ? text : text + ")";
}

std::string FittedNotedHint(const std::string& head, const std::vector<std::string>& notes, std::size_t limit) {
    std::string text = NotedHint(head, notes);
    if (TextChars(text) <= limit) return text;
    // Cut by whole notes: the notification area would cut the text mid-word.
    for (std::size_t kept = notes.size(); kept-- > 0;) {
        std::vector<std::string> shown(notes.begin(), notes.begin() + static_cast<std::ptrdiff_t>(kept));
        shown.push_back("\u2026");
        if (TextChars(text = NotedHint(head, shown)) <= limit) return text;
    }
    return head;
}

namespace {

// The texts of one kind of the system's schedule, untranslated; %1 is when.
struct TScheduleKindTexts {
    const char* question;
    const char* note;
    const char* terse;
};

// logind's kinds: power off, restart (reboot, kexec), halt, any other; each also as a
// "dry-" one that only pretends.
const TScheduleKindTexts& ScheduleKindTexts(const std::string& kind) {
    static const TScheduleKindTexts texts[8] = {
        // TRANSLATORS: the system's own scheduled shutdown (`shutdown +N`), said at Start and
        // in the tool tip; %1 is when: "22:00", or "22:00 on 15 Dec" on another day.
        {TrNoop("The system will power off at %1 by its own schedule."), TrNoop("the system will power off at %1"),
         TrNoop("power off at %1")},
        {TrNoop("The system will restart at %1 by its own schedule."), TrNoop("the system will restart at %1"),
         TrNoop("restart at %1")},
        {TrNoop("The system will halt at %1 by its own schedule."), TrNoop("the system will halt at %1"),
         TrNoop("halt at %1")},
        {TrNoop("The system will shut down at %1 by its own schedule."), TrNoop("the system will shut down at %1"),
         TrNoop("shut down at %1")},
        // TRANSLATORS: a "dry" schedule only says it will happen; the system stays on.
        {TrNoop("The system will pretend to power off at %1 by its own schedule."),
         TrNoop("the system will pretend to power off at %1"), TrNoop("pretend to power off at %1")},
        {TrNoop("The system will pretend to restart at %1 by its own schedule."),
         TrNoop("the system will pretend to restart at %1"), TrNoop("pretend to restart at %1")},
        {TrNoop("The system will pretend to halt at %1 by its own schedule."),
         TrNoop("the system will pretend to halt at %1"), TrNoop("pretend to halt at %1")},
        {TrNoop("The system will pretend to shut down at %1 by its own schedule."),
         TrNoop("the system will pretend to shut down at %1"), TrNoop("pretend to shut down at %1")}};
    const bool dry = kind.rfind("dry-", 0) == 0;
    const std::string what = dry ? kind.substr(4) : kind;
    const int index = what == "poweroff" ? 0 : what == "reboot" || what == "kexec" ? 1 : what == "halt" ? 2 : 3;
    return texts[index + (dry ? 4 : 0)];
}

}  // namespace

TSystemScheduleTexts SystemScheduleTexts(const std::string& kind, std::uint64_t usec, std::int64_t nowEpochMs) {
    if (usec == 0 || kind.empty() || static_cast<std::int64_t>(usec / 1000) <= nowEpochMs) return {};
    const std::time_t at = static_cast<std::time_t>(usec / 1'000'000),
                      now = static_cast<std::time_t>(nowEpochMs / 1000);
    std::tm local{}, today{};
    localtime_r(&at, &local);
    localtime_r(&now, &today);
    char text[32];
    std::strftime(text, sizeof text, "%H:%M", &local);
    std::string when = text;
    if (local.tm_yday != today.tm_yday || local.tm_year != today.tm_year) {
        std::strftime(text, sizeof text, "%d", &local);
        // TRANSLATORS: a scheduled time on another day: %1 is the time (07:30), %2 the day of
        // the month (15), %3 the month's short name (Dec).
        when = FormatText(Tr("%1 on %2 %3"), {when, text, ShortMonthNames[static_cast<std::size_t>(local.tm_mon)]});
    }
    const TScheduleKindTexts& texts = ScheduleKindTexts(kind);
    return {FormatText(Tr(texts.question), {when}), FormatText(Tr(texts.note), {when}),
            FormatText(Tr(texts.terse), {when})};
}
