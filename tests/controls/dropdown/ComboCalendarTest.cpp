// The flat combo calendar: the date text, the keys of the edit with Ctrl and Alt and the
// limits after each of them, the drop-down reading the text back in any short date order,
// the window fitted to the calendar, the clicks and keys that close it, stored defaults.
#include "tests/support/FormFixture.h"

#include <QCursor>

#include "controls/dropdown/ZuDatePicker.h"
#include "controls/dropdown/ZuvexFlatComboCalendar.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "tests/support/DateFixture.h"

namespace {

// Builds one combo calendar on the form at (20, 50) and logs every event it raises into Events. A
// sender other than Box is tagged in the entry, so each test can compare the exact sequence of
// events.
class ComboCalendarTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Box = new TZuvexFlatComboCalendar(Form);
        Box->SetParent(Form);
        Box->SetLeft(20);
        Box->SetTop(50);
        // Each handler appends its label. A sender other than Box adds " (wrong sender)", so a
        // wrong sender makes the log comparison fail instead of passing unnoticed.
        auto note = [this](const char* what) {
            return TNotifyEvent([this, what](TObject* s) {
                Events.push_back(std::string(what) + (s == Box ? "" : " (wrong sender)"));
            });
        };
        Box->OnButtonDown = note("down");
        Box->OnButtonUp = note("up");
        Box->OnDropDown = note("dropdown");
        Box->OnCalendarClick = note("calendar click");
        // Logs the key code with " ctrl" and " alt" flags. The key tests use it to check that each
        // key reaches OnKeyDown exactly once.
        Box->OnKeyDown = TKeyEvent([this](TObject* s, Word& key, TShiftState shift) {
            Events.push_back("key " + std::to_string(key) + (shift.Contains(ssCtrl) ? " ctrl" : "") +
                             (shift.Contains(ssAlt) ? " alt" : "") + (s == Box ? "" : " (wrong sender)"));
        });
        // Exceptions that reach the application go into the log with an "error: " prefix. Tests
        // can then assert the exact message.
        Application->OnException = [this](const std::exception& e) {
            Events.push_back(std::string("error: ") + e.what());
        };
    }
    void TearDown() override {
        // Cleared before the fixture goes, because the handler captures this.
        Application->OnException = nullptr;
        FormTest::TearDown();
    }
    // Shows and activates the form and pumps the pending events. It then empties the log, so it
    // holds only what the test itself causes.
    void Ready() {
        ShowForm();
        Form->FormPeer()->Activate();
        Pump();
        Events.clear();
    }
    // The control's first child is the edit; keys are sent to its widget.
    QWidget* Edit() const { return WidgetOf(Box->Controls(0)); }
    void Press() { ClickOn(Box->ButtonImage()); }
    // Requires the calendar window to be visible after the press and the pump, then empties the
    // log for the steps that follow.
    void Open() {
        Press();
        Pump();
        ASSERT_TRUE(Box->CalendarForm()->Visible());
        Events.clear();
    }
    // A click on the calendar, the mouse pointer there as the window system has it.
    void ClickCalendar(TPoint at) {
        // mapToGlobal turns the calendar-relative point into the screen coordinates that
        // QCursor::setPos expects.
        QCursor::setPos(WidgetOf(Box->Calendar())->mapToGlobal(QPoint(at.x, at.y)));
        ClickOn(Box->Calendar(), at.x, at.y);
    }
    // Integer midpoint: a rect from 10 to 21 gives 15 (31 / 2).
    static TPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    TDateSettingsGuard Settings;  // before the control: it reads "today" when created
    TZuvexFlatComboCalendar* Box = nullptr;
    Log Events;
};

