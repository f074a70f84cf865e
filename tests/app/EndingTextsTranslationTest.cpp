// Who holds the ending back and the system's own schedule are said in whole sentences of the
// catalog, the time and day put in the language's own order; without a language, in English.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/Countdown.h"
#include "app/ProgramText.h"
#include "platform/core/rtl/DateTime.h"
#include "tests/support/TestLanguage.h"

// English is checked after German and Russian to show that Use("") returns to it; TZ is pinned to
// UTC and put back at the end.
TEST(EndingTextsTranslation, TheSystemsScheduleAndTheBlockersNamedShortFollowTheCatalog) {
    UseProgramCatalogs(SONVARA_LOCALE_DIR);
    const std::string zone = std::getenv("TZ") ? std::getenv("TZ") : "";
    setenv("TZ", "UTC", 1);
    tzset();
    const std::int64_t now = 1'796'000'000'000;  // 2026-11-30 00:53:20 UTC
    // 46 h past midnight is 22:00 on the next day, so each text names the day and the month.
    const std::uint64_t tomorrowAt2200 = (1'796'000'000ULL - 3200 + 46 * 3600) * 1'000'000;
    // The month comes from ShortMonthNames, so the expected texts follow that table rather than a
    // fixed word.
    const std::string december = ShortMonthNames[11];
    const std::vector<std::string> three{"Backup: copying files", "Updates", "Burner"};
    {
        // The language holds only inside this block.
        TestLanguage language("de");
        const TSystemScheduleTexts texts = SystemScheduleTexts("reboot", tomorrowAt2200, now);
        EXPECT_EQ(texts.question, "Das System startet um 22:00 am 01. " + december + " nach eigenem Zeitplan neu.");
        EXPECT_EQ(texts.note, "das System startet um 22:00 am 01. " + december + " neu");
        EXPECT_EQ(SystemScheduleTexts("dry-poweroff", tomorrowAt2200 - 24 * 3600 * 1'000'000ULL, now).terse,
                  "simuliertes Ausschalten um 22:00");
        // back() is the shortest form: the first blocker and a count of the rest.
        EXPECT_EQ(BlockerListForms(three).back(), "Backup und 2 weitere");
        language.Use("ru");
        EXPECT_EQ(BlockerListForms(three).back(), "Backup и ещё 2");
        language.Use("");
        EXPECT_EQ(SystemScheduleTexts("reboot", tomorrowAt2200, now).question,
                  "The system will restart at 22:00 on 01 " + december + " by its own schedule.");
        EXPECT_EQ(BlockerListForms(three).back(), "Backup and 2 more");
    }
    zone.empty() ? unsetenv("TZ") : setenv("TZ", zone.c_str(), 1);
    tzset();
}
