// The flat button: frame layout arithmetic, OnResize counts, forwarding of the inner
// button's Events and properties, and what its form files hold.
#include "tests/support/FormFixture.h"

#include <QCursor>

#include "controls/flat/Hottrackcolor.h"
#include "controls/flat/ZuFlatPanel.h"
#include "controls/flat/ZuvexFlatButton.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/FormWriter.h"

namespace {

// Fixture that places a flat button at 8,8 inside a TZuFlatPanel, so the host's crossing events
// can be checked. A plain panel lower on the form serves as a mouse target outside both.
class FlatButtonTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Host = new TZuFlatPanel(Form);
        Host->SetParent(Form);
        Host->SetBounds(10, 10, 200, 60);
        Button = new TZuvexFlatButton(Form);
        Button->SetParent(Host);
        Button->SetLeft(8);
        Button->SetTop(8);
        Button->SetButtonCaption("&Start");
        Other = new TPanel(Form);
        Other->SetParent(Form);
        Other->SetBounds(10, 150, 50, 20);
    }
    // The button's children are the frame shape at index 0 and the speed button at index 1.
    TShape* Frame() const { return dynamic_cast<TShape*>(Button->Controls(0)); }
    TZuvexSimpleSpeedButton* Inner() const { return dynamic_cast<TZuvexSimpleSpeedButton*>(Button->Controls(1)); }

    TZuFlatPanel* Host = nullptr;
    TZuvexFlatButton* Button = nullptr;
    Log Events;  // outlives the handlers that write it, up to TearDown
    TPanel* Other = nullptr;
};

TEST_F(FlatButtonTest, IsAPanelWithAFrameBelowAClientAlignedInnerButton) {
    ASSERT_EQ(Button->ControlCount(), 2);
    ASSERT_NE(Frame(), nullptr);
    ASSERT_NE(Inner(), nullptr);
    EXPECT_EQ(Button->Width(), 75);
    EXPECT_EQ(Button->Height(), 22);
    EXPECT_EQ(Button->BevelOuter(), bvNone);
    EXPECT_EQ(Button->Color(), clBtnFace);
    EXPECT_EQ(Inner()->BoundsRect(), Rect(0, 0, 75, 22));
    EXPECT_EQ(Frame()->Pen()->Color(), clBtnShadow);
    EXPECT_EQ(Frame()->Brush()->Style(), bsClear);
    EXPECT_EQ(Button->ShapeIndent(), 3);
    EXPECT_EQ(Inner()->GetFont()->Color(), clActiveCaption);
    EXPECT_TRUE(Button->GetHotTrack());
    EXPECT_EQ(Button->GetHotTrackColor(), clHotTrackAuto);
}

// With indent 3 on a 75 by 22 button, the frame spans 3,3 to 72,19. The first check proves the
// constructor has not yet placed it there.
TEST_F(FlatButtonTest, TheFrameIsLaidOutAtTheFirstPaintThenFollowsEveryChange) {
    EXPECT_NE(Frame()->BoundsRect(), Rect(3, 3, 72, 19)) << "the constructor leaves it alone";
    ShowForm();
    Button->Repaint();
    EXPECT_EQ(Frame()->BoundsRect(), Rect(3, 3, 3 + 69, 3 + 16));

    struct Step {
        const char* what;
        std::function<void()> change;
        TRect frame;
    };
    const Step steps[] = {
        {"width 86, as in the main window", [&] { Button->SetWidth(86); }, Rect(3, 3, 83, 19)},
        {"indent 0: the whole panel", [&] { Button->SetShapeIndent(0); }, Rect(0, 0, 86, 22)},
        {"height 30", [&] { Button->SetHeight(30); }, Rect(0, 0, 86, 30)},
        {"indent 5", [&] { Button->SetShapeIndent(5); }, Rect(5, 5, 81, 25)},
        // No clamping: past half the size the extents go negative.
        {"indent 20 on a 30 high button", [&] { Button->SetShapeIndent(20); }, Rect(20, 20, 20 + 46, 20 - 10)},
    };
    // The steps build on each other. The last one sets indent 20 on an 86 by 30 button, giving
    // extents of 86 - 40 = 46 and 30 - 40 = -10.
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(Frame()->BoundsRect(), s.frame) << s.what;
    }
}

