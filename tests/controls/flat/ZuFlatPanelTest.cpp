// The flat panel's frame colour under the mouse and the focus, and its events.
#include "tests/support/FormFixture.h"

#include "controls/flat/ZuFlatPanel.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/classes/ClassRegistry.h"

namespace {

// Puts a flat panel on the form, with a tab-stopping plain panel filling its client area and a
// separate focusable panel; the four handlers log the frame colour each one sees, so each line
// shows whether the colour was set before the event.
class FlatPanelTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Panel = new TZuFlatPanel(Form);
        Panel->SetParent(Form);
        Panel->SetBounds(10, 10, 145, 17);
        // Stands in for the inner control a descendant puts in the client area.
        Inner = new TPanel(Form);
        Inner->SetParent(Panel);
        Inner->SetAlign(alClient);
        Inner->SetTabStop(true);
        Other = new TPanel(Form);
        Other->SetParent(Form);
        Other->SetBounds(10, 60, 50, 20);
        Other->SetTabStop(true);
        // The event name is kept as a pointer; only string literals are passed, and they live for
        // the whole run.
        auto note = [this](const char* what) {
            return TNotifyEvent([this, what](TObject* sender) {
                Events.push_back(std::string(what) + " " + Col(Panel->Color()) +
                                 (sender == Panel ? "" : " (wrong sender)"));
            });
        };
        Panel->OnMouseEnter = note("mouse-enter");
        Panel->OnMouseLeave = note("mouse-leave");
        Panel->OnEnter = note("enter");
        Panel->OnExit = note("exit");
        ShowForm();
        // Showing focuses the first tab stop, the inner control: start from elsewhere.
        Other->SetFocus();
        // The frame is white once neither the mouse nor the focus is on it; the events from
        // showing and focusing are then dropped.
        ASSERT_EQ(Panel->Color(), clWhite);
        Events.clear();
    }

    TZuFlatPanel* Panel = nullptr;
    TPanel* Inner = nullptr;
    TPanel* Other = nullptr;
    Log Events;
};

TEST_F(FlatPanelTest, StartsAsAWhiteOnePixelFrameAroundItsClientArea) {
    EXPECT_EQ(Panel->Width(), 145);
    EXPECT_EQ(Panel->Height(), 17);
    EXPECT_EQ(Panel->Color(), clWhite);
    EXPECT_EQ(Panel->BevelOuter(), bvNone);
    EXPECT_EQ(Panel->BorderWidth(), 1);
    EXPECT_TRUE(Panel->HotTrack());
    // A one-pixel border on each side: the 145 by 17 panel leaves its filled child the rectangle
    // from 1,1 to 144,16.
    EXPECT_EQ(Inner->BoundsRect(), Rect(1, 1, 144, 16));
}

struct MouseCase {
    const char* name;
    bool hotTrack;
    std::vector<int> path;  // 0 outside, 1 the panel's own frame, 2 the inner control
    Log expected;
    TColor finalColor;
};

TEST_F(FlatPanelTest, MouseCrossingsColourTheFrameBeforeEachEvent) {
    // Moving between the frame and the inner control is a leave of the panel followed by the enter
    // the inner control hands up; with tracking off the frame stays at the shadow that
    // SetHotTrack(false) fixed.
    const MouseCase cases[] = {
        {"outside straight onto the inner control", true, {2}, {"mouse-enter shadow"}, clBtnShadow},
        {"inner control straight out", true, {2, 0}, {"mouse-enter shadow", "mouse-leave white"}, clWhite},
        {"frame onto the inner control: a leave, then the handed-up enter",
         true,
         {1, 2},
         {"mouse-enter shadow", "mouse-leave white", "mouse-enter shadow"},
         clBtnShadow},
        {"inner control back onto the frame",
         true,
         {2, 1},
         {"mouse-enter shadow", "mouse-leave white", "mouse-enter shadow"},
         clBtnShadow},
        {"hot tracking off: events only",
         false,
         {1, 2, 0},
         {"mouse-enter shadow", "mouse-leave shadow", "mouse-enter shadow", "mouse-leave shadow"},
         clBtnShadow},
    };
    for (const MouseCase& c : cases) {
        // Each case starts with the mouse nowhere and, since SetHotTrack sets the colour at once,
        // from white with tracking on or shadow with it off; the leftover events are cleared.
        MouseTo(nullptr);
        Panel->SetHotTrack(c.hotTrack);
        Events.clear();
        // The cast gives both arms of the conditional one pointer type.
        for (int where : c.path) MouseTo(where == 0 ? static_cast<TControl*>(Other) : where == 1 ? Panel : Inner);
        EXPECT_EQ(Events, c.expected) << c.name;
        EXPECT_EQ(Panel->Color(), c.finalColor) << c.name;
    }
}

