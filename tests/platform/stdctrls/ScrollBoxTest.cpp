// The scroll box: the bars show only while the children reach past the client area, the
// client area narrows for them, the position is clamped, scrolling moves the children.
#include "tests/support/FormFixture.h"

#include <functional>

#include "platform/core/classes/FormReader.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/ScrollBox.h"
#include "platform/core/stdctrls/StandardClasses.h"

namespace {

// The base SetUp runs first, so Form exists before the box is created. The 60 x 50 child fits
// inside the 100 x 100 client area, so the fixture starts with no bars.
class ScrollBoxTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Box = new TScrollBox(Form);
        Box->SetParent(Form);
        Box->SetBounds(10, 10, 104, 104);  // border 2: 100 x 100 inside
        Child = new TPanel(Form);
        Child->SetParent(Box);
        Child->SetBounds(0, 0, 60, 50);
    }
    TScrollBox* Box = nullptr;
    TPanel* Child = nullptr;
};

// A child height of exactly 100 fills the client area with no bar. One pixel more, 101, shows the
// bar, and the client width loses kBarSize. The 250 case pins that at 100 - 84 = 16. Going back to
// 40 hides the bar again. The horizontal bar stays hidden because the 60-wide child fits into 84.
TEST_F(ScrollBoxTest, TheVerticalBarShowsOnlyWhileTheChildrenReachBelowTheClientArea) {
    ShowForm();
    auto* v = Box->VertScrollBar();
    struct Case {
        int childHeight;
        bool bar;
        int clientWidth;
    } cases[] = {
        {50, false, 100}, {100, false, 100}, {101, true, 100 - TScrollBox::kBarSize}, {250, true, 84}, {40, false, 100},
    };
    for (const auto& c : cases) {
        Child->SetHeight(c.childHeight);
        EXPECT_EQ(v->IsScrollBarVisible(), c.bar) << c.childHeight;
        EXPECT_EQ(Box->ClientWidth(), c.clientWidth) << c.childHeight;
        EXPECT_EQ(Box->BarRect(sbVertical).Width(), c.bar ? TScrollBox::kBarSize : 0);
        // The child's native parent, the viewport, resizes with the client width.
        EXPECT_EQ(WidgetOf(Child)->parentWidget()->width(), c.clientWidth) << "the viewport follows";
    }
    EXPECT_FALSE(Box->HorzScrollBar()->IsScrollBarVisible());
}

// Over the box or a child that does not scroll, even a disabled one, the wheel moves the
// bar's lines (three a notch, the bar's Increment each): the vertical bar, the horizontal one
// for a horizontal wheel or with Shift. A bar that does not show takes nothing. Each step
// from where the last one left.
TEST_F(ScrollBoxTest, TheWheelScrollsByTheBarsLinesWhereABarShows) {
    // A 250-high child in a 100-high client area gives the vertical bar positions 0 to 150.
    Child->SetBounds(0, 0, 60, 250);
    ShowForm();
    auto* v = Box->VertScrollBar();
    auto* h = Box->HorzScrollBar();
    // One notch (120 wheel units) moves this many pixels.
    const int line = QApplication::wheelScrollLines() * v->Increment();
    // Marks a step where only "no change" is expected, compared against the position read just
    // before the turn.
    constexpr int kUnchanged = -1;
    struct Step {
        const char* what;
        std::function<void()> before;
        QPoint turn;
        Qt::KeyboardModifiers mods;
        int vert, horz;
    };
    // A negative turn scrolls down. Twenty notches (-2400) stop at 150. Shift without a horizontal
    // bar moves nothing. Widening the child to 250 shows that bar, and Shift then scrolls it. The
    // horizontal wheel adds a second line. Over the disabled child the vertical bar goes back up
    // one line from 150. With the vertical bar hidden, the turn is ignored.
    const Step steps[] = {
        {"one notch over the child", [] {}, {0, -120}, Qt::NoModifier, line, 0},
        {"one notch back", [] {}, {0, 120}, Qt::NoModifier, 0, 0},
        {"past the end", [] {}, {0, -2400}, Qt::NoModifier, 150, 0},
        {"Shift, no horizontal bar", [] {}, {0, 120}, Qt::ShiftModifier, 150, 0},
        {"Shift, with the horizontal bar", [this] { Child->SetWidth(250); }, {0, -120}, Qt::ShiftModifier, 150, line},
        {"a horizontal wheel", [] {}, {-120, 0}, Qt::NoModifier, 150, 2 * line},
        {"over a disabled child", [this] { Child->SetEnabled(false); }, {0, 120}, Qt::NoModifier, 150 - line, 2 * line},
        {"the vertical bar hidden", [v] { v->SetVisible(false); }, {0, 120}, Qt::NoModifier, kUnchanged, 2 * line},
    };
    for (const Step& s : steps) {
        s.before();
        const int before = v->Position();
        // Each turn is sent at (10, 10) inside the child.
        SendWheel(Child, 10, 10, s.turn, s.mods);
        EXPECT_EQ(v->Position(), s.vert == kUnchanged ? before : s.vert) << s.what;
        EXPECT_EQ(h->Position(), s.horz) << s.what;
    }
}