TEST_F(ComboCalendarTest, TheTextIsDayMonthYearWithTheCurrentSeparator) {
    // The settings guard fixes today at 15 June 2026. DayText writes day.month.year without
    // leading zeros, so it compares dates independently of the control's own format.
    EXPECT_EQ(Box->GetText(), "15.06.2026") << "today, the calendar's first date";
    EXPECT_EQ(DayText(Box->GetDate()), "15.6.2026");
    EXPECT_TRUE(Box->GetReadOnly());
    EXPECT_FALSE(Box->GetAutosizeFormWidth());
    // Day and month are padded to two digits but the year is not: 987 stays three digits. The
    // separator comes from the global DateSeparator, and 0.75 adds 18:00, which shows in GetDate
    // but not in the text.
    const struct {
        TDateTime date;
        char separator;
        const char* text;
    } cases[] = {
        {EncodeDate(2000, 3, 5), '.', "05.03.2000"},
        {EncodeDate(1999, 12, 31), '.', "31.12.1999"},
        {EncodeDate(987, 1, 2), '.', "02.01.987"},
        {EncodeDate(2000, 3, 5) + 0.75, '-', "05-03-2000"},
    };
    for (const auto& c : cases) {
        DateSeparator = c.separator;
        Box->SetDate(c.date);
        EXPECT_EQ(Box->GetText(), c.text);
        EXPECT_EQ(Box->GetDate(), c.date) << "kept as given, time of day too";
    }
}

TEST_F(ComboCalendarTest, ACodeCreatedControlSetsTheDotBeforeItsFirstTextAndReadsItBack) {
    // Set before the control exists, to show that creating one overwrites the global separator.
    DateSeparator = '/';
    auto* box = new TZuvexFlatComboCalendar(Form);
    box->SetParent(Form);
    EXPECT_EQ(box->GetText(), "15.06.2026");
    EXPECT_EQ(DateSeparator, '.') << "process-wide";
    ShowForm();
    // Opening the drop-down reads the text back with the '.' separator, so the calendar gets the
    // same day.
    box->ComboFormShow();
    EXPECT_TRUE(box->CalendarForm()->Visible());
    EXPECT_EQ(DayText(box->Calendar()->Date()), "15.6.2026");
}

