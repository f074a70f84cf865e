// The drop-down window and its two hosts, the flat drop-down edit and the flat drop-down
// panel: the window read from the controls' resources, the arming protocol row by row,
// the window's place, handing windows over, a failing OnButtonDown, stored defaults,
// OnResize counts, the button's picture and the panel's hot colour.
#include "tests/support/FormFixture.h"

#include <QWindow>

#include "controls/dropdown/ComboFormUnit.h"
#include "controls/dropdown/ZuFlatComboPanel.h"
#include "controls/dropdown/ZuvexFlatComboForm.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/classes/Resources.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/stdctrls/StandardClasses.h"

namespace {

// Runs the same protocol on either host.
template <class Host>
class DropDownTest : public FormTest {
protected:
    // The host sits at (20, 50). Outside is a panel of the same form to take a click elsewhere.
    // Drop is the window, given to the host in Ready.
    void SetUp() override {
        FormTest::SetUp();
        Box = new Host(Form);
        Box->SetParent(Form);
        Box->SetLeft(20);
        Box->SetTop(50);
        Outside = new TPanel(Form);
        Outside->SetParent(Form);
        Outside->SetBounds(250, 150, 60, 30);
        Drop = new TComboForm(Form);
        auto note = [this](const char* what) {
            return TNotifyEvent([this, what](TObject* s) {
                Events.push_back(std::string(what) + (s == Box ? "" : " (wrong sender)"));
            });
        };
        Box->OnButtonDown = note("down");
        Box->OnButtonUp = note("up");
        Box->OnButtonClick = note("click");
        Box->OnDropDown = note("dropdown");
        Box->OnMouseEnter = note("enter");
        Application->OnException = [this](const std::exception& e) {
            Events.push_back(std::string("error: ") + e.what());
        };
    }
    void TearDown() override {
        Application->OnException = nullptr;
        FormTest::TearDown();
    }
    // The form shown and active, the drop-down given.
    void Ready() {
        Box->SetComboForm(Drop);
        ShowForm();
        Form->FormPeer()->Activate();
        Pump();
        Events.clear();
    }
    // A left click goes through ClickOn. Right and middle presses send press and release directly
    // at (2, 2) inside the button image.
    void Press(TMouseButton button = mbLeft) {
        TControl* image = Box->ButtonImage();
        if (button == mbLeft) {
            ClickOn(image);
            return;
        }
        QWidget* w = WidgetOf(image);
        const Qt::MouseButton b = button == mbRight ? Qt::RightButton : Qt::MiddleButton;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), b, b, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        // No button is held after the release, hence Qt::NoButton as the button state.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), b, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    // Open, with the drop-down active as the window system made it.
    void Open() {
        Press();
        Pump();
        ASSERT_TRUE(Drop->Visible());
        ASSERT_TRUE(Drop->Active());
        Events.clear();
    }
    // "open" means visible, not armed and lowered. Any extra word marks a difference: " armed" or
    // " flat" when open, " lowered" when closed.
    std::string State() const {
        const bool lowered = Box->ButtonPanel()->BevelInner() == bvLowered;
        if (Drop->Visible())
            return std::string("open") + (Box->DropDownArmed() ? " armed" : "") + (lowered ? "" : " flat");
        return std::string(Box->DropDownArmed() ? "armed" : "disarmed") + (lowered ? " lowered" : "");
    }