// Once shown, the window's resize notification fires twice and each write adds its own call.
TEST_F(FlatButtonTest, OnResizeFiresOncePerWriteAndTwicePerResizeNotification) {
    int count = 0;
    Button->OnResize = TNotifyEvent([&](TObject* s) { count += s == Button ? 1 : 100; });
    Button->SetWidth(80);  // no window yet: the write's own call only
    EXPECT_EQ(count, 1);
    ShowForm();
    count = 0;
    Button->SetWidth(90);  // the window's resize (two) and the write's own
    EXPECT_EQ(count, 3);
    count = 0;
    Button->SetHeight(Button->Height());  // unchanged: no resize, still the write's own
    EXPECT_EQ(count, 1);
    count = 0;
    Button->SetBounds(0, 0, 100, 30);  // a size change not through the published setters
    EXPECT_EQ(count, 2);
    // At 100 by 30 with indent 3, the frame ends at 97,27.
    EXPECT_EQ(Frame()->BoundsRect(), Rect(3, 3, 97, 27));
}

// The inner button fills the panel from 0,0, so its coordinates arrive unchanged. The handlers log
// any sender other than the flat button, and the click follows the release.
TEST_F(FlatButtonTest, ClickAndMouseEventsComeFromTheInnerButtonWithTheFlatButtonAsSender) {
    ShowForm();
    auto who = [this](TObject* s) { return s == Button ? std::string() : std::string(" (wrong sender)"); };
    Button->OnClick = TNotifyEvent([&](TObject* s) { Events.push_back("click" + who(s)); });
    Button->OnMouseDown = TMouseEvent([&](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        Events.push_back("down " + std::to_string(b) + (sh.Contains(ssShift) ? " shift " : " ") + std::to_string(x) +
                         "," + std::to_string(y) + who(s));
    });
    Button->OnMouseMove = TMouseMoveEvent([&](TObject* s, TShiftState, int x, int y) {
        Events.push_back("move " + std::to_string(x) + "," + std::to_string(y) + who(s));
    });
    Button->OnMouseUp = TMouseEvent([&](TObject* s, TMouseButton, TShiftState, int x, int y) {
        Events.push_back("up " + std::to_string(x) + "," + std::to_string(y) + who(s));
    });
    SendMouse(Inner(), QEvent::MouseMove, 12, 7);
    SendMouse(Inner(), QEvent::MouseButtonPress, 12, 7, Qt::ShiftModifier);
    SendMouse(Inner(), QEvent::MouseButtonRelease, 13, 8);
    EXPECT_EQ(Events, (Log{"move 12,7", "down 0 shift 12,7", "up 13,8", "click"}));
}

// Even a double-click press followed by a release must raise nothing while the inner button is
// disabled.
TEST_F(FlatButtonTest, ADisabledButtonRaisesNoMouseEventAndNoClick) {
    ShowForm();
    Button->SetButtonEnabled(false);
    Button->OnClick = TNotifyEvent([&](TObject*) { Events.push_back("click"); });
    Button->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) { Events.push_back("down"); });
    Button->OnMouseMove = TMouseMoveEvent([&](TObject*, TShiftState, int, int) { Events.push_back("move"); });
    Button->OnMouseUp = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) { Events.push_back("up"); });
    SendMouse(Inner(), QEvent::MouseMove, 12, 7);
    SendMouse(Inner(), QEvent::MouseButtonPress, 12, 7);
    SendMouse(Inner(), QEvent::MouseButtonRelease, 12, 7);
    SendMouse(Inner(), QEvent::MouseButtonDblClick, 12, 7);
    SendMouse(Inner(), QEvent::MouseButtonRelease, 12, 7);
    EXPECT_EQ(Events, Log{});
}

// Only the inner button stops taking clicks. The panel's own Enabled stays true.
TEST_F(FlatButtonTest, EnabledReachesOnlyTheInnerButton) {
    ShowForm();
    int clicks = 0;
    Button->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    Button->SetButtonEnabled(false);
    EXPECT_FALSE(Button->GetButtonEnabled());
    EXPECT_FALSE(Inner()->Enabled());
    EXPECT_TRUE(Button->TControl::Enabled()) << "the panel itself stays enabled";
    ClickOn(Inner(), 10, 10);
    EXPECT_EQ(clicks, 0);
    Button->SetButtonEnabled(true);
    ClickOn(Inner(), 10, 10);
    EXPECT_EQ(clicks, 1);
}

