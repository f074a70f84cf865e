#pragma once
// The arithmetic of the countdown, apart from the window.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/rtl/Clock.h"

// The delay in minutes from hour and minute texts, read as the C run-time reads numbers.
double DelayMinutes(const std::string& hours, const std::string& minutes);
// Minutes from now (hour, minute, and seconds with their fraction, of the local time)
// until a clock time that is hours:minutes. A time earlier than now, by a fraction of a
// minute too, means that time tomorrow; the very minute of now gives 0.
double ClockDelayMinutes(const std::string& hours, const std::string& minutes, int nowHour, int nowMinute,
                         double nowSeconds);
// A local date and time in days (the platform's TDateTime), to count real time between two
// moments of the wall clock.
double LocalDays(const SYSTEMTIME& time);
// One hundredth of the delay in whole milliseconds, at least 1; none when the delay is
// not a positive finite number or the step does not fit the timer's 32-bit interval.
std::optional<std::uint32_t> StepMilliseconds(double delayMinutes);

// What the system receives for each kind of ending, by the list position.
constexpr unsigned kEndingFlags[5] = {4, 0, 8, 2, 1};
// The sentences that name the ending of kind, untranslated (Tr them where they are used):
// whole sentences, so that each language words each ending its own way. %1 stands for
// what the sentence goes on with.
struct TEndingTexts {
    const char* cannot;    // "Sonvara cannot power off the computer: %1"
    const char* couldNot;  // "Sonvara could not power off the computer."
    const char* thenWill;  // "Then it will power off the computer."
    const char* didNot;    // "%1, so Sonvara did not power off the computer."
    // "If still held back at the end, the system may refuse to power off the computer or ask
    // for a password."
    const char* mayRefuse;
};
const TEndingTexts& EndingTexts(int kind);
// The locks of other processes that would hold the ending of kind back, as "who: why" (one
// that gives no name is "A program", translated):
// block locks on shutdown for powering off and restarting, block locks on logout (the
// desktop's) for logging off, none for forcing a log off.
std::vector<std::string> BlockersOf(int kind, const std::vector<struct TInhibitor>& locks, std::uint32_t ownPid);
// "Backup: copying files, Burner: writing a disc".
std::string BlockerList(const std::vector<std::string>& blockers);

// The same list ever shorter, for a tool tip with little room: "who: why" each, the names
// alone, the first name and how many more ("Backup and 2 more", translated). Nobody: one
// empty form.
std::vector<std::string> BlockerListForms(const std::vector<std::string>& blockers);
// The characters of a UTF-8 text, as the notification area counts them.
std::size_t TextChars(const std::string& text);
// A tool tip's head and its notes in brackets: "Sonvara process: 7% (until 18:30; held back)",
// the head alone without notes.
std::string NotedHint(const std::string& head, const std::vector<std::string>& notes);
// The same in at most limit characters: when the notes do not all fit, those that fit whole,
// in order, and "…" for the rest; the head alone when not even that fits.
std::string FittedNotedHint(const std::string& head, const std::vector<std::string>& notes, std::size_t limit);

// What the system's own schedule will do and when, translated, each a whole text of its
// own: the question at Start ("The system will power off at 22:00 by its own schedule."),
// the tool tip's note ("the system will power off at 22:00") and its terse form ("power
// off at 22:00", "restart at 07:30 on 15 Dec"). All empty when kind and usec (logind's
// ScheduledShutdown) name none, or it has passed by nowEpochMs.
struct TSystemScheduleTexts {
    std::string question, note, terse;
};
TSystemScheduleTexts SystemScheduleTexts(const std::string& kind, std::uint64_t usec, std::int64_t nowEpochMs);

// The button that takes the ending at once: "Power off now", "Restart now", "Log off now",
// untranslated.
const char* EndingNowLabel(int kind);