    Host* Box = nullptr;
    TPanel* Outside = nullptr;
    TComboForm* Drop = nullptr;
    Log Events;
};

using Hosts = ::testing::Types<TZuvexFlatComboForm, TZuFlatComboPanel>;
// Each test below runs once for each of the two hosts.
TYPED_TEST_SUITE(DropDownTest, Hosts);

TYPED_TEST(DropDownTest, ANewHostIsArmedWithABlankOrArrowButtonAndNoWindow) {
    auto* box = this->Box;
    EXPECT_EQ(box->Width(), 145);
    EXPECT_EQ(box->Height(), 17);
    EXPECT_EQ(box->GetButtonWidth(), 9);
    // 145 less the 1-pixel frame gives 144, less the 9-pixel button gives 135.
    EXPECT_EQ(box->ButtonPanel()->BoundsRect(), Rect(135, 1, 144, 16)) << "at the right edge inside the frame";
    EXPECT_EQ(box->ButtonPanel()->Color(), clBtnFace);
    EXPECT_TRUE(box->GetAutosizeFormWidth());
    EXPECT_TRUE(box->GetPictureCenter());
    EXPECT_TRUE(box->GetPictureTransparent());
    EXPECT_EQ(box->GetComboForm(), nullptr);
    EXPECT_EQ(box->GetPicture()->Width(), 5) << "the controls' own COMBO arrow";
    this->ShowForm();
    // With no window, the press only clicks, and ComboFormShow and ComboFormHide raise nothing.
    this->Press();
    box->ComboFormShow();
    box->ComboFormHide();
    EXPECT_EQ(this->Events, (Log{"click"})) << "without a window a press only clicks";
    EXPECT_TRUE(box->DropDownArmed());
}

TYPED_TEST(DropDownTest, WithoutTheComboPictureTheButtonIsBlank) {
    const TResourceSource* before = ResourceSource();
    // Null only while this control is built, so the button gets no picture. The source is put back
    // at once.
    SetResourceSource(nullptr);
    auto* blank = new TypeParam(this->Form);
    SetResourceSource(before);
    EXPECT_TRUE(blank->GetPicture()->Empty());
}

TYPED_TEST(DropDownTest, TheWindowOpensOnePixelBelowFlushLeftAndTwoWider) {
    this->Ready();
    Log seen;
    this->Box->OnButtonDown = TNotifyEvent(
        [&](TObject*) { seen.push_back(std::string("down, visible ") + (this->Drop->Visible() ? "yes" : "no")); });
    this->Box->OnDropDown = TNotifyEvent(
        [&](TObject*) { seen.push_back(std::string("dropdown, visible ") + (this->Drop->Visible() ? "yes" : "no")); });
    // OnButtonDown runs while the window is still hidden and OnDropDown after it is shown.
    this->Press();
    EXPECT_EQ(seen, (Log{"down, visible no", "dropdown, visible yes"}));
    const TPoint corner = this->Form->ClientToScreen({20, 50 + 17});
    EXPECT_EQ(this->Drop->Top(), corner.y + 1);
    EXPECT_EQ(this->Drop->Left(), corner.x);
    // Client width 145 is the host's width; the 1-pixel border on each side makes 147. Height 128
    // is the resource's client height of 126 plus the border.
    EXPECT_EQ(this->Drop->Width(), 145 + 2);
    EXPECT_EQ(this->Drop->ClientWidth(), 145);
    QWidget* window = WidgetOf(this->Drop)->window();
    EXPECT_EQ(window->geometry(), QRect(corner.x, corner.y + 1, 147, 128)) << "on the screen too";
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << "no taskbar entry";
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);

    this->Box->ComboFormHide();
    this->Box->SetAutosizeFormWidth(false);
    this->Drop->SetClientWidth(60);
    this->Box->ComboFormShow();
    // Without AutosizeFormWidth, the client width of 60 is kept, giving 62 with the border.
    EXPECT_EQ(this->Drop->Width(), 62) << "kept without AutosizeFormWidth";
}

TYPED_TEST(DropDownTest, ThePressThatClosesTheDropDownDoesNotReopenIt) {
    this->Ready();
    this->Press();
    EXPECT_EQ(this->Events, (Log{"click", "down", "dropdown"}));
    EXPECT_EQ(this->State(), "open");
    Pump();
    this->Events.clear();
    this->Press();  // the window is active: it loses the activation before the press arrives
    // The window's deactivation closes it first (up). The press then clicks, and closes again
    // rather than reopening, leaving the host armed.
    EXPECT_EQ(this->Events, (Log{"up", "click", "up"}));
    EXPECT_EQ(this->State(), "armed");
    Pump();
    this->Events.clear();
    this->Press();
    EXPECT_EQ(this->Events, (Log{"click", "down", "dropdown"})) << "the next press opens it";
}

