// The caption bar: layout arithmetic (truncating, unclamped), OnResize counts on writes,
// resizes and paints, the sticky caption button and the bar's mouse Events.
#include "tests/support/FormFixture.h"

#include "controls/flat/ZuFlatPanel.h"
#include "controls/flat/Hottrackcolor.h"
#include "controls/flat/ZuvexCaption.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"

namespace {

// Fixture that places a caption bar at 10,10 with a button caption. A separate panel lower on the
// form serves as a mouse target outside the bar.
class CaptionTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Bar = new TZuvexCaption(Form);
        Bar->SetParent(Form);
        Bar->SetLeft(10);
        Bar->SetTop(10);
        Bar->SetButtonCaption("Options");
        Other = new TPanel(Form);
        Other->SetParent(Form);
        Other->SetBounds(10, 200, 50, 20);
    }
    // Inner controls in the order the bar inserts them.
    TPanel* Line(int i) const { return dynamic_cast<TPanel*>(Bar->Controls(i)); }
    // The bar inserts its four line panels first, so its button is child 4.
    TZuvexSimpleSpeedButton* Button() const { return dynamic_cast<TZuvexSimpleSpeedButton*>(Bar->Controls(4)); }
    // Builds the bar's layout in the form "button L,T WxH | ..." with the four lines after it, so
    // a whole layout is compared as one string.
    std::string Layout() const {
        std::string s = "button " + Describe(Button());
        for (int i = 0; i < 4; ++i) s += " | " + Describe(Line(i));
        return s;
    }
    static std::string Describe(TControl* c) {
        return std::to_string(c->Left()) + "," + std::to_string(c->Top()) + " " + std::to_string(c->Width()) + "x" +
               std::to_string(c->Height());
    }

    TZuvexCaption* Bar = nullptr;
    // The log is declared after Bar, so it is destroyed before it.
    Log Events;  // outlives the handlers that write it, up to TearDown
    TPanel* Other = nullptr;
};

// For a new bar, the button's left is (185 - 57) / 2 = 64, so the right lines start at 64 + 57 =
// 121 and are 185 - 121 = 64 wide. The upper line's top is (16 - 2 * 3) / 2 = 5, and the second
// line sits 3 below at 8. Integer division truncates toward zero, so a width of 50 gives -7 / 2 =
// -3 and the right lines end up -4 wide. Negative sizes are kept as they are.
TEST_F(CaptionTest, LayoutCentresTheButtonBetweenDoubleLinesWithoutClamping) {
    ASSERT_EQ(Bar->ControlCount(), 5);
    ASSERT_NE(Button(), nullptr);
    struct Case {
        const char* name;
        int width, height, lineHeight, captionWidth;
        const char* layout;
    };
    const Case cases[] = {
        {"new bar", 185, 16, 3, 57, "button 64,0 57x16 | 0,5 64x3 | 0,8 64x3 | 121,5 64x3 | 121,8 64x3"},
        {"odd remainder goes right", 186, 16, 3, 57,
         "button 64,0 57x16 | 0,5 64x3 | 0,8 64x3 | 121,5 65x3 | 121,8 65x3"},
        {"narrower than the caption: -7/2 is -3", 50, 16, 3, 57,
         "button -3,0 57x16 | 0,5 -3x3 | 0,8 -3x3 | 54,5 -4x3 | 54,8 -4x3"},
        {"height 5: (5-6)/2 is 0", 185, 5, 3, 57, "button 64,0 57x5 | 0,0 64x3 | 0,3 64x3 | 121,0 64x3 | 121,3 64x3"},
        {"line height 0", 185, 16, 0, 57, "button 64,0 57x16 | 0,8 64x0 | 0,8 64x0 | 121,8 64x0 | 121,8 64x0"},
        {"taller lines than the bar", 185, 4, 5, 40,
         "button 72,0 40x4 | 0,-3 72x5 | 0,2 72x5 | 112,-3 73x5 | 112,2 73x5"},
    };
    // The cases run one after another on the same bar. Each sets all four inputs, so no case
    // depends on the one before.
    for (const Case& c : cases) {
        Bar->SetWidth(c.width);
        Bar->SetHeight(c.height);
        Bar->SetLineHeight(c.lineHeight);
        Bar->SetButtonWidth(c.captionWidth);
        EXPECT_EQ(Layout(), c.layout) << c.name;
    }
}

TEST_F(CaptionTest, StartsAt185By16WithLineHeight3AndCaptionWidth57) {
    EXPECT_EQ(Bar->Width(), 185);
    EXPECT_EQ(Bar->Height(), 16);
    EXPECT_EQ(Bar->LineHeight(), 3);
    EXPECT_EQ(Bar->CaptionWidth(), 57);
    EXPECT_EQ(Layout(), "button 64,0 57x16 | 0,5 64x3 | 0,8 64x3 | 121,5 64x3 | 121,8 64x3");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Line(i)->BevelOuter(), bvRaised);
}