TEST_F(FlatPanelTest, HotTrackSwitchSetsTheColourAtOnceAndOffFixesIt) {
    MouseTo(Inner);
    ASSERT_EQ(Panel->Color(), clBtnShadow);
    Panel->SetHotTrack(true);  // even with the mouse over it
    EXPECT_EQ(Panel->Color(), clWhite);

    Panel->SetHotTrack(false);
    // Tracking off fixes the frame at shadow: neither the mouse leaving nor the focus coming and
    // going changes it, yet all four events still fire.
    EXPECT_EQ(Panel->Color(), clBtnShadow);
    MouseTo(Other);
    Panel->SetFocus();
    Other->SetFocus();
    EXPECT_EQ(Panel->Color(), clBtnShadow);
    EXPECT_EQ(Events, (Log{"mouse-enter shadow", "mouse-leave shadow", "enter shadow", "exit shadow"}));
}

TEST_F(FlatPanelTest, FocusEnteringAChildOrThePanelTurnsItDarkBeforeOnEnter) {
    Other->SetFocus();
    Events.clear();
    // Focus on the inner child counts as entering the panel: OnEnter already sees shadow, and
    // OnExit sees white when the focus leaves.
    Inner->SetFocus();
    EXPECT_EQ(Events, (Log{"enter shadow"}));
    Other->SetFocus();
    EXPECT_EQ(Events, (Log{"enter shadow", "exit white"}));
}

TEST_F(FlatPanelTest, HoldingTheFocusKeepsTheFrameDarkWhenTheMouseLeaves) {
    Panel->SetFocus();
    MouseTo(Panel);
    MouseTo(Other);
    // The focus held by the panel keeps the frame dark although the mouse has left.
    EXPECT_EQ(Panel->Color(), clBtnShadow);

    // The mouse back over it, then the focus goes: white, although the mouse stays.
    MouseTo(Panel);
    Other->SetFocus();
    EXPECT_EQ(Panel->Color(), clWhite);
    // Moving onto the inner control is a leave followed by a handed-up enter, which darkens the
    // frame again.
    MouseTo(Inner);
    EXPECT_EQ(Panel->Color(), clBtnShadow);
    EXPECT_EQ(Events, (Log{"enter shadow", "mouse-enter shadow", "mouse-leave shadow", "mouse-enter shadow",
                           "exit white", "mouse-leave white", "mouse-enter shadow"}));
}

TEST_F(FlatPanelTest, KeepsMouseNotificationsFromItsOwnParent) {
    // A flat panel inside another: entering the inner one leaves the outer unaware.
    auto* outer = new TZuFlatPanel(Form);
    outer->SetParent(Form);
    outer->SetBounds(200, 10, 160, 40);
    Panel->SetParent(outer);
    int outerEvents = 0;
    outer->OnMouseEnter = TNotifyEvent([&](TObject*) { ++outerEvents; });
    outer->OnMouseLeave = TNotifyEvent([&](TObject*) { ++outerEvents; });
    MouseTo(Inner);
    MouseTo(Panel);
    MouseTo(Other);
    // The inner flat panel hands none of its crossings up, so the outer one logs nothing and stays
    // white.
    EXPECT_EQ(outerEvents, 0);
    EXPECT_EQ(outer->Color(), clWhite);
    EXPECT_EQ(Events, (Log{"mouse-enter shadow", "mouse-leave white", "mouse-enter shadow", "mouse-leave white"}));
}