TYPED_TEST(DropDownTest, APressWhileOpenButNotActiveClosesOnce) {
    this->Ready();
    // No pump, so the window is shown but the window system has not activated it yet.
    this->Box->ComboFormShow();  // no pump: the window system has not activated it yet
    this->Events.clear();
    this->Press();
    EXPECT_EQ(this->Events, (Log{"click", "up"}));
    EXPECT_EQ(this->State(), "armed");
    Pump();
    EXPECT_EQ(this->Events, (Log{"click", "up"})) << "the late activation of a hidden window is ignored";
}

TYPED_TEST(DropDownTest, AfterLosingActivationElsewhereTheMouseComingBackRearms) {
    this->Ready();
    this->Open();
    // Clicking another control of the form takes the activation, which closes the window and
    // disarms the host.
    ClickOn(this->Outside);  // another control of the same form
    EXPECT_EQ(this->Events, (Log{"up"}));
    EXPECT_EQ(this->State(), "disarmed");
    this->Events.clear();
    // The mouse entering the host rearms it.
    FormTest::MouseTo(this->Box);
    EXPECT_EQ(this->Events, (Log{"enter"}));
    EXPECT_EQ(this->State(), "armed");
    this->Events.clear();
    this->Press();
    EXPECT_EQ(this->Events, (Log{"click", "down", "dropdown"})) << "one press opens it";
}

TYPED_TEST(DropDownTest, WithoutAMouseEnterTheFirstPressOnlyRearms) {
    this->Ready();
    this->Open();
    // A separate top-level widget takes the activation while the mouse stays on the host. It is
    // destroyed with the test's scope.
    QWidget other;  // another program takes the activation; the mouse stayed on the control
    other.show();
    other.activateWindow();
    Pump();
    EXPECT_EQ(this->Events, (Log{"up"}));
    EXPECT_EQ(this->State(), "disarmed");
    this->Events.clear();
    this->Press();
    // Without a mouse enter, this press clicks and closes again (up) only to rearm. The next press
    // opens the window.
    EXPECT_EQ(this->Events, (Log{"click", "up"}));
    this->Events.clear();
    this->Press();
    EXPECT_EQ(this->Events, (Log{"click", "down", "dropdown"}));
}

TYPED_TEST(DropDownTest, ClosingTheWindowRightPressesAndTheOperations) {
    this->Ready();
    this->Open();
    // Closing the window raises up and leaves the host armed.
    this->Drop->Close();
    EXPECT_EQ(this->Events, (Log{"up"}));
    EXPECT_EQ(this->State(), "armed");
    this->Events.clear();
    // Right and middle presses only click and never open the window.
    this->Press(mbRight);
    this->Press(mbMiddle);
    EXPECT_EQ(this->Events, (Log{"click", "click"}));
    EXPECT_EQ(this->State(), "armed");
    this->Events.clear();
    this->Box->ComboFormShow();
    EXPECT_EQ(this->State(), "open");
    // A second show and hide raise their events again, although the window is already in that
    // state.
    this->Box->ComboFormShow();
    this->Box->ComboFormHide();
    this->Box->ComboFormHide();
    EXPECT_EQ(this->Events, (Log{"down", "dropdown", "down", "dropdown", "up", "up"})) << "also when already so";
    EXPECT_EQ(this->State(), "armed");
}

