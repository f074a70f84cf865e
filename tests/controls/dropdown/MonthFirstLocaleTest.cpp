// Run with a month-day-year locale in the environment (LC_ALL=en_US.UTF-8): the platform
// takes the user's short date order and separator at start-up, and both date controls
// still read their own day-month-year texts back.
#include "tests/support/FormFixture.h"

#include "controls/dropdown/ZuDatePicker.h"
#include "controls/dropdown/ZuvexFlatComboCalendar.h"
#include "tests/support/DateFixture.h"

namespace {

// No fixture here, so nothing resets the date settings taken at start-up; read month first,
// "3/5/2000" is 5 March, which DayText shows as 5.3.2000.
TEST(MonthFirstLocale, TheUsersShortDateOrderAndSeparatorAreTakenAtStartUp) {
    EXPECT_EQ(ShortDateFormat, "M/d/yy");
    EXPECT_EQ(DateSeparator, '/');
    EXPECT_EQ(DayText(StrToDate("3/5/2000")), "5.3.2000");
}

class MonthFirstLocaleTest : public FormTest {
protected:
    // Constructed before and destroyed after each test body of this fixture; the test above does
    // not use this fixture.
    TDateSettingsGuard Settings;
};

TEST_F(MonthFirstLocaleTest, BothDateControlsReadTheirOwnTextsBack) {
    const TDateTime dates[] = {EncodeDate(2000, 3, 5), EncodeDate(2000, 12, 25)};
    auto* picker = new TZuDatePicker(Form);
    picker->SetParent(Form);
    // The picker writes day first with a two-digit day and month, though the locale's own order
    // would put the month first.
    EXPECT_EQ(picker->GetText(), "15/06/2026") << "the user's separator, in the picker's own order";
    EXPECT_EQ(DayText(picker->GetDate()), "15.6.2026");

    auto* calendar = new TZuvexFlatComboCalendar(Form);
    calendar->SetParent(Form);
    calendar->SetTop(40);
    // Once the combo calendar exists its text uses '.', and the loop below expects the picker's
    // text to use it too.
    EXPECT_EQ(calendar->GetText(), "15.06.2026");
    ShowForm();
    // 5 March 2000 reads as 3 May if parsed month first, and 25 December cannot be parsed month
    // first at all, so both dates expose the order used.
    for (const TDateTime date : dates) {
        picker->SetDate(date);
        EXPECT_EQ(picker->GetText(), FormatDateTime("dd.mm.yyyy", date)) << "the separator the combo calendar set";
        EXPECT_EQ(DayText(picker->GetDate()), DayText(date)) << picker->GetText();
        // Opening the dropdown carries the date into the calendar, so a misread text would show up
        // on the next line.
        picker->ComboFormShow();
        EXPECT_EQ(DayText(picker->Calendar()->Date()), DayText(date)) << picker->GetText();
        picker->ComboFormHide();

        calendar->SetDate(date);
        calendar->ComboFormShow();
        // Stops the loop if the dropdown did not open, rather than reading the date of a calendar
        // that is not shown.
        ASSERT_TRUE(calendar->CalendarForm()->Visible()) << calendar->GetText();
        EXPECT_EQ(DayText(calendar->Calendar()->Date()), DayText(date)) << calendar->GetText();
        calendar->ComboFormHide();
    }
}

}  // namespace