// Each case sets a start date, sends one key to the edit and checks the new date. It also checks
// that the text stays in dd.mm.yyyy, that only the key event was logged, and that the window
// stayed closed.
TEST_F(ComboCalendarTest, TheKeysOfTheEditWithCtrlAndAlt) {
    Ready();
    const TDateTime dec31 = EncodeDate(1999, 12, 31), mar15 = EncodeDate(2000, 3, 15);
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier,
                                pad = Qt::KeypadModifier;
    // Ctrl with Up or Down moves a month and clamps to the month's last day: 31.1.2000 gives
    // 29.2.2000 because 2000 is a leap year. Ctrl with PageUp or PageDown moves a year, so
    // 29.2.2000 gives 28.2 in 2001 and 1999. PageUp alone moves FastForward days: 15 + 7 = 22.
    // PageDown alone moves FastBackward days: 15 - 10 = 5. Home and End go to 1 January and 31
    // December, and T goes to today.
    const struct {
        TDateTime from;
        int key;
        Qt::KeyboardModifiers mods;
        const char* to;
    } cases[] = {
        {dec31, Qt::Key_Up, none, "1.1.2000"},
        {dec31, Qt::Key_Right, none, "1.1.2000"},
        {dec31, Qt::Key_Plus, pad, "1.1.2000"},
        {mar15, Qt::Key_Down, none, "14.3.2000"},
        {mar15, Qt::Key_Left, none, "14.3.2000"},
        {mar15, Qt::Key_Minus, pad, "14.3.2000"},
        {dec31, Qt::Key_Up, ctrl, "31.1.2000"},
        {mar15, Qt::Key_Down, ctrl, "15.2.2000"},
        {EncodeDate(2000, 1, 15), Qt::Key_Left, ctrl, "15.12.1999"},
        {EncodeDate(2000, 1, 31), Qt::Key_Up, ctrl, "29.2.2000"},  // the month's last day
        {EncodeDate(2000, 3, 31), Qt::Key_Down, ctrl, "29.2.2000"},
        {mar15, Qt::Key_PageUp, ctrl, "15.3.2001"},
        {mar15, Qt::Key_PageDown, ctrl, "15.3.1999"},
        {EncodeDate(2000, 2, 29), Qt::Key_PageUp, ctrl, "28.2.2001"},
        {EncodeDate(2000, 2, 29), Qt::Key_PageDown, ctrl, "28.2.1999"},
        {mar15, Qt::Key_PageUp, none, "22.3.2000"},   // FastForward 7
        {mar15, Qt::Key_PageDown, none, "5.3.2000"},  // FastBackward 10
        {mar15, Qt::Key_PageUp, alt, "22.3.2000"},
        {dec31, Qt::Key_Home, none, "1.1.1999"},
        {dec31, Qt::Key_Home, ctrl | alt, "1.1.1999"},
        {dec31, Qt::Key_End, none, "31.12.1999"},
        {mar15, Qt::Key_End, ctrl, "31.12.2000"},
        {mar15, Qt::Key_T, none, "15.6.2026"},
        {mar15, Qt::Key_T, ctrl, "15.6.2026"},
        {mar15, Qt::Key_X, none, "15.3.2000"},
    };
    // Set to 10 so that PageDown gives 5.3.2000, telling it apart from PageUp's 7-day step.
    Box->SetFastBackward(10);
    for (const auto& c : cases) {
        Box->SetDate(c.from);
        Events.clear();
        // The keypad modifier is what makes Key_Plus and Key_Minus step a day.
        SendKey(Edit(), c.key, {}, c.mods);
        const std::string what = DayText(c.from) + " key " + std::to_string(c.key) + " mods " +
                                 std::to_string(c.mods.toInt());
        EXPECT_EQ(DayText(Box->GetDate()), c.to) << what;
        EXPECT_EQ(Box->GetText(), FormatDateTime("dd.mm.yyyy", Box->GetDate())) << what;
        // One entry only, so no key here raised down or dropdown.
        ASSERT_EQ(Events.size(), 1u) << what;
        EXPECT_EQ(Events[0].rfind("key ", 0), 0u) << what << ": " << Events[0];
        EXPECT_FALSE(Box->CalendarForm()->Visible()) << what;
    }
    // A day step keeps the time of day; month, year and Home steps drop it.
    Box->SetDate(mar15 + 0.5);
    SendKey(Edit(), Qt::Key_Up);
    EXPECT_EQ(Box->GetDate(), mar15 + 1.5);
    // From 16 March 12:00, Ctrl+Up lands on 16 April at midnight.
    SendKey(Edit(), Qt::Key_Up, {}, ctrl);
    EXPECT_EQ(Box->GetDate(), EncodeDate(2000, 4, 16));
}

// Alt with any arrow, with or without Ctrl, opens the drop-down and leaves the date alone.
TEST_F(ComboCalendarTest, AltWithAnArrowOpensTheDropDownBeforeCtrl) {
    Ready();
    Box->SetDate(EncodeDate(2000, 3, 15));
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ControlModifier}) {
        for (const int key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
            Events.clear();
            SendKey(Edit(), key, {}, mods);
            EXPECT_TRUE(Box->CalendarForm()->Visible()) << key;
            EXPECT_EQ(DayText(Box->GetDate()), "15.3.2000") << key;
            // Three entries, of which only the first two are checked: down and dropdown come
            // first.
            EXPECT_EQ(Events.size(), 3u) << key;
            EXPECT_EQ(Events[0], "down");
            EXPECT_EQ(Events[1], "dropdown");
            // Closed again so that each key starts from a closed window.
            Box->ComboFormHide();
        }
    }
}

