// The date picker: its mask and layout, the date written and read in day, month, year
// order, the message for a text that is no date (when read and at a drop-down, which still
// opens), the calendar's clicks and the keys that close it, OnResize counts, and the
// double enter and exit notifications.
#include "tests/support/FlatBoxFixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "controls/dropdown/ZuDatePicker.h"
#include "tests/support/DateFixture.h"

namespace {

// Answers every message box with OK, keeping its text as the user saw it.
class MessageBoxes {
public:
    // Polls every 5 ms for an active modal QMessageBox, records its text and clicks OK. A modal
    // box shown with exec runs its own event loop, in which this timer still fires, so the box is
    // answered inside the call that showed it.
    MessageBoxes() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Nothing modal, or a modal widget that is not a message box: this tick does nothing.
            if (!box) return;
            Texts.push_back(box->text().toStdString());
            box->button(QMessageBox::Ok)->click();
        });
        poll_.start(5);
    }
    Log Texts;

private:
    QTimer poll_;
};

// The expected text of the bad-date message, built around the text that was read.
std::string BadDateMessage(const std::string& text) { return "Неправильный формат даты (" + text + ") :("; }

// Box comes from the flat box fixture. Each of its events, OnChange included, is logged with a
// check of the sender.
class DatePickerTest : public FlatBoxTest<TZuDatePicker> {
protected:
    void SetUp() override {
        FlatBoxTest::SetUp();
        auto note = [this](const char* what) {
            return TNotifyEvent([this, what](TObject* s) {
                Events.push_back(std::string(what) + (s == Box ? "" : " (wrong sender)"));
            });
        };
        Box->OnButtonDown = note("down");
        Box->OnButtonUp = note("up");
        Box->OnDropDown = note("dropdown");
        Box->OnCalendarClick = note("calendar click");
        Box->OnChange = note("change");
    }
    void Ready() {
        ShowForm();
        Form->FormPeer()->Activate();
        Pump();
        Events.clear();
    }
    void Open() {
        ClickOn(Box->ButtonImage());
        Pump();
        ASSERT_TRUE(Box->CalendarForm()->Visible());
        Events.clear();
    }

    TDateSettingsGuard Settings;  // the picker is made in SetUp, after this: today is fixed
};

// The picker is 145 by 17. The inner panel runs from 1 to 135 by 1 to 16, inside the 1-pixel frame
// and left of the button. The mask edit, relative to that panel, reaches two pixels past each
// side: 138 by 19 against the panel's 134 by 15. Its own border therefore lies outside the panel
// and is clipped.
TEST_F(DatePickerTest, ANewPickerShowsTodayInItsMaskWithTheEditsBorderClipped) {
    Ready();
    EXPECT_EQ(Box->Width(), 145);
    EXPECT_EQ(Box->Height(), 17);
    EXPECT_EQ(Box->GetEditMask(), "!99/99/0000;1; ");
    EXPECT_EQ(Box->GetText(), "15.06.2026");
    EXPECT_EQ(DayText(Box->GetDate()), "15.6.2026");
    EXPECT_EQ(Box->InnerPanel()->BoundsRect(), Rect(1, 1, 135, 16));
    EXPECT_EQ(Box->InnerMaskEdit()->BoundsRect(), Rect(-2, -2, 136, 17)) << "138 x 19";
    EXPECT_FALSE(Box->GetAutosizeFormWidth());
    EXPECT_EQ(Box->Calendar()->Parent(), Box->CalendarForm());
    EXPECT_EQ(Box->GetComboForm(), Box->CalendarForm());
}