// SetCaption writes the panel's own caption and leaves the inner button's text alone.
TEST_F(FlatButtonTest, CaptionIsTheInnerButtonsAndPanelCaptionThePanelsOwn) {
    EXPECT_EQ(Inner()->Caption(), "&Start");
    EXPECT_EQ(Button->Caption(), "");
    Button->SetCaption("under");
    EXPECT_EQ(Button->GetButtonCaption(), "&Start");
}

// The host hears the crossing before the flat button's own handlers, in both directions. The inner
// font is already hot when the host-enter handler runs and already normal when the host-leave
// handler runs.
TEST_F(FlatButtonTest, MouseCrossingsPassThroughToTheFlatButtonsParentBeforeItsOwnEvents) {
    ShowForm();
    auto colour = [this] { return Hex(Inner()->GetFont()->Color()); };
    Host->OnMouseEnter = TNotifyEvent([&](TObject*) { Events.push_back("host-enter " + colour()); });
    Host->OnMouseLeave = TNotifyEvent([&](TObject*) { Events.push_back("host-leave " + colour()); });
    Button->OnMouseEnter = TNotifyEvent(
        [&](TObject* s) { Events.push_back(std::string(s == Button ? "enter " : "enter? ") + colour()); });
    Button->OnMouseLeave = TNotifyEvent(
        [&](TObject* s) { Events.push_back(std::string(s == Button ? "leave " : "leave? ") + colour()); });
    MouseTo(Inner());
    MouseTo(Other);
    // These are the colour values this test expects for the automatic hot colour and for the
    // normal one.
    const std::string hot = Hex(0x02A80000), normal = Hex(clActiveCaption);
    EXPECT_EQ(Events, (Log{"host-enter " + hot, "enter " + hot, "host-leave " + normal, "leave " + normal}));
    EXPECT_EQ(Host->Color(), clWhite);
}

// A new hot colour set while the mouse is over the button is not applied until the mouse enters
// again.
TEST_F(FlatButtonTest, AnExplicitHotColourTakesEffectAtTheNextEnter) {
    ShowForm();
    MouseTo(Inner());
    Button->SetHotTrackColor(clRed);
    EXPECT_EQ(Inner()->GetFont()->Color(), 0x02A80000) << "kept while the mouse stays";
    MouseTo(Other);
    MouseTo(Inner());
    EXPECT_EQ(Inner()->GetFont()->Color(), clRed);
}

// Each forwarded setter must reach the inner button. The glyph and the font are the inner button's
// own objects.
TEST_F(FlatButtonTest, ForwardedPropertiesReadAndWriteTheInnerButton) {
    Button->SetGroupIndex(2);
    Button->SetAllowAllUp(true);
    Button->SetDown(true);
    Button->SetMargin(2);
    Button->SetSpacing(1);
    Button->SetLayout(blGlyphTop);
    Button->SetNumGlyphs(2);
    EXPECT_EQ(Inner()->GroupIndex(), 2);
    EXPECT_TRUE(Inner()->AllowAllUp());
    EXPECT_TRUE(Inner()->Down());
    EXPECT_EQ(Inner()->Margin(), 2);
    EXPECT_EQ(Inner()->Spacing(), 1);
    EXPECT_EQ(Inner()->Layout(), blGlyphTop);
    EXPECT_EQ(Inner()->NumGlyphs(), 2);
    EXPECT_EQ(Button->GetGlyph(), Inner()->Glyph());
    EXPECT_EQ(Button->GetFont(), Inner()->GetFont());
    TPen pen;
    pen.SetColor(clRed);
    Button->SetShapePen(&pen);
    EXPECT_EQ(Frame()->Pen()->Color(), clRed);
    // SetShapePen copies the pen's values into the frame's pen, so the caller's TPen is not kept.
    EXPECT_NE(Button->GetShapePen(), &pen) << "copied, not taken";
}