// Each case sets limits, a start date and FastBackward, sends one key without modifiers and checks
// the clamped result. A 0 limit means no MaxDate, while MinDate 0 still acts as a floor at
// 30.12.1899.
TEST_F(ComboCalendarTest, TheLimitsApplyAfterEveryKey) {
    Ready();
    const struct {
        const char* what;
        TDateTime min, max, from;
        int key;
        int fastBackward;
        const char* to;
    } cases[] = {
        {"down onto the floor", EncodeDate(2000, 3, 1), 0, EncodeDate(2000, 3, 1), Qt::Key_Down, 7, "1.3.2000"},
        {"an unhandled key below the floor", EncodeDate(2000, 3, 1), 0, EncodeDate(2000, 2, 1), Qt::Key_X, 7,
         "1.3.2000"},
        {"no MaxDate: End", 0, 0, EncodeDate(2000, 3, 5), Qt::Key_End, 7, "31.12.2000"},
        {"no MaxDate: a year on", 0, 0, EncodeDate(9000, 3, 5), Qt::Key_PageUp, 7, "12.3.9000"},
        {"MaxDate 0 is no limit", 0, 0, EncodeDate(2000, 3, 5), Qt::Key_PageUp, 7, "12.3.2000"},
        {"no MinDate: 0 is the floor", 0, 0, EncodeDate(1900, 1, 2), Qt::Key_PageDown, 7, "30.12.1899"},
        {"past MaxDate", 0, EncodeDate(2000, 3, 10), EncodeDate(2000, 3, 5), Qt::Key_PageUp, 7, "10.3.2000"},
        {"End past MaxDate", EncodeDate(2000, 1, 10), EncodeDate(2000, 3, 10), EncodeDate(2000, 3, 5), Qt::Key_End, 7,
         "10.3.2000"},
        {"Home below MinDate", EncodeDate(2000, 1, 10), EncodeDate(2000, 3, 10), EncodeDate(2000, 3, 5), Qt::Key_Home,
         7, "10.1.2000"},
    };
    for (const auto& c : cases) {
        // Both limits go to 0 before the case's own values are set, so no case inherits the limits
        // of the one before it.
        Box->SetMinDate(0);
        Box->SetMaxDate(0);
        Box->SetMinDate(c.min);
        Box->SetMaxDate(c.max);
        Box->SetFastBackward(c.fastBackward);
        Box->SetDate(c.from);
        SendKey(Edit(), c.key);
        EXPECT_EQ(DayText(Box->GetDate()), c.to) << c.what;
    }
    Box->SetMaxDate(0);
    Box->SetMinDate(0);
    // -3 is three days before 30.12.1899, which gives 27.12.1899 with no clamp to the floor.
    Box->SetDate(-3);
    EXPECT_EQ(Box->GetText(), "27.12.1899") << "SetDate is not limited";
}

TEST_F(ComboCalendarTest, TheDropDownReadsTheTextBackAndFitsTheWindowToTheCalendar) {
    Ready();
    Box->SetDate(EncodeDate(2000, 3, 5));
    // SetDate does not reach the calendar; it keeps its creation date until the drop-down reads
    // the text.
    EXPECT_EQ(DayText(Box->Calendar()->Date()), "15.6.2026") << "the calendar gets it at the drop-down";
    Press();
    EXPECT_EQ(Events, (Log{"down", "dropdown"}));
    EXPECT_EQ(DayText(Box->Calendar()->Date()), "5.3.2000");
    TComboForm* window = Box->CalendarForm();
    ASSERT_TRUE(window->Visible());
    EXPECT_TRUE(Box->Calendar()->AutoSize());
    // The autosized calendar takes the size of one month, and the window's client area matches it
    // exactly.
    EXPECT_EQ(TPoint(Box->Calendar()->Width(), Box->Calendar()->Height()), Box->Calendar()->MonthSize());
    EXPECT_EQ(window->ClientWidth(), Box->Calendar()->Width());
    EXPECT_EQ(window->ClientHeight(), Box->Calendar()->Height());
    // The control sits at (20, 50) and is 17 high, so its bottom edge is at y 67. The window opens
    // one pixel lower, flush with the control's left edge.
    const TPoint corner = Form->ClientToScreen({20, 50 + 17});
    EXPECT_EQ(TPoint(window->Left(), window->Top()), TPoint(corner.x, corner.y + 1));
    Box->ComboFormHide();

    // The text reads back as written, whatever the user's order of day, month and year.
    const struct {
        const char* format;
        TDateTime date;
    } orders[] = {
        {"dd/MM/yyyy", EncodeDate(2000, 3, 5)},
        {"M/d/yyyy", EncodeDate(2000, 3, 5)},
        {"M/d/yyyy", EncodeDate(2000, 12, 25)},
        {"yyyy/MM/dd", EncodeDate(2000, 12, 25)},
    };
    // The text is always written day first with '.', whatever ShortDateFormat says. Under
    // "M/d/yyyy", "25.12.2000" read in the user's order would put 25 in the month, so the case
    // checks that it comes back as 25 December.
    for (const auto& o : orders) {
        ShortDateFormat = o.format;
        Box->SetDate(o.date);
        Events.clear();
        Box->ComboFormShow();
        EXPECT_EQ(Events, (Log{"down", "dropdown"})) << o.format;
        EXPECT_EQ(DayText(Box->Calendar()->Date()), DayText(o.date)) << o.format;
        Box->ComboFormHide();
    }
}

