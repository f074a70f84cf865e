// The flat buttons from the keyboard: the Tab stop, Enter and Space, the focus line, and
// the accelerators of the flat button and of the caption bar's button.
#include "tests/support/FormFixture.h"

#include "controls/flat/ZuvexCaption.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "platform/core/stdctrls/Edit.h"

namespace {

// Fixture that builds an edit, a flat button and a caption bar in tab order and shows the form in
// SetUp. The button's click handler logs "other" for a wrong sender.
class FlatKeyboard : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Edit = new TEdit(Form);
        Edit->SetParent(Form);
        Edit->SetBounds(8, 8, 100, 21);
        Button = new TZuvexFlatButton(Form);
        Button->SetParent(Form);
        Button->SetBounds(8, 40, 86, 22);
        Button->SetButtonCaption("&Start");
        Button->OnClick = TNotifyEvent([this](TObject* s) { Events.push_back(s == Button ? "click" : "other"); });
        Caption = new TZuvexCaption(Form);
        Caption->SetParent(Form);
        Caption->SetBounds(8, 80, 185, 16);
        Caption->SetButtonCaption("&Title");
        ShowForm();
    }
    // Pumping after the press and release lets any queued work run before the test checks its
    // results.
    void Key(TWinControl* focused, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        SendKey(WidgetOf(focused), key, text, mods);
        Pump();
    }
    // The caption bar's button is its last child.
    TZuvexSimpleSpeedButton* CaptionButton() const {
        return dynamic_cast<TZuvexSimpleSpeedButton*>(Caption->Controls(Caption->ControlCount() - 1));
    }
    // Whether any pixel of the line just inside the top edge is dark: the focus line.
    bool FocusLineShows() {
        QWidget* w = WidgetOf(Button);
        const QImage image = w->grab().toImage();
        // Scans row 1 across the inside of the button. Any pixel whose grey level is below 64
        // counts as the focus line.
        for (int x = 1; x < Button->Width() - 1; ++x)
            if (qGray(image.pixel(x, 1)) < 64) return true;
        return false;
    }

    TEdit* Edit = nullptr;
    TZuvexFlatButton* Button = nullptr;
    TZuvexCaption* Caption = nullptr;
    Log Events;
};

}  // namespace

// With the TabFocus policy, only the keyboard gives the button focus. The focus line shows only
// while the button holds the focus.
TEST_F(FlatKeyboard, TabReachesTheFlatButtonWhichShowsTheFocusButAClickDoesNotTakeIt) {
    EXPECT_TRUE(Button->TabStop());
    EXPECT_EQ(WidgetOf(Button)->focusPolicy(), Qt::TabFocus) << "the keyboard's alone, as a speed button";
    EXPECT_FALSE(FocusLineShows());
    Edit->SetFocus();
    Key(Edit, Qt::Key_Tab);
    ASSERT_TRUE(Button->Focused());
    EXPECT_TRUE(FocusLineShows());
    Key(Button, Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_TRUE(Edit->Focused());
    EXPECT_FALSE(FocusLineShows());
}

// Return clicks on its press. Space clicks on its release, and a release after the focus has left
// and come back clicks nothing. While disabled, the button ignores both keys.
TEST_F(FlatKeyboard, EnterClicksAtOnceAndSpaceOnItsRelease) {
    Button->SetFocus();
    Key(Button, Qt::Key_Return);
    EXPECT_EQ(Events, Log{"click"});

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(WidgetOf(Button), &press);
    EXPECT_EQ(Events, Log{"click"}) << "not while the space bar is held";
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(WidgetOf(Button), &release);
    EXPECT_EQ(Events, (Log{"click", "click"}));

    // A space held while the focus leaves clicks nothing.
    QApplication::sendEvent(WidgetOf(Button), &press);
    Edit->SetFocus();
    Button->SetFocus();
    QApplication::sendEvent(WidgetOf(Button), &release);
    EXPECT_EQ(Events, (Log{"click", "click"}));

    Button->SetButtonEnabled(false);
    Key(Button, Qt::Key_Return);
    Key(Button, Qt::Key_Space, " ");
    EXPECT_EQ(Events, (Log{"click", "click"})) << "a disabled button takes no keys";
}

// Alt+S matches the "&Start" accelerator and clicks the button without moving the focus from the
// edit. A disabled or hidden button is not clicked.
TEST_F(FlatKeyboard, TheAcceleratorClicksTheFlatButtonWhileItIsEnabled) {
    Edit->SetFocus();
    Key(Edit, Qt::Key_S, "s", Qt::AltModifier);
    EXPECT_EQ(Events, Log{"click"});
    EXPECT_TRUE(Edit->Focused()) << "the focus stays where it was";
    Button->SetButtonEnabled(false);
    Key(Edit, Qt::Key_S, "s", Qt::AltModifier);
    EXPECT_EQ(Events, Log{"click"});
    Button->SetButtonEnabled(true);
    Button->SetVisible(false);
    Key(Edit, Qt::Key_S, "s", Qt::AltModifier);
    EXPECT_EQ(Events, Log{"click"});
}

// Alt+T matches "&Title". Each press toggles the caption button's Down state and runs its OnClick,
// just as a mouse click does.
TEST_F(FlatKeyboard, TheCaptionBarsButtonTogglesByItsAcceleratorAsByAClick) {
    Log clicks;
    CaptionButton()->OnClick = TNotifyEvent([&clicks](TObject*) { clicks.push_back("caption"); });
    Edit->SetFocus();
    Key(Edit, Qt::Key_T, "t", Qt::AltModifier);
    EXPECT_TRUE(CaptionButton()->Down());
    Key(Edit, Qt::Key_T, "t", Qt::AltModifier);
    EXPECT_FALSE(CaptionButton()->Down());
    EXPECT_EQ(clicks, (Log{"caption", "caption"}));
}