// Each case sets the separator and the user's order, writes a date and checks the text. The day
// comes first and the separator is the current one, whatever the order.
TEST_F(DatePickerTest, TheDateIsWrittenAndReadDayMonthYearWhateverTheUsersOrder) {
    const struct {
        TDateTime date;
        char separator;
        const char* order;
        const char* text;
    } cases[] = {
        {EncodeDate(2000, 3, 5), '.', "dd/MM/yyyy", "05.03.2000"},
        {EncodeDate(2000, 3, 5), '/', "M/d/yyyy", "05/03/2000"},
        {EncodeDate(2000, 12, 25), '/', "M/d/yyyy", "25/12/2000"},
        {EncodeDate(1999, 12, 31) + 0.5, '-', "yyyy/MM/dd", "31-12-1999"},
    };
    for (const auto& c : cases) {
        DateSeparator = c.separator;
        ShortDateFormat = c.order;
        Events.clear();
        Box->SetDate(c.date);
        EXPECT_EQ(Box->GetText(), c.text) << c.order;
        EXPECT_EQ(Events, (Log{"change"})) << c.order;
        EXPECT_EQ(DayText(Box->GetDate()), DayText(c.date)) << c.order;
        // The half day at 31.12.1999 + 0.5 is lost, because the date is read back from the text.
        EXPECT_EQ(Box->GetDate(), std::trunc(c.date)) << "the text holds no time of day";
        Events.clear();
        Box->SetDate(c.date);
        EXPECT_TRUE(Events.empty()) << "the same text raises no OnChange";
    }
}

TEST_F(DatePickerTest, ATextThatIsNoDateIsReportedWhenReadAndAtADropDownThatStillOpens) {
    Ready();
    Box->SetDate(EncodeDate(2000, 3, 5));
    Box->Calendar()->SetDate(EncodeDate(2001, 7, 9));
    // The year's four digits become spaces, so the text no longer holds a date.
    Box->SetEditText("05.03.    ");  // the year's digits erased
    const std::string text = Box->GetText();
    ASSERT_EQ(text.rfind("05.03.", 0), 0u) << text;
    // Created only now, so it records only the boxes raised from here on.
    MessageBoxes boxes;
    // Reading the date shows one message and yields 0.
    EXPECT_EQ(Box->GetDate(), 0);
    EXPECT_EQ(boxes.Texts, (Log{BadDateMessage(text)}));

    Events.clear();
    // The drop-down shows the message a second time but still opens, and the calendar keeps the
    // 9.7.2001 given to it directly above.
    ClickOn(Box->ButtonImage());
    EXPECT_EQ(boxes.Texts, (Log{BadDateMessage(text), BadDateMessage(text)}));
    EXPECT_EQ(Events, (Log{"down", "dropdown"}));
    EXPECT_TRUE(Box->CalendarForm()->Visible());
    EXPECT_EQ(DayText(Box->Calendar()->Date()), "9.7.2001") << "the calendar keeps its date";
    Box->ComboFormHide();

    // A date the calendar refuses is reported the same way.
    Box->SetMaxDate(EncodeDate(2001, 12, 31));
    Box->SetDate(EncodeDate(2002, 3, 5));
    Events.clear();
    Box->ComboFormShow();
    EXPECT_EQ(boxes.Texts.back(), BadDateMessage("05.03.2002"));
    EXPECT_EQ(Events, (Log{"down", "dropdown"}));
    EXPECT_TRUE(Box->CalendarForm()->Visible());
}

TEST_F(DatePickerTest, TheDropDownGivesTheTextsDateToTheCalendarAndFitsTheWindow) {
    Ready();
    // Under "M/d/yyyy" the text 25.12.2000 still reaches the calendar as 25 December.
    ShortDateFormat = "M/d/yyyy";
    Box->SetDate(EncodeDate(2000, 12, 25));
    Events.clear();
    ClickOn(Box->ButtonImage());
    EXPECT_EQ(Events, (Log{"down", "dropdown"}));
    EXPECT_EQ(DayText(Box->Calendar()->Date()), "25.12.2000");
    TComboForm* window = Box->CalendarForm();
    // Client area equals one month's size. The window sits one pixel under the picker's bottom
    // edge, flush left.
    EXPECT_EQ(TPoint(window->ClientWidth(), window->ClientHeight()), Box->Calendar()->MonthSize());
    const TPoint corner = Form->ClientToScreen({Box->Left(), Box->Top() + 17});
    EXPECT_EQ(TPoint(window->Left(), window->Top()), TPoint(corner.x, corner.y + 1));
}

