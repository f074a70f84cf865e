// The hot-tracking speed button: caption colour, hand-up to the parent, look and events
// on every mouse crossing; the drop-down menu; Font/Enabled remembering the colour.
#include "tests/support/FormFixture.h"

#include <QTimer>

#include "controls/flat/Hottrackcolor.h"
#include "controls/flat/ZuFlatPanel.h"
#include "controls/flat/ZuvexSimpleSpeedButton.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/classes/ClassRegistry.h"

namespace {

// Exposes the speed button's note of the mouse being inside: the raised look.
class TProbeButton : public TZuvexSimpleSpeedButton {
public:
    using TZuvexSimpleSpeedButton::TZuvexSimpleSpeedButton;
    bool Raised() const { return MouseInControl(); }
};

// Puts the button on a flat panel that logs its own enters and leaves, so each log line shows the
// order of the hand-up, the look change and the button's event, with the caption colour and raised
// state seen at that instant.
class SpeedButtonTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        // The parent is a flat panel, so the handed-up notification is observable.
        Host = new TZuFlatPanel(Form);
        Host->SetParent(Form);
        Host->SetBounds(10, 10, 120, 40);
        Button = new TProbeButton(Form);
        Button->SetParent(Host);
        Button->SetBounds(5, 5, 80, 24);
        Button->SetCaption("Go");
        Other = new TPanel(Form);
        Other->SetParent(Form);
        Other->SetBounds(10, 100, 50, 20);
        auto state = [this](const std::string& what) {
            return what + " " + Hex(Button->GetFont()->Color()) + (Button->Raised() ? " raised" : " flat");
        };
        Host->OnMouseEnter = TNotifyEvent([=, this](TObject*) { Events.push_back(state("parent-enter")); });
        Host->OnMouseLeave = TNotifyEvent([=, this](TObject*) { Events.push_back(state("parent-leave")); });
        Button->OnMouseEnter = TNotifyEvent(
            [=, this](TObject* s) { Events.push_back(state(s == Button ? "enter" : "enter (wrong sender)")); });
        Button->OnMouseLeave = TNotifyEvent(
            [=, this](TObject* s) { Events.push_back(state(s == Button ? "leave" : "leave (wrong sender)")); });
        ShowForm();
    }

    TZuFlatPanel* Host = nullptr;
    TProbeButton* Button = nullptr;
    TPanel* Other = nullptr;
    Log Events;
};

TEST_F(SpeedButtonTest, StartsFlatWithTheActiveCaptionColourAndAutomaticHotTracking) {
    EXPECT_TRUE(Button->Flat());
    EXPECT_EQ(Button->GetFont()->Color(), clActiveCaption);
    EXPECT_TRUE(Button->HotTrack());
    EXPECT_EQ(Button->HotTrackColor(), clHotTrackAuto);
    EXPECT_EQ(Button->DropdownMenu(), nullptr);
}

// Hex strings of the resting and automatic hot colours, compared against the logs; kAutoHot is
// navy's blue 0x80 raised by forty.
const std::string kActive = Hex(clActiveCaption);
const std::string kAutoHot = Hex(0x02A80000);  // the classic active caption is navy

TEST_F(SpeedButtonTest, EnterAndLeaveRunColourThenParentThenLookThenEvent) {
    MouseTo(Button);
    MouseTo(Other);
    // The parent hears of the enter after the hot colour is set but before the raised look, and of
    // the leave after the colour is restored but while still raised.
    EXPECT_EQ(Events, (Log{"parent-enter " + kAutoHot + " flat", "enter " + kAutoHot + " raised",
                           "parent-leave " + kActive + " raised", "leave " + kActive + " flat"}));
    EXPECT_EQ(Button->GetFont()->Color(), clActiveCaption);
}

TEST_F(SpeedButtonTest, AnExplicitHotColourIsUsedAsIs) {
    Button->SetHotTrackColor(clBlue);
    MouseTo(Button);
    EXPECT_EQ(Button->GetFont()->Color(), clBlue);
    MouseTo(Other);
    EXPECT_EQ(Button->GetFont()->Color(), clActiveCaption);
}

TEST_F(SpeedButtonTest, ASecondEnterWithoutALeaveChangesNothingButStillFires) {
    MouseTo(Button);
    Events.clear();
    // Perform sends the enter again without a leave: the colour is neither saved again nor
    // brightened again, yet the parent and OnMouseEnter both fire, already raised.
    Button->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(Button->GetFont()->Color(), 0x02A80000);
    EXPECT_EQ(Events, (Log{"parent-enter " + kAutoHot + " raised", "enter " + kAutoHot + " raised"}));
    MouseTo(Other);
    EXPECT_EQ(Button->GetFont()->Color(), clActiveCaption) << "the first saved colour, not the hot one";
}