TEST_F(FlatPanelTest, CaptureKeepsEntersFromOthersButTheLaterLeaveStillComes) {
    Application->SetCaptureControl(Other);
    MouseTo(Other);
    MouseTo(Inner);  // entered during the capture: no enter
    EXPECT_TRUE(Events.empty());
    Application->SetCaptureControl(nullptr);
    // With the capture released, the leave still reaches the panel and restores white, though no
    // enter came first.
    MouseTo(Other);
    EXPECT_EQ(Events, (Log{"mouse-leave white"}));
}

// A window whose form file assigns the panel's published events.
class TPanelForm : public TForm {
public:
    explicit TPanelForm(TComponent* owner) : TForm(owner) {}
    DECLARE_CLASS_INFO
    TZuFlatPanel* Panel1 = nullptr;
    TPanel* Edge1 = nullptr;
    Log Calls;
    // The sender is cast to a control to log the frame colour it has when the handler runs.
    void Panel1Enter(TObject* sender) { Calls.push_back("enter " + Col(static_cast<TControl*>(sender)->Color())); }
    void Panel1Exit(TObject* sender) { Calls.push_back("exit " + Col(static_cast<TControl*>(sender)->Color())); }
};

// Built once on first call: lists the fields the reader fills and the method names that the file's
// OnEnter and OnExit resolve to.
const TClassInfo& TPanelForm::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TPanelForm>("TPanelForm", TForm::StaticClass(),
                                                             [](TClassBuilder<TPanelForm>& c) {
                                                                 c.Field("Panel1", &TPanelForm::Panel1)
                                                                     .Field("Edge1", &TPanelForm::Edge1)
                                                                     .Method("Panel1Enter", &TPanelForm::Panel1Enter)
                                                                     .Method("Panel1Exit", &TPanelForm::Panel1Exit);
                                                             });
    return info;
}

TEST(FlatPanelFormFile, AssignedOnEnterOnExitRunAfterTheColourAndWriteBack) {
    // Registers the flat panel and plain panel classes so the reader can create Panel1 and Edge1
    // by name.
    Zuflatpanel::Register();
    RegisterClass(TPanel::StaticClass());
    TPanelForm form(nullptr);
    ReadComponentText(&form, R"(object PanelForm: TPanelForm
  Left = 40
  Top = 40
  object Panel1: TZuFlatPanel
    Left = 8
    Top = 8
    OnEnter = Panel1Enter
    OnExit = Panel1Exit
  end
  object Edge1: TPanel
    Left = 8
    Top = 40
    TabStop = True
  end
end
)");
    ASSERT_NE(form.Panel1, nullptr);
    form.Show();
    Pump();
    form.Panel1->SetFocus();
    form.Edge1->SetFocus();
    // The handlers assigned by the file see the colour already changed: shadow on entering the
    // panel, white on leaving for Edge1.
    EXPECT_EQ(form.Calls, (Log{"enter shadow", "exit white"}));

    // Only the published fields are written; HotTrack true and the size are defaults.
    const std::string text = WriteComponentText(&form);
    EXPECT_NE(text.find("OnEnter = Panel1Enter"), std::string::npos) << text;
    EXPECT_NE(text.find("OnExit = Panel1Exit"), std::string::npos) << text;
    EXPECT_EQ(text.find("HotTrack"), std::string::npos) << text;
    form.Panel1->SetHotTrack(false);
    // Only a non-default value is written, so turning tracking off brings the HotTrack line into
    // the text.
    EXPECT_NE(WriteComponentText(&form).find("HotTrack = False"), std::string::npos);
    // Without a fixture teardown, the mouse-over is cleared by hand before the stack form is
    // destroyed.
    Application->MouseOver(nullptr);
}

}  // namespace
