// The two date controls hold only dates they can show, the years 1 to 9999: a form file
// with another is refused at its line, and the combo calendar's keys stop at the ends.
#include "tests/support/FormFixture.h"

#include <memory>

#include "controls/dropdown/ZuDatePicker.h"
#include "controls/dropdown/ZuvexFlatComboCalendar.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "tests/support/DateFixture.h"

namespace {

// Registers the standard classes and both date controls so that form text can create them.
// Exceptions reaching the application go into Errors.
class DateRange : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        RegisterStandardClasses();
        RegisterClass(TZuvexFlatComboCalendar::StaticClass());
        RegisterClass(TZuDatePicker::StaticClass());
        Application->OnException = [this](const std::exception& e) { Errors.push_back(e.what()); };
    }
    void TearDown() override {
        Application->OnException = nullptr;
        FormTest::TearDown();
    }
    TDateSettingsGuard settings_;
    Log Errors;
};

TEST_F(DateRange, AFormFileDateTheControlsCannotShowIsRefusedAtItsLine) {
    for (const char* cls : {"TZuvexFlatComboCalendar", "TZuDatePicker"}) {
        // -693594 is one day before 1.1.1 (-693593), and 2958466 is one day after 31.12.9999
        // (2958465), as the boundary read below shows. 1e300 is far outside the range.
        for (const char* date : {"-693594", "2958466", "1e300"}) {
            auto form = std::make_unique<TForm>(nullptr);
            const std::string text = std::string("object F: TForm\n  object D: ") + cls + "\n    Date = " + date +
                                     "\n  end\nend\n";
            try {
                ReadComponentText(form.get(), text);
                // Reaching this line means the value was accepted, so the case fails.
                ADD_FAILURE() << cls << " accepted " << date;
            } catch (const EReadError& e) {
                const std::string what = e.what();
                EXPECT_EQ(what.rfind("Form file line 3: error setting Date: ", 0), 0u) << what;
                EXPECT_NE(what.find("is not a date of the years 1 to 9999"), std::string::npos) << what;
            }
        }
    }
    auto form = std::make_unique<TForm>(nullptr);
    // The two boundary days are accepted, one for each class.
    ReadComponentText(form.get(),
                      "object F: TForm\n  object C: TZuvexFlatComboCalendar\n    Date = 2958465\n  end\n"
                      "  object P: TZuDatePicker\n    Date = -693593\n  end\nend\n");
    EXPECT_EQ(dynamic_cast<TZuvexFlatComboCalendar*>(form->FindComponent("C"))->GetText(), "31.12.9999");
    EXPECT_EQ(DayText(dynamic_cast<TZuDatePicker*>(form->FindComponent("P"))->GetDate()), "1.1.1");
    // Nothing reached the application's exception handler.
    EXPECT_EQ(Errors, Log{});
}

// Stepping past 1.1.1 or 31.12.9999 is refused, not clamped, so the date stays exactly as set.
TEST_F(DateRange, TheComboCalendarsKeysStopAtTheFirstAndLastDay) {
    auto* box = new TZuvexFlatComboCalendar(Form);
    box->SetParent(Form);
    box->SetMinDate(EncodeDate(1, 1, 1));  // else 30.12.1899 is the floor
    ShowForm();
    QWidget* edit = WidgetOf(box->Controls(0));
    const struct {
        TDateTime from;
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
    } cases[] = {
        {EncodeDate(9999, 12, 31), Qt::Key_Up, Qt::NoModifier, "31.12.9999"},
        {EncodeDate(9999, 12, 31) + 0.5, Qt::Key_Right, Qt::NoModifier, "31.12.9999"},
        {EncodeDate(9999, 12, 28), Qt::Key_PageUp, Qt::NoModifier, "28.12.9999"},
        {EncodeDate(9999, 12, 15), Qt::Key_Up, Qt::ControlModifier, "15.12.9999"},
        {EncodeDate(1, 1, 1), Qt::Key_Down, Qt::NoModifier, "01.01.1"},
        {EncodeDate(1, 1, 5), Qt::Key_PageDown, Qt::NoModifier, "05.01.1"},
    };
    for (const auto& c : cases) {
        box->SetDate(c.from);
        SendKey(edit, c.key, {}, c.mods);
        // Unchanged down to the half day of 31.12.9999 + 0.5, and the year 1 is written unpadded
        // as "1".
        EXPECT_EQ(box->GetDate(), c.from) << c.text << " key " << c.key;
        EXPECT_EQ(box->GetText(), c.text);
    }
    EXPECT_EQ(Errors, Log{});
}

}  // namespace