// The handler adds 100 for a foreign sender, so a wrong sender shows up in the count. The cases
// within each list share the bar, so each starts from the state the previous case left behind.
TEST_F(CaptionTest, OnResizeCounts) {
    int count = 0;
    Bar->OnResize = TNotifyEvent([&](TObject* s) { count += s == Bar ? 1 : 100; });
    struct Case {
        const char* what;
        std::function<void()> act;
        int expected;
    };
    const Case beforeShow[] = {
        {"LineHeight write", [&] { Bar->SetLineHeight(4); }, 2},
        {"CaptionWidth write", [&] { Bar->SetButtonWidth(60); }, 2},
        {"Width write without a window", [&] { Bar->SetWidth(200); }, 1},
    };
    for (const Case& c : beforeShow) {
        count = 0;
        c.act();
        EXPECT_EQ(count, c.expected) << c.what;
    }
    ShowForm();
    const Case shown[] = {
        {"changing Width write", [&] { Bar->SetWidth(210); }, 3},
        {"changing Height write", [&] { Bar->SetHeight(20); }, 3},
        {"unchanged Height write", [&] { Bar->SetHeight(20); }, 1},
        {"resize from elsewhere", [&] { Bar->SetBounds(10, 10, 220, 22); }, 2},
        {"one paint", [&] { Bar->Repaint(); }, 2},
    };
    for (const Case& c : shown) {
        count = 0;
        c.act();
        EXPECT_EQ(count, c.expected) << c.what;
    }
    // After the last case the bar is 220 by 22 with line height 4 and caption width 60. That puts
    // the button at (220 - 60) / 2 = 80, the lines at (22 - 8) / 2 = 7 and 11, and the right lines
    // at 140, 80 wide.
    EXPECT_EQ(Layout(), "button 80,0 60x22 | 0,7 80x4 | 0,11 80x4 | 140,7 80x4 | 140,11 80x4");
}

// The bar's font colour, set before showing, must reach the button. Two clicks set Down and then
// clear it, so the button stays down between clicks.
TEST_F(CaptionTest, TheCaptionButtonTogglesAndShowsInTheBarsFont) {
    Bar->Font()->SetColor(clMaroon);
    ShowForm();
    EXPECT_EQ(Button()->GetFont()->Color(), clMaroon);
    ClickOn(Button(), 20, 5);
    EXPECT_TRUE(Button()->Down());
    ClickOn(Button(), 20, 5);
    EXPECT_FALSE(Button()->Down());
}

// The bar is moved into a flat panel, whose handlers must never log, because the bar keeps its
// crossings from the parent. The colour is read inside each handler, so "bar-enter" followed by
// the hot colour means the font had already switched when OnMouseEnter ran.
TEST_F(CaptionTest, TheBarHearsEveryCrossingAndKeepsItFromItsParent) {
    auto* host = new TZuFlatPanel(Form);
    host->SetParent(Form);
    host->SetBounds(5, 40, 300, 50);
    Bar->SetParent(host);
    ShowForm();
    host->OnMouseEnter = TNotifyEvent([&](TObject*) { Events.push_back("host-enter"); });
    host->OnMouseLeave = TNotifyEvent([&](TObject*) { Events.push_back("host-leave"); });
    auto colour = [this] { return Hex(Button()->GetFont()->Color()); };
    Bar->OnMouseEnter = TNotifyEvent(
        [&](TObject* s) { Events.push_back(std::string(s == Bar ? "bar-enter " : "bar-enter? ") + colour()); });
    Bar->OnMouseLeave = TNotifyEvent(
        [&](TObject* s) { Events.push_back(std::string(s == Bar ? "bar-leave " : "bar-leave? ") + colour()); });
    Button()->OnMouseEnter = TNotifyEvent([&](TObject*) { Events.push_back("button-enter"); });
    // The hot colour is the bar's font colour passed through CalcHotTrackColor with 4.
    const std::string hot = Hex(CalcHotTrackColor(Bar->Font()->Color(), 4)), normal = Hex(Bar->Font()->Color());

    MouseTo(Button());
    MouseTo(Other);
    EXPECT_EQ(Events, (Log{"bar-enter " + hot, "button-enter", "bar-leave " + normal}));
    Events.clear();
    // Over the bar itself the colour stays normal. Each move between the bar's own children then
    // logs a leave and an enter pair, and only the button turns the font hot.
    MouseTo(Bar);
    MouseTo(Button());
    MouseTo(Line(0));
    EXPECT_EQ(Events, (Log{"bar-enter " + normal, "bar-leave " + normal, "bar-enter " + hot, "button-enter",
                           "bar-leave " + normal, "bar-enter " + normal}));
}

// The HotTrack values are written because they differ from the stored defaults. Width and Height
// also appear at their initial 185 and 16, while LineHeight and CaptionWidth at their initial
// values do not.
TEST(CaptionFormFile, StoredDefaultsAndTheForwardedHotTrackValues) {
    Zuvexcaption::Register();
    TForm form(nullptr);
    form.SetName("Form1");
    auto* bar = new TZuvexCaption(&form);
    bar->SetName("Caption1");
    bar->SetParent(&form);
    const std::string text = WriteComponentText(&form);
    for (const char* line : {"HotTrack = True", "HotTrackColor = 2147483646", "Width = 185", "Height = 16"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    for (const char* absent : {"LineHeight", "CaptionWidth"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;

    TForm copy(nullptr);
    ReadComponentText(&copy, R"(object Form1: TForm
  object Caption1: TZuvexCaption
    Left = 4
    Top = 4
    Width = 101
    Height = 20
    LineHeight = 2
    CaptionWidth = 40
    Caption = 'Heading'
  end
end
)");
    auto* read = dynamic_cast<TZuvexCaption*>(copy.FindComponent("Caption1"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetButtonCaption(), "Heading");
    // Width 101 with caption width 40 puts the button at (101 - 40) / 2 = 30 to 70. Height 20 with
    // line height 2 puts the upper line at (20 - 4) / 2 = 8.
    EXPECT_EQ(read->Controls(4)->BoundsRect(), Rect(30, 0, 70, 20));
    // Child 2 is the first right-hand line, running from the button's right edge at 70 to the
    // bar's width of 101.
    EXPECT_EQ(read->Controls(2)->BoundsRect(), Rect(70, 8, 101, 10));
}

}  // namespace