TYPED_TEST(DropDownTest, ANullWindowKeepsTheCurrentOneAndTheFirstWindowsHandlersActOnTheSecond) {
    this->Ready();
    // Null is ignored, and the current window stays.
    this->Box->SetComboForm(nullptr);
    EXPECT_EQ(this->Box->GetComboForm(), this->Drop);
    // Owned by the host, as the concrete controls own theirs.
    auto* second = new TComboForm(this->Box);  // as the concrete controls own theirs
    this->Box->SetComboForm(second);
    this->Box->ComboFormShow();
    EXPECT_TRUE(second->Visible());
    this->Events.clear();
    // The first window's handlers still act on the host, so they hide the window now in use.
    this->Drop->OnDeactivate(this->Drop);  // the first window's handler, still bound
    EXPECT_FALSE(second->Visible());
    EXPECT_EQ(this->Events, (Log{"up"}));
    this->Box->ComboFormShow();
    this->Events.clear();
    TCloseAction action = caHide;
    this->Drop->OnClose(this->Drop, action);
    EXPECT_FALSE(second->Visible());
    EXPECT_EQ(this->Events, (Log{"up"}));
    EXPECT_EQ(action, caHide) << "the action is left as it was";
}

TYPED_TEST(DropDownTest, AFailingOnButtonDownChangesNothingAndReachesTheExceptionBox) {
    this->Ready();
    this->Drop->SetBounds(5, 6, 70, 40);
    // The handler throws before anything is shown. The exception reaches the application, the
    // window keeps its bounds (5, 6, 70 by 40) and the host stays armed.
    this->Box->OnButtonDown = TNotifyEvent([](TObject*) { throw EInvalidOperation("no drop-down today"); });
    this->Press();
    EXPECT_EQ(this->Events, (Log{"click", "error: no drop-down today"}));
    EXPECT_EQ(this->State(), "armed");
    EXPECT_EQ(this->Drop->BoundsRect(), Rect(5, 6, 75, 46));
}

TYPED_TEST(DropDownTest, StoredDefaultsDifferFromTheInitialValues) {
    RegisterStandardClasses();
    RegisterClass(TypeParam::StaticClass());
    auto* box = this->Box;
    box->SetName("Box");
    box->SetButtonWidth(15);
    box->SetPictureCenter(false);
    box->SetPictureTransparent(false);
    box->SetAutosizeFormWidth(false);
    // ButtonWidth 15 and the two false flags are left out and read back as 9, true and true.
    // AutosizeFormWidth false is written. PictureStretch is never set and never written.
    const std::string text = WriteComponentText(box);
    for (const char* omitted : {"ButtonWidth", "PictureCenter", "PictureTransparent", "PictureStretch"})
        EXPECT_EQ(text.find(omitted), std::string::npos) << omitted << " in\n" << text;
    EXPECT_NE(text.find("AutosizeFormWidth = False"), std::string::npos);
    auto copy = std::make_unique<TypeParam>(nullptr);
    ReadComponentText(copy.get(), text);
    EXPECT_EQ(copy->GetButtonWidth(), 9);
    EXPECT_TRUE(copy->GetPictureCenter());
    EXPECT_TRUE(copy->GetPictureTransparent());
    EXPECT_FALSE(copy->GetAutosizeFormWidth());
    // A width of 12 is written and read back.
    box->SetButtonWidth(12);
    ReadComponentText(copy.get(), WriteComponentText(box));
    EXPECT_EQ(copy->GetButtonWidth(), 12);
}

// The window a TComboForm gets from its resource: borderless tool window, 300 by 126 client area,
// shadow colour and no controls.
TYPED_TEST(DropDownTest, TheDropDownWindowComesFromTheControlsOwnResource) {
    TComboForm* f = this->Drop;
    EXPECT_EQ(f->Name(), "ComboForm");
    EXPECT_EQ(f->Caption(), "ComboForm");
    EXPECT_EQ(f->BorderStyle(), bsNone);
    EXPECT_TRUE(f->BorderIcons().Empty());
    EXPECT_EQ(f->BorderWidth(), 1);
    EXPECT_EQ(f->Color(), clBtnShadow);
    EXPECT_EQ(f->ClientWidth(), 300);
    EXPECT_EQ(f->ClientHeight(), 126);
    EXPECT_EQ(f->Left(), 303);
    EXPECT_EQ(f->Position(), poDefault);
    EXPECT_FALSE(f->HorzScrollBar()->Visible());
    EXPECT_EQ(f->VertScrollBar()->Style(), ssFlat);
    EXPECT_EQ(f->Font()->Height(), -11);
    EXPECT_TRUE(f->ToolWindow());
    EXPECT_EQ(f->ControlCount(), 0);
}