TEST_F(SpeedButtonTest, WithHotTrackingOffTheColourStaysAndTheEventsStillFire) {
    // With tracking off the hand-up, the look change and both events keep their order; only the
    // colour is left alone.
    Button->SetHotTrack(false);
    MouseTo(Button);
    MouseTo(Other);
    EXPECT_EQ(Events, (Log{"parent-enter " + kActive + " flat", "enter " + kActive + " raised",
                           "parent-leave " + kActive + " raised", "leave " + kActive + " flat"}));
}

TEST_F(SpeedButtonTest, ALeaveWithoutAHotEntryRestoresTheColourSavedLast) {
    // Switched on while the mouse is over it: the leave restores the construction-time
    // colour, the platform's default window text, not the caption colour shown.
    Button->SetHotTrack(false);
    MouseTo(Button);
    // The enter with tracking off saved no colour, so the leave after switching it on has only the
    // construction-time value to restore.
    Button->SetHotTrack(true);
    Events.clear();
    MouseTo(Other);
    EXPECT_EQ(Button->GetFont()->Color(), clWindowText);
    EXPECT_EQ(Events, (Log{"parent-leave " + Hex(clWindowText) + " raised", "leave " + Hex(clWindowText) + " flat"}));
}

TEST_F(SpeedButtonTest, UnderAnotherControlsCaptureNoEnterComesButTheLaterLeaveDoes) {
    TFont red;
    red.SetColor(clRed);
    Button->SetFont(&red);  // saves red as the colour to restore
    // Setting the colour on the font object itself is not saved: green is shown, but red is what a
    // leave restores.
    Button->GetFont()->SetColor(clGreen);
    Application->SetCaptureControl(Other);
    MouseTo(Other);
    // Under another control's capture the crossing onto the button sends no enter: no log, no hot
    // colour, no raised look.
    MouseTo(Button);
    EXPECT_TRUE(Events.empty());
    EXPECT_EQ(Button->GetFont()->Color(), clGreen);
    Application->SetCaptureControl(nullptr);
    // With the capture released, moving away still leaves the button: red is restored, and both
    // leave lines show the flat look since nothing raised it.
    MouseTo(Other);
    EXPECT_EQ(Events, (Log{"parent-leave " + Hex(clRed) + " flat", "leave " + Hex(clRed) + " flat"}));
}

TEST_F(SpeedButtonTest, UnderItsOwnCaptureItStillHearsItsCrossings) {
    Application->SetCaptureControl(Button);
    MouseTo(Button);
    MouseTo(Other);
    // A capture held by the button itself lets both crossings through: four log lines, and the
    // leave restores the resting colour.
    EXPECT_EQ(Events.size(), 4u);
    EXPECT_EQ(Button->GetFont()->Color(), clActiveCaption);
}

TEST_F(SpeedButtonTest, ChangingEnabledUnderTheMouseKeepsTheHotColourAfterTheLeave) {
    MouseTo(Button);
    // SetEnabled saves the current font colour, here the hot one, so the following leave restores
    // that rather than the resting colour.
    Button->SetEnabled(false);
    EXPECT_FALSE(Button->Enabled());
    MouseTo(Other);
    EXPECT_EQ(Button->GetFont()->Color(), 0x02A80000);
}

// A menu that notes where it was asked to open and the button's state at that moment;
// the real menu opens and is closed from inside its loop.
class TNotingMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    TPoint at{-1, -1};
    std::function<void()> onOpen;
    // Records the point and, before the base popup runs its loop, queues a zero-delay timer that
    // closes the active popup widget so the loop returns; onOpen runs first, so it sees the
    // button's state as the menu opens.
    void Popup(int x, int y) override {
        at = {x, y};
        QTimer::singleShot(0, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        });
        if (onOpen) onOpen();
        TPopupMenu::Popup(x, y);
    }
};

TEST_F(SpeedButtonTest, ClickRunsOnClickThenDropsTheMenuUnderTheButtonAndReleasesIt) {
    auto* menu = new TNotingMenu(Form);
    auto* item = new TMenuItem(menu);
    item->SetCaption("Item");
    menu->Items()->Add(item);
    // Group index and AllowAllUp let the button stay down after a click, so the log can show it
    // down while the menu is open and up once Popup returns.
    Button->SetGroupIndex(1);
    Button->SetAllowAllUp(true);
    Button->SetDropdownMenu(menu);
    Log order;
    Button->OnClick = TNotifyEvent(
        [&](TObject* s) { order.push_back(s == Button ? "click" : "click (wrong sender)"); });
    menu->onOpen = [&] { order.push_back(Button->Down() ? "menu, button down" : "menu, button up"); };
    ClickOn(Button, 10, 10);
    EXPECT_EQ(order, (Log{"click", "menu, button down"}));
    // The menu opens one pixel below the button's bottom-left corner, mapped to the screen by the
    // host panel because Left and Top are relative to it.
    const TPoint corner = Host->ClientToScreen({Button->Left(), Button->Top() + Button->Height()});
    EXPECT_EQ(menu->at, (TPoint{corner.x, corner.y + 1}));
    EXPECT_FALSE(Button->Down());
}

