/*
 * Checks the countdown's plain functions with fixed inputs and no window or timer. They cover
 * reading the fields as minutes, cutting a delay into a hundred whole-millisecond steps, and
 * turning a time of day into a delay. They also cover choosing which session locks hold an ending
 * back, wording the system's own schedule, and fitting notes into a tool tip by characters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "app/Countdown.h"
#include "platform/os/Logind.h"

// Only a leading decimal number is read: hex and inf read as 0, leading spaces are skipped, and
// hours count sixty. For example, 1e1 and 5 give 10 × 60 + 5 = 605.
TEST(Countdown, FieldsReadAsTheRunTimeReadsNumbers) {
    struct Case {
        const char *hours, *minutes;
        double delay;
    };
    for (const Case& c :
         {Case{"abc", "30", 30}, Case{"2x", "0", 120}, Case{"0x10", "0", 0}, Case{"inf", "5", 5}, Case{"  1", "", 60},
          Case{"1.5", "0", 90}, Case{"", "", 0}, Case{"0", "0.25", 0.25}, Case{"1e1", "5", 605}})
        EXPECT_DOUBLE_EQ(DelayMinutes(c.hours, c.minutes), c.delay) << c.hours << " / " << c.minutes;
}

// A step is minutes × 60000 / 100 = minutes × 600 ms, so 90 gives 54000 and 1/3 gives 200. Nothing
// comes back for a delay that is not positive and finite, or whose step passes 4294967295:
// 7158278.82 × 600 = 4294967292 fits, but 7158278.83 × 600 = 4294967298 does not.
TEST(Countdown, AStepIsAHundredthOfTheDelayInWholeMilliseconds) {
    struct Case {
        double minutes;
        std::optional<std::uint32_t> step;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{90, 54000}, Case{1, 600}, Case{0.25, 150}, Case{1.0 / 3, 200},
                          Case{0.001, 1} /* under a millisecond still steps */, Case{0, std::nullopt},
                          Case{-30, std::nullopt}, Case{inf, std::nullopt}, Case{-inf, std::nullopt},
                          Case{std::nan(""), std::nullopt}, Case{7158278.83, std::nullopt} /* past 32 bits */,
                          Case{7158278.82, 4294967292u}, Case{7158278.0, 4294966800u}})
        EXPECT_EQ(StepMilliseconds(c.minutes), c.step) << c.minutes;
}

// The current second counts: 7:00 at 6:59:45.5 is 14.5 s away. A passed time means the next day,
// so 6:30 at 7:00 is 23.5 h. A whole minute equal to now gives 0, but 7:00.5 at 7:00:45 is 15 s
// past and waits a day less 15 s.
TEST(Countdown, AClockTimeCountsFromTheCurrentSecondAndMeansTomorrowWhenPassed) {
    struct Case {
        const char *hours, *minutes;
        int h, m;
        double s, delay;
    };
    for (const Case& c : {Case{"7", "0", 6, 59, 45, 0.25}, Case{"7", "0", 7, 0, 30, 0} /* this very minute */,
                          Case{"6", "30", 7, 0, 0, 23.5 * 60}, Case{"0", "0", 23, 59, 0, 1},
                          Case{"7", "0", 6, 0, 0, 60}, Case{"7", "0", 6, 59, 45.5, 14.5 / 60},
                          // A fraction of a minute typed: earlier than now by less than a minute.
                          Case{"7", "0.5", 7, 0, 45, 24 * 60 - 0.25}, Case{"7", "0.5", 7, 0, 15, 0.25},
                          Case{"6", "59.5", 7, 0, 10, 24 * 60 - 0.5 - 10.0 / 60}})
        EXPECT_DOUBLE_EQ(ClockDelayMinutes(c.hours, c.minutes, c.h, c.m, c.s), c.delay)
            << c.hours << ":" << c.minutes << " at " << c.h << ":" << c.m << ":" << c.s;
}