// Range is the child's 250 height and Page is the 100-pixel client height, so positions clamp to 0
// through 150. The child's Top is the negated position.
TEST_F(ScrollBoxTest, ThePositionIsClampedToItsRangeAndMovesTheChildren) {
    ShowForm();
    Child->SetHeight(250);
    auto* v = Box->VertScrollBar();
    EXPECT_EQ(v->Range(), 250);
    EXPECT_EQ(v->Page(), 100);
    struct Case {
        int asked, position, childTop;
    } cases[] = {
        {30, 30, -30},
        {1000, 150, -150},
        {-5, 0, 0},
        {149, 149, -149},
    };
    for (const auto& c : cases) {
        v->SetPosition(c.asked);
        EXPECT_EQ(v->Position(), c.position) << c.asked;
        EXPECT_EQ(Child->Top(), c.childTop) << c.asked;
        EXPECT_EQ(WidgetOf(Child)->y(), c.childTop) << "the native child moves too";
    }
    // With Range 120 the largest position is 120 - 100 = 20, so 149 drops to 20.
    Child->SetHeight(120);  // the range shrinks under the position
    EXPECT_EQ(v->Range(), 120);
    EXPECT_EQ(v->Position(), 20);
    EXPECT_EQ(Child->Top(), -20);
}

// An alTop child drives the range through its height. At 180 the largest position is 80, so 100
// drops to 80. At 90 the child fits within the 100-pixel page, so the position is 0.
TEST_F(ScrollBoxTest, AnAlignedChildKeepsItsScrolledPlaceWhenResized) {
    Child->SetAlign(alTop);
    Child->SetHeight(250);
    ShowForm();
    auto* v = Box->VertScrollBar();
    v->SetPosition(100);
    struct Case {
        int height;
        int position, childTop, range;
    } cases[] = {
        {300, 100, -100, 300},
        {180, 80, -80, 180},
        {90, 0, 0, 90},
    };
    for (const auto& c : cases) {
        Child->SetHeight(c.height);
        EXPECT_EQ(v->Position(), c.position) << c.height;
        EXPECT_EQ(Child->Top(), c.childTop) << c.height;
        EXPECT_EQ(v->Range(), c.range) << c.height;
    }
}

// A 400-high child gives room for every step. From 0, the lower arrow adds one increment (8). A
// click on the track under the thumb adds one page (100), giving 108. The upper arrow takes 8 off
// again.
TEST_F(ScrollBoxTest, ArrowsStepByTheIncrementAndTheTrackByAPage) {
    ShowForm();
    Child->SetHeight(400);
    auto* v = Box->VertScrollBar();
    const TRect bar = Box->BarRect(sbVertical);
    // Each click is 5 pixels inside the bar horizontally.
    const int x = bar.Left + 5;
    ClickOn(Box, x, bar.Bottom - 3);
    EXPECT_EQ(v->Position(), 8) << "the lower arrow";
    ClickOn(Box, x, bar.Bottom - TScrollBox::kBarSize - 3);
    EXPECT_EQ(v->Position(), 108) << "the track below the thumb";
    ClickOn(Box, x, bar.Top + 3);
    EXPECT_EQ(v->Position(), 100) << "the upper arrow";
}

// Dotted names such as HorzScrollBar.Visible set properties on the bar objects. Even with a child
// 300 wide, the horizontal bar stays hidden because its Visible is false. With bsNone the client
// rectangle is the full 104 less the vertical bar.
TEST_F(ScrollBoxTest, FormFilesSetTheBarsAsNestedObjects) {
    RegisterStandardClasses();
    ReadComponentText(Box,
                      "object Box: TScrollBox\n  HorzScrollBar.Visible = False\n  VertScrollBar.Style = ssFlat\n"
                      "  BorderStyle = bsNone\nend\n");
    EXPECT_FALSE(Box->HorzScrollBar()->Visible());
    EXPECT_EQ(Box->VertScrollBar()->Style(), ssFlat);
    ShowForm();
    Child->SetWidth(300);
    Child->SetHeight(300);
    EXPECT_FALSE(Box->HorzScrollBar()->IsScrollBarVisible()) << "an invisible bar never shows";
    EXPECT_TRUE(Box->VertScrollBar()->IsScrollBarVisible());
    EXPECT_EQ(Box->ClientRect(), Rect(0, 0, 104 - TScrollBox::kBarSize, 104)) << "no border";
    // With no border, the box's client origin is its parent's client origin shifted by Left.
    EXPECT_EQ(Box->ClientOrigin().x, Box->Parent()->ClientOrigin().x + Box->Left());
}

}  // namespace