TEST_F(SpeedButtonTest, WithoutAMenuAClickOnlyRunsOnClickAndAGroupedButtonStaysDown) {
    Button->SetGroupIndex(1);
    Button->SetAllowAllUp(true);
    int clicks = 0;
    Button->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    ClickOn(Button, 10, 10);
    EXPECT_EQ(clicks, 1);
    // With no menu nothing releases the grouped button, so the click leaves it down.
    EXPECT_TRUE(Button->Down());
}

TEST_F(SpeedButtonTest, ForgetsItsMenuWhenTheMenuIsDestroyed) {
    // Owned elsewhere, so that only the free notification can tell the button.
    auto* menu = new TPopupMenu(nullptr);
    Button->SetDropdownMenu(menu);
    delete menu;
    // After the delete the button holds no menu, so the click runs OnClick alone and does not open
    // the destroyed one.
    EXPECT_EQ(Button->DropdownMenu(), nullptr);
    int clicks = 0;
    Button->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    ClickOn(Button, 10, 10);
    EXPECT_EQ(clicks, 1);
}

// A window whose form file assigns the button's published events.
class TButtonForm : public TForm {
public:
    explicit TButtonForm(TComponent* owner) : TForm(owner) {}
    DECLARE_CLASS_INFO
    TZuvexSimpleSpeedButton* Button1 = nullptr;
    // Menu1, like Button1, is filled by the reader through the fields StaticClass lists, matched
    // by object name.
    TPopupMenu* Menu1 = nullptr;
    Log Calls;
    void Button1Click(TObject* s) { Calls.push_back(s == Button1 ? "Button1Click" : "Button1Click (wrong sender)"); }
};

const TClassInfo& TButtonForm::StaticClass() {
    // Built once on first call: names the fields and the method the form reader binds, so Button1,
    // Menu1 and OnClick = Button1Click resolve to this class's members.
    static const TClassInfo info = MakeClassInfo<TButtonForm>(
        "TButtonForm", TForm::StaticClass(), [](TClassBuilder<TButtonForm>& c) {
            c.Field("Button1", &TButtonForm::Button1)
                .Field("Menu1", &TButtonForm::Menu1)
                .Method("Button1Click", &TButtonForm::Button1Click);
        });
    return info;
}

TEST(SpeedButtonFormFile, StoredDefaultsRoundTripAndAnAssignedOnClickKeepsTheMenuWiring) {
    // Registers the button class and the popup menu class so the reader can create both objects by
    // name.
    Zuvexsimplespeedbutton::Register();
    RegisterClass(TPopupMenu::StaticClass());
    // Written from a fresh button: Enabled has no default and so is always there.
    std::string text;
    {
        TButtonForm source(nullptr);
        source.SetName("ButtonForm");
        auto* b = new TZuvexSimpleSpeedButton(&source);
        b->SetName("Button1");
        b->SetParent(&source);
        text = WriteComponentText(&source);
    }
    EXPECT_NE(text.find("Enabled = True"), std::string::npos) << text;
    EXPECT_EQ(text.find("HotTrack"), std::string::npos) << text;

    // The file as the windows hold it: Enabled first, then the caption colour set again.
    TButtonForm form(nullptr);
    ReadComponentText(&form, R"(object ButtonForm: TButtonForm
  Left = 40
  Top = 40
  object Button1: TZuvexSimpleSpeedButton
    Left = 8
    Top = 8
    Width = 60
    Height = 22
    Enabled = True
    Font.Color = clRed
    HotTrackColor = clBlue
    DropdownMenu = Menu1
    OnClick = Button1Click
  end
  object Menu1: TPopupMenu
  end
end
)");
    ASSERT_NE(form.Button1, nullptr);
    // The DropdownMenu reference resolves to Menu1 although that object comes later in the text.
    EXPECT_EQ(form.Button1->HotTrackColor(), clBlue);
    EXPECT_EQ(form.Button1->DropdownMenu(), form.Menu1);
    form.Show();
    Pump();
    // A leave with no entry before it: the colour saved by Enabled, the constructor's.
    form.Button1->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(form.Button1->GetFont()->Color(), clActiveCaption);

    bool menuShown = false;
    // OnPopup notes that the menu opened and queues its closing, so the popup's loop returns and
    // the test goes on.
    form.Menu1->OnPopup = TNotifyEvent([&](TObject*) {
        menuShown = true;
        QTimer::singleShot(0, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        });
    });
    ClickOn(form.Button1, 5, 5);
    EXPECT_EQ(form.Calls, (Log{"Button1Click"}));
    EXPECT_TRUE(menuShown) << "the inherited click still reaches the button's own handler";
    // A plain test has no FormTest teardown, so the mouse-over is cleared here before the form on
    // the stack is destroyed.
    Application->MouseOver(nullptr);
}

}  // namespace