// A window of flat buttons read from and written to form files.
class TFlatButtonForm : public TForm {
public:
    explicit TFlatButtonForm(TComponent* owner) : TForm(owner) {}
    DECLARE_CLASS_INFO
    TZuvexFlatButton* OkBtn = nullptr;
    // Holds one entry per run of the click handler, so the tests can check both how many times it
    // ran and which sender it got.
    Log Calls;
    void OkBtnClick(TObject* s) { Calls.push_back(s == OkBtn ? "OkBtnClick" : "OkBtnClick (wrong sender)"); }
};

// Registers OkBtn as a field and OkBtnClick as a method by name. The reader can then set OkBtn and
// resolve "OnClick = OkBtnClick" from the text.
const TClassInfo& TFlatButtonForm::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TFlatButtonForm>(
        "TFlatButtonForm", TForm::StaticClass(), [](TClassBuilder<TFlatButtonForm>& c) {
            c.Field("OkBtn", &TFlatButtonForm::OkBtn).Method("OkBtnClick", &TFlatButtonForm::OkBtnClick);
        });
    return info;
}

// Values that differ from the zero defaults are written, including Margin = -1, while those left
// at their defaults are absent. Reading the text back and writing it again must give the same
// text.
TEST(FlatButtonFormFile, ValuesThatDifferFromTheStoredZeroDefaultsAreAlwaysWritten) {
    Zuvexflatbutton::Register();
    TFlatButtonForm source(nullptr);
    source.SetName("FlatButtonForm");
    auto* b = new TZuvexFlatButton(&source);
    b->SetName("OkBtn");
    b->SetParent(&source);
    b->SetButtonCaption("&Ok");
    const std::string text = WriteComponentText(&source);
    for (const char* line : {"Enabled = True", "HotTrack = True", "HotTrackColor = 2147483646", "NumGlyphs = 1",
                             "Margin = -1", "Spacing = 4", "Width = 75", "Height = 22", "Caption = '&Ok'"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    for (const char* absent : {"ShapeIndent", "GroupIndex", "AllowAllUp", "Down =", "PanelCaption"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;

    TFlatButtonForm copy(nullptr);
    ReadComponentText(&copy, text);
    ASSERT_NE(copy.OkBtn, nullptr);
    EXPECT_EQ(WriteComponentText(&copy), text);
}

TEST(FlatButtonFormFile, AnAssignedOnClickRunsOnceWithTheFlatButtonAsSender) {
    Zuvexflatbutton::Register();
    TFlatButtonForm form(nullptr);
    ReadComponentText(&form, R"(object FlatButtonForm: TFlatButtonForm
  Left = 40
  Top = 40
  object OkBtn: TZuvexFlatButton
    Left = 8
    Top = 8
    Width = 86
    Height = 22
    ShapeIndent = 4
    Caption = '&Start'
    Enabled = True
    HotTrack = True
    HotTrackColor = 2147483646
    OnClick = OkBtnClick
  end
end
)");
    ASSERT_NE(form.OkBtn, nullptr);
    form.Show();
    Pump();
    // ShapeIndent 4 on an 86 by 22 button puts the frame at 4,4 to 82,18.
    EXPECT_EQ(form.OkBtn->Controls(0)->BoundsRect(), Rect(4, 4, 82, 18));
    ClickOn(form.OkBtn->Controls(1), 10, 10);
    EXPECT_EQ(form.Calls, (Log{"OkBtnClick"}));
    // No fixture teardown runs here, so the mouse-over state is cleared before the local form is
    // destroyed.
    Application->MouseOver(nullptr);
}

}  // namespace

namespace {

// The about box's case: its window is freed while the mouse is still over its button.
TEST(FlatButtonWindow, FreeingTheWindowUnderTheMouseLeavesNoControlBehind) {
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 200, 100);
    auto* button = new TZuvexFlatButton(form);
    button->SetParent(form);
    form->Show();
    Pump();
    // The real cursor is placed over the button, so the platform agrees that the mouse is there.
    QCursor::setPos(WidgetOf(button)->mapToGlobal(QPoint(10, 10)));
    Application->MouseOver(button->Controls(1));
    ASSERT_EQ(Application->MouseControl(), button->Controls(1));
    delete form;
    // Deleting the form must clear the application's mouse control, since the inner button under
    // the mouse was freed with it.
    EXPECT_EQ(Application->MouseControl(), nullptr);
    Application->MouseOver(nullptr);  // would reach a freed control if one were left
}

}  // namespace