TEST_F(DatePickerTest, ClickedDaysGoIntoTheTextAndTheWindowStaysOpenUntilAKeyClosesIt) {
    Ready();
    for (const int key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        Box->SetDate(EncodeDate(2000, 3, 15));
        Open();
        TMonthCalendar* calendar = Box->Calendar();
        const TRect day = calendar->CellRect(0, 2);  // Wednesday 1 March 2000
        // A day click writes the text at once (change) and, unlike the combo calendar, leaves the
        // window open.
        ClickOn(calendar, day.Left + 1, day.Top + 1);
        EXPECT_EQ(Events, (Log{"change", "calendar click"})) << key;
        EXPECT_EQ(Box->GetText(), "01.03.2000");
        EXPECT_TRUE(Box->CalendarForm()->Visible());
        Events.clear();
        QWidget* w = WidgetOf(calendar);
        // Right moves the calendar to 2 March and B is ignored. The closing key then writes that
        // date again, raising change before up.
        SendKey(w, Qt::Key_Right);
        SendKey(w, Qt::Key_B);
        EXPECT_TRUE(Box->CalendarForm()->Visible());
        SendKey(w, key);
        EXPECT_FALSE(Box->CalendarForm()->Visible()) << key;
        EXPECT_EQ(Events, (Log{"change", "up"})) << key;
        EXPECT_EQ(Box->GetText(), "02.03.2000") << "the calendar's date written again at the close";
        Pump();
    }
}

// Each case counts TControl::OnResize calls, adding 100 for a wrong sender. A resize notification
// raises 7. A Width write raises 2 when unchanged and 2 more on top of a notification's 7 when
// changed. After each case the edit stays 4 larger than the panel both ways.
TEST_F(DatePickerTest, OneResizeNotificationRaisesOnResizeSevenTimes) {
    int count = 0;
    Box->TControl::OnResize = TNotifyEvent([&](TObject* s) { count += s == Box ? 1 : 100; });
    ShowForm();
    const struct {
        const char* what;
        std::function<void()> act;
        int count;
    } cases[] = {
        {"a resize notification", [&] { Box->SetBounds(10, 40, 150, 18); }, 7},
        {"an unchanged Width write", [&] { Box->SetWidth(150); }, 2},
        {"a changed Width write", [&] { Box->SetWidth(120); }, 7 + 2},
        {"a changed Height write", [&] { Box->SetHeight(21); }, 7 + 2},
    };
    for (const auto& c : cases) {
        count = 0;
        c.act();
        EXPECT_EQ(count, c.count) << c.what;
        EXPECT_EQ(Box->InnerMaskEdit()->Width(), Box->InnerPanel()->Width() + 4) << c.what;
        EXPECT_EQ(Box->InnerMaskEdit()->Height(), Box->InnerPanel()->Height() + 4) << c.what;
    }
    // The final 120 by 21 gives a panel right edge of 120 - 1 (frame) - 9 (button) = 110 and a
    // bottom of 21 - 1 = 20.
    EXPECT_EQ(Box->InnerPanel()->BoundsRect(), Rect(1, 1, 110, 20)) << "120 x 21 less frame and button";
    EXPECT_EQ(Box->InnerMaskEdit()->BoundsRect(), Rect(-2, -2, 111, 21));
}

TEST_F(DatePickerTest, FocusInAndOutRaisesOnEnterAndOnExitTwice) {
    ShowAndStartBefore();
    // Tab from the control before the picker puts focus in the mask edit, and Tab from there moves
    // it on to After.
    SendKey(WidgetOf(InnerOf(Before)), Qt::Key_Tab);
    EXPECT_TRUE(Box->InnerMaskEdit()->Focused());
    SendKey(WidgetOf(Box->InnerMaskEdit()), Qt::Key_Tab);
    EXPECT_TRUE(After->Focused());
    // Entering raises the enter notification twice and leaving raises the exit notification twice,
    // with the frame colour each time.
    EXPECT_EQ(Events, (Log{"enter shadow", "enter shadow", "exit white", "exit white"}));
    // The mouse leaving while the user types turns the frame white.
    Box->InnerMaskEdit()->SetFocus();
    Events.clear();
    // With focus in the edit, the mouse entering turns the frame to shadow and the mouse leaving
    // turns it white.
    MouseTo(Box->InnerMaskEdit());
    MouseTo(Outside);
    EXPECT_EQ(Events, (Log{"mouse-enter shadow", "mouse-leave white"}));
}

}  // namespace