// The counts differ: the edit raises its own OnResize six times per notification, the
// panel the platform's three times.
TEST_F(FormTest, OnResizeCountsOfTheTwoHosts) {
    // Both hosts side by side. The edit's handler is set on TZuvexFlatEdit's OnResize and the
    // panel's on TControl's.
    auto* edit = new TZuvexFlatComboForm(Form);
    edit->SetParent(Form);
    auto* panel = new TZuFlatComboPanel(Form);
    panel->SetParent(Form);
    int editCount = 0, panelCount = 0;
    edit->TZuvexFlatEdit::OnResize = TNotifyEvent([&](TObject*) { ++editCount; });
    panel->TControl::OnResize = TNotifyEvent([&](TObject*) { ++panelCount; });
    ShowForm();
    struct Case {
        const char* what;
        std::function<void()> act;
        int edit, panel;
    } cases[] = {
        {"a resize notification",
         [&] {
             edit->SetBounds(0, 0, 150, 18);
             panel->SetBounds(0, 30, 150, 18);
         },
         6, 3},
        {"an unchanged Width write",
         [&] {
             edit->SetWidth(150);
             panel->SetWidth(150);
         },
         2, 1},
        {"a changed Width write",
         [&] {
             edit->SetWidth(160);
             panel->SetWidth(160);
         },
         2 + 6, 1 + 3},
        {"a changed Height write",
         [&] {
             edit->SetHeight(20);
             panel->SetHeight(20);
         },
         2 + 6, 1 + 3},
    };
    for (const auto& c : cases) {
        editCount = panelCount = 0;
        c.act();
        EXPECT_EQ(editCount, c.edit) << c.what;
        EXPECT_EQ(panelCount, c.panel) << c.what;
    }
}

TEST_F(FormTest, TheWholePanelLeftOfTheButtonTurnsShadowUnderTheMouse) {
    auto* panel = new TZuFlatComboPanel(Form);
    panel->SetParent(Form);
    panel->SetBounds(10, 10, 145, 17);
    ShowForm();
    QWidget* w = WidgetOf(panel);
    // Before the mouse arrives, the panel left of the button is white.
    EXPECT_EQ(PixelAt(w, 70, 8), RgbOf(clWhite));
    MouseTo(panel);
    Pump();
    // From x 0 to 133 the area left of the button, which starts at x 135, turns shadow. The button
    // pixel keeps its face colour.
    for (int x : {0, 1, 70, 133}) EXPECT_EQ(PixelAt(w, x, 8), RgbOf(clBtnShadow)) << x;
    EXPECT_EQ(PixelAt(w, 135, 15), RgbOf(clBtnFace)) << "the button keeps its face";
    MouseTo(nullptr);
    EXPECT_EQ(PixelAt(w, 70, 8), RgbOf(clWhite));
}

TEST_F(FormTest, AWindowOutlivingItsHostIgnoresTheHandlersItWasGiven) {
    auto* drop = new TComboForm(Form);
    auto* box = new TZuvexFlatComboForm(Form);
    box->SetParent(Form);
    box->SetComboForm(drop);
    // The window outlives its host. Its handlers, still bound, are called below and must do
    // nothing.
    delete box;
    drop->OnDeactivate(drop);
    TCloseAction action = caHide;
    drop->OnClose(drop, action);
    SUCCEED() << "nothing reached the freed control";
    // A new host is given the window, and deleting the window leaves this host with no window
    // rather than a dangling one.
    auto* other = new TZuvexFlatComboForm(Form);
    other->SetComboForm(drop);
    delete drop;
    EXPECT_EQ(other->GetComboForm(), nullptr) << "a freed window is forgotten";
}

}  // namespace