TEST_F(ComboCalendarTest, ATextThatIsNoDateOrADateTheCalendarRefusesKeepsTheWindowClosed) {
    Ready();
    // Not a date, so the drop-down fails with a conversion message. The window stays closed and
    // the control stays armed for the next press.
    Box->SetText("5 March");
    Press();
    EXPECT_EQ(Events, (Log{"error: '5 March' is not a valid date and time"}));
    EXPECT_FALSE(Box->CalendarForm()->Visible());
    EXPECT_TRUE(Box->DropDownArmed());
    Events.clear();
    // SetDate is not limited, so 5.3.2002 is kept. The calendar refuses it at the drop-down, with
    // the limit written as dd.mm.yyyy.
    Box->SetMaxDate(EncodeDate(2001, 1, 1));
    Box->SetDate(EncodeDate(2002, 3, 5));
    Press();
    EXPECT_EQ(Events, (Log{"error: Date exceeds maximum of 01.01.2001"}));
    EXPECT_FALSE(Box->CalendarForm()->Visible());
    EXPECT_EQ(DayText(Box->GetDate()), "5.3.2002");
}

TEST_F(ComboCalendarTest, AClickOnADayClosesTheWindowAndOneOnTheTitleBandDoesNot) {
    Ready();
    Box->SetDate(EncodeDate(2000, 3, 15));
    Open();
    TMonthCalendar* calendar = Box->Calendar();
    // The first row of days lies right under the band and the weekday row.
    const TRect day = calendar->CellRect(0, 2);  // Wednesday 1 March 2000
    // One pixel inside the cell's top-left corner. The log shows that up comes before the calendar
    // click, and the clicked day becomes the text.
    ClickCalendar({day.Left + 1, day.Top + 1});
    EXPECT_EQ(Events, (Log{"up", "calendar click"})) << "closed first";
    EXPECT_FALSE(Box->CalendarForm()->Visible());
    EXPECT_EQ(Box->GetText(), "01.03.2000");
    EXPECT_TRUE(Box->DropDownArmed());

    // Lets the hide finish before the window is opened again.
    Pump();
    Open();
    // The next-month button moves the calendar to 1.4.2000. The window stays open, but the text
    // still takes the new date.
    ClickCalendar(Centre(calendar->NextButtonRect()));
    EXPECT_EQ(Events, (Log{"calendar click"}));
    EXPECT_TRUE(Box->CalendarForm()->Visible());
    EXPECT_EQ(Box->GetText(), "01.04.2000") << "the calendar's date is taken all the same";
    Events.clear();
    // The band's last row still keeps it open; the row under it closes.
    ClickCalendar({calendar->Width() / 2, calendar->TitleBandHeight() - 1});
    EXPECT_EQ(Events, (Log{"calendar click"}));
    ClickCalendar({calendar->Width() / 2, calendar->TitleBandHeight()});
    EXPECT_EQ(Events, (Log{"calendar click", "up", "calendar click"}));
}