// For kinds 2 to 4 only a block, not a delay, on shutdown counts, alone or as one item of a colon
// list but not inside a longer word. Kind 1 counts only a block on logout, and kind 0 counts none.
// The lock whose last field is self never counts.
TEST(Blockers, OtherProgramsBlockLocksOnWhatTheEndingDoesHoldItBack) {
    const std::uint32_t self = 4242;
    struct Case {
        TInhibitor lock;
        bool blocksPowerOff;  // and restarting
        bool blocksLogOff;    // the desktop's locks; a forced log off has none
    };
    for (const Case& c : std::initializer_list<Case>{
             {{"shutdown", "Backup", "copying files", "block", 1000, 7}, true, false},
             {{"sleep:shutdown:idle", "Burner", "writing a disc", "block", 0, 8}, true, false},
             {{"shutdown", "Updates", "", "block", 0, 9}, true, false},
             {{"shutdown", "Network", "saying goodbye", "delay", 0, 10}, false, false},
             {{"sleep", "Player", "playing", "block", 1000, 11}, false, false},
             {{"handle-power-key", "Desktop", "its own dialog", "block", 1000, 12}, false, false},
             {{"shutdownx", "Odd", "no such what", "block", 1000, 13}, false, false},
             {{"shutdown", "Sonvara", "our own", "block", 1000, self}, false, false},
             {{"logout", "org.example.Editor", "unsaved changes", "block", 0, 0}, false, true},
         }) {
        SCOPED_TRACE(c.lock.who);
        for (const int kind : {2, 3, 4})
            EXPECT_EQ(BlockersOf(kind, {c.lock}, self).size(), c.blocksPowerOff ? 1u : 0u) << kind;
        EXPECT_EQ(BlockersOf(1, {c.lock}, self).size(), c.blocksLogOff ? 1u : 0u) << "logging off";
        EXPECT_TRUE(BlockersOf(0, {c.lock}, self).empty()) << "forcing a log off";
    }
    const std::vector<TInhibitor> three{{"shutdown", "Backup", "copying files", "block", 1000, 7},
                                        {"shutdown", "Updates", "", "block", 0, 9},
                                        {"shutdown", "Burner", "writing a disc", "block", 0, 8}};
    // Each blocker reads as name: reason, or the name alone when the reason is empty, in the given
    // order.
    EXPECT_EQ(BlockerList(BlockersOf(4, three, self)), "Backup: copying files, Updates, Burner: writing a disc");
    EXPECT_EQ(BlockerList({}), "");
}

TEST(SystemSchedule, SaysWhatTheSystemWillDoAndWhenInLocalTime) {
    const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
    setenv("TZ", "UTC", 1);
    tzset();
    const std::int64_t now = 1'796'000'000'000;  // 2026-11-30 00:53:20 UTC
    // Now is 3200 s past midnight UTC, so taking away 3200 s and adding 22 h gives 22:00 the same
    // day, in microseconds.
    const std::uint64_t at2200 = (1'796'000'000ULL - 3200 + 22 * 3600) * 1'000'000;
    struct Case {
        const char* kind;
        std::uint64_t usec;
        const char* text;
    };
    for (const Case& c :
         {Case{"poweroff", at2200, "power off at 22:00"}, Case{"reboot", at2200, "restart at 22:00"},
          Case{"halt", at2200, "halt at 22:00"}, Case{"dry-poweroff", at2200, "pretend to power off at 22:00"},
          Case{"poweroff", at2200 + 24 * 3600 * 1'000'000ULL, "power off at 22:00 on 01 Dec"}, Case{"poweroff", 0, ""},
          Case{"", at2200, ""}, Case{"poweroff", (1'796'000'000ULL - 60) * 1'000'000, ""}}) {
        // A time of 0, an empty kind or a time already past gives no text; a time on a later day
        // adds day and month.
        EXPECT_EQ(SystemScheduleTexts(c.kind, c.usec, now).terse, c.text) << c.kind << " " << c.usec;
    }
    const TSystemScheduleTexts tomorrow = SystemScheduleTexts("reboot", at2200 + 24 * 3600 * 1'000'000ULL, now);
    EXPECT_EQ(tomorrow.question, "The system will restart at 22:00 on 01 Dec by its own schedule.");
    EXPECT_EQ(tomorrow.note, "the system will restart at 22:00 on 01 Dec");
    EXPECT_TRUE(SystemScheduleTexts("poweroff", 0, now).question.empty());
    zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
    tzset();
}

TEST(ToolTip, NotesThatDoNotAllFitAreCutWholeAndMarked) {
    const std::string head = "Sonvara process: 7%";
    const std::vector<std::string> notes = {"until 18:30", "a password will be asked", "system: power off at 22:00",
                                            "held back"};
    struct Case {
        std::size_t limit;
        std::string hint;
    };
    // Head, space and bracket take 21 characters, and all four notes need 98, so a limit of 200
    // keeps them. Two notes with the mark make 62, within 63, while 58 leaves one note and the
    // mark, 36. Head plus (…) is 23, so 22 gives the bare head.
    for (const Case& c : {
             Case{200, "Sonvara process: 7% (until 18:30; a password will be asked; system: power off at 22:00; held "
                       "back)"},
             Case{63, "Sonvara process: 7% (until 18:30; a password will be asked; \u2026)"},
             Case{58, "Sonvara process: 7% (until 18:30; \u2026)"},
             Case{23, "Sonvara process: 7% (\u2026)"},
             Case{22, "Sonvara process: 7%"},
         }) {
        const std::string hint = FittedNotedHint(head, notes, c.limit);
        EXPECT_EQ(hint, c.hint) << c.limit;
        EXPECT_LE(TextChars(hint), c.limit);
    }
    EXPECT_EQ(FittedNotedHint(head, {}, 63), head);
    // Characters, not bytes: "à" and "…" count one each.
    EXPECT_EQ(FittedNotedHint("Progression : 7 %", {"jusqu'à 18:30", "xx"}, 36), "Progression : 7 % (jusqu'à 18:30; …)");
}
