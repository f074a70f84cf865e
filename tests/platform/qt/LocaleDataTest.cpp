// The platform's start-up takes the names of months and days and the week's first day from
// the regional settings, as it takes the date order; this suite runs with LC_ALL=de_DE.UTF-8
// (Qt reads the setting itself: the C library need not have the locale).
#include <gtest/gtest.h>

#include "platform/core/rtl/DateUtils.h"

TEST(LocaleData, NamesAndTheWeeksFirstDayFollowTheRegionalSettings) {
    EXPECT_EQ(LongMonthNames[2], "März");
    EXPECT_EQ(LongDayNames[0], "Sonntag");
    EXPECT_EQ(LongDayNames[1], "Montag");
    EXPECT_EQ(FirstDayOfWeek, 1);
    EXPECT_EQ(FormatDateTime("dddd, d. mmmm yyyy", EncodeDate(2024, 3, 4)), "Montag, 4. März 2024");
}