TEST_F(ComboCalendarTest, EnterEscapeAndSpaceOnTheWindowCloseIt) {
    Ready();
    // Each closing key is tried from the same start, 15.3.2000.
    for (const int key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        Box->SetDate(EncodeDate(2000, 3, 15));
        Open();
        QWidget* calendar = WidgetOf(Box->Calendar());
        // Right moves the calendar to 16 March. A is ignored, and the window stays open through
        // both.
        SendKey(calendar, Qt::Key_Right);  // the calendar's own key: a day on
        SendKey(calendar, Qt::Key_A);
        EXPECT_TRUE(Box->CalendarForm()->Visible()) << "other keys leave it open";
        SendKey(calendar, key);
        EXPECT_FALSE(Box->CalendarForm()->Visible()) << key;
        // Only up is logged, and even Escape writes the calendar's 16 March into the text.
        EXPECT_EQ(Events, (Log{"up"})) << key;
        EXPECT_EQ(Box->GetText(), "16.03.2000") << "the calendar's date becomes the control's";
        // Lets the hide finish before the next round opens the window.
        Pump();
    }
}

// Writes a configured control to form text, checks which properties were left out, and reads the
// text into a fresh control.
TEST_F(ComboCalendarTest, StoredDefaults) {
    RegisterStandardClasses();
    RegisterClass(TZuvexFlatComboCalendar::StaticClass());
    Box->SetName("Box");
    Box->SetShowToday(false);
    Box->SetShowTodayCircle(false);
    Box->SetWeekNumbers(true);
    Box->SetAutosizeFormWidth(true);
    Box->SetDate(EncodeDate(2000, 3, 5));
    Box->SetMinDate(EncodeDate(1999, 1, 1));
    const std::string text = WriteComponentText(Box);
    // Searching for "ShowToday" also matches "ShowTodayCircle", so neither name is in the text,
    // and both read back true. AutosizeFormWidth true is left out and comes back as a new
    // control's false.
    for (const char* omitted : {"ShowToday", "AutosizeFormWidth", "FastForward", "MaxDate"})
        EXPECT_EQ(text.find(omitted), std::string::npos) << omitted << " in\n" << text;
    auto copy = std::make_unique<TZuvexFlatComboCalendar>(nullptr);
    ReadComponentText(copy.get(), text);
    EXPECT_TRUE(copy->GetShowToday());
    EXPECT_TRUE(copy->GetShowTodayCircle());
    EXPECT_TRUE(copy->GetWeekNumbers());
    EXPECT_FALSE(copy->GetAutosizeFormWidth()) << "true is omitted and comes back false";
    // The date and MinDate are stored and come back, with the text in dd.mm.yyyy.
    EXPECT_EQ(copy->GetText(), "05.03.2000");
    EXPECT_EQ(DayText(copy->GetMinDate()), "1.1.1999");
}

// Both date controls free their window with them, also while it is open and active.
TEST_F(FormTest, ADateControlFreedWhileOpenTakesItsWindowAlong) {
    // Fixes today and the date settings for this test, before either control is made.
    TDateSettingsGuard settings;
    auto* calendar = new TZuvexFlatComboCalendar(Form);
    calendar->SetParent(Form);
    auto* picker = new TZuDatePicker(Form);
    picker->SetParent(Form);
    picker->SetTop(40);
    ShowForm();
    int ups = 0;
    // One counter for both controls. A close handler that reached a freed control would raise it.
    calendar->OnButtonUp = picker->OnButtonUp = TNotifyEvent([&](TObject*) { ++ups; });
    for (TZuFlatPanel* control : {static_cast<TZuFlatPanel*>(calendar), static_cast<TZuFlatPanel*>(picker)}) {
        // The calendar's window is cast to TCustomForm so both branches of the conditional have
        // one type.
        TCustomForm* window = control == calendar ? static_cast<TCustomForm*>(calendar->CalendarForm())
                                                  : picker->CalendarForm();
        if (control == calendar)
            calendar->ComboFormShow();
        else
            picker->ComboFormShow();
        Pump();
        // Pumped so the window system has activated the window before the control is freed.
        ASSERT_TRUE(window->Active());
        // Deleting the control must leave the application one form short: the open window went
        // with it.
        const auto formsBefore = Application->Forms().size();
        delete control;
        Pump();
        EXPECT_EQ(Application->Forms().size(), formsBefore - 1);
    }
    EXPECT_EQ(ups, 0) << "nothing reached the freed controls";
}

}  // namespace
