// The painted controls without a widget set: gauge arithmetic, the speed button's
// group rules and click order, shape pen/brush copies, and form files.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/core/kernel/CustomForm.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/stdctrls/Gauge.h"
#include "platform/core/stdctrls/Image.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/Shape.h"
#include "platform/core/stdctrls/SpeedButton.h"
#include "platform/core/stdctrls/StandardClasses.h"

namespace {

using Log = std::vector<std::string>;

// Just the PNG signature and header: enough for a TBitmap to know its size.
std::vector<std::uint8_t> PngHeader(int width, int height) {
    // After the signature and the IHDR chunk's length and type, width and height are each appended
    // most significant byte first. For example, 300 becomes 0, 0, 1, 44. The five fixed header
    // bytes follow.
    std::vector<std::uint8_t> d{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (int v : {width, height})
        for (int shift : {24, 16, 8, 0}) d.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    for (std::uint8_t b : {8, 6, 0, 0, 0}) d.push_back(b);
    return d;
}

// ---- gauge ----

struct ProgressCase {
    // min and max are the bounds set in that order, write is the value given to SetProgress, and
    // progress and percent are the expected readings.
    int min, max, write;
    int progress, percent;
};

class GaugeProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(GaugeProgress, WritesAreClampedAndThePercentageTruncated) {
    const ProgressCase& c = GetParam();
    TCGauge g(nullptr);
    // Widen first so that neither bound is ever above the other on the way.
    g.SetMaxValue(INT_MAX);
    g.SetMinValue(c.min);
    g.SetMaxValue(c.max);
    g.SetProgress(c.write);
    EXPECT_EQ(g.Progress(), c.progress);
    EXPECT_EQ(g.PercentDone(), c.percent);
}

// Percentages are truncated: 2 of 0..3 is 66.67%, read as 66. 13 in 10..20 is 3 of 10, read as 30.
// Equal bounds give 0 rather than dividing by zero. 0 in INT_MIN..INT_MAX is 2^31 of a span of
// 2^32-1, just over 50%, read as 50. INT_MAX-1 of INT_MAX is 99.99...%, read as 99.
INSTANTIATE_TEST_SUITE_P(Table, GaugeProgress,
                         ::testing::Values(ProgressCase{0, 100, 50, 50, 50}, ProgressCase{0, 100, -5, 0, 0},
                                           ProgressCase{0, 100, 101, 100, 100}, ProgressCase{10, 20, 13, 13, 30},
                                           ProgressCase{10, 20, 9, 10, 0}, ProgressCase{0, 3, 1, 1, 33},
                                           ProgressCase{0, 3, 2, 2, 66}, ProgressCase{-50, 50, 0, 0, 50},
                                           ProgressCase{-50, -10, -100, -50, 0}, ProgressCase{7, 7, 9, 7, 0},
                                           // Near the ends of int: no overflow on the way.
                                           ProgressCase{INT_MIN, INT_MAX, INT_MAX, INT_MAX, 100},
                                           ProgressCase{INT_MIN, INT_MAX, 0, 0, 50},
                                           ProgressCase{0, INT_MAX, INT_MAX - 1, INT_MAX - 1, 99}));

TEST(Gauge, NarrowingTheRangePullsProgressIn) {
    TCGauge g(nullptr);
    // Progress 80 is pulled down to 50 by the lower maximum. A write of -20 stops at the minimum
    // -10. Raising the minimum to 0 pulls progress up to 0. Adding INT_MAX from 0 stops at 50.
    g.SetProgress(80);
    g.SetMaxValue(50);
    EXPECT_EQ(g.Progress(), 50);
    g.SetMinValue(-10);
    g.SetProgress(-20);
    EXPECT_EQ(g.Progress(), -10);
    g.SetMinValue(0);
    EXPECT_EQ(g.Progress(), 0);
    g.AddProgress(INT_MAX);  // no overflow, clamped to the top
    EXPECT_EQ(g.Progress(), 50);
}

TEST(Gauge, ABoundPastTheOtherIsRefusedAndChangesNothing) {
    TCGauge g(nullptr);
    g.SetProgress(40);
    // The default bounds are 0..100, so a minimum of 101 or a maximum of -1 would cross the other
    // bound.
    EXPECT_THROW(g.SetMinValue(101), EInvalidOperation);
    EXPECT_THROW(g.SetMaxValue(-1), EInvalidOperation);
    EXPECT_EQ(g.MinValue(), 0);
    EXPECT_EQ(g.MaxValue(), 100);
    EXPECT_EQ(g.Progress(), 40);
    // Equal bounds are 100..100. Progress is raised to 100, and with no span the percentage is 0.
    g.SetMinValue(100);  // equal bounds are allowed
    EXPECT_EQ(g.Progress(), 100);
    EXPECT_EQ(g.PercentDone(), 0);
}

TEST(Gauge, AFormFileMayGiveTheBoundsInAnyOrder) {
    RegisterStandardClasses();
    TForm form(nullptr);
    ReadComponentText(&form,
                      "object F: TForm\n"
                      "  object G1: TCGauge\n    MinValue = 150\n    MaxValue = 300\n    Progress = 200\n  end\n"
                      "  object G2: TCGauge\n    MinValue = 150\n    Progress = 10\n  end\n"
                      "end\n");
    auto* g1 = dynamic_cast<TCGauge*>(form.FindComponent("G1"));
    auto* g2 = dynamic_cast<TCGauge*>(form.FindComponent("G2"));
    ASSERT_TRUE(g1 && g2);
    EXPECT_EQ(g1->MinValue(), 150);
    EXPECT_EQ(g1->MaxValue(), 300);
    EXPECT_EQ(g1->Progress(), 200);
    // Left upside down by the file: the top is raised to the bottom.
    EXPECT_EQ(g2->MinValue(), 150);
    EXPECT_EQ(g2->MaxValue(), 150);
    EXPECT_EQ(g2->Progress(), 150);
}

// ---- speed button ----

class TProbeButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    // Makes MouseInControl readable from the tests.
    bool Inside() const { return MouseInControl(); }
};

// A parent that notes when the enter notification of a child arrives, and whether the
// child had already noted the mouse at that moment.
class TRecordingPanel : public TPanel {
public:
    using TPanel::TPanel;
    Log* log = nullptr;
    // The button is read from LParam. An entry says "inside" only when LParam holds the button and
    // the button has already noted the mouse.
    void Dispatch(void* message) override {
        auto* m = static_cast<TMessage*>(message);
        if ((m->Msg == CM_MOUSEENTER || m->Msg == CM_MOUSELEAVE) && log) {
            auto* b = reinterpret_cast<TProbeButton*>(m->LParam);
            log->push_back(std::string(m->Msg == CM_MOUSEENTER ? "parent-enter" : "parent-leave") +
                           (b && b->Inside() ? " inside" : " outside"));
        }
        // The message still goes through the panel's own handling after being logged.
        TPanel::Dispatch(message);
    }
};

class SpeedButtons : public ::testing::Test {
protected:
    // Buttons made on parent share groups by GroupIndex. Those on other have the same indexes but
    // a different parent.
    void SetUp() override {
        parent = new TRecordingPanel(&form);
        parent->SetParent(&form);
        parent->log = &log;
        other = new TPanel(&form);
        other->SetParent(&form);
    }
    TProbeButton* Make(TWinControl* p, int group) {
        auto* b = new TProbeButton(&form);
        b->SetParent(p);
        b->SetGroupIndex(group);
        return b;
    }
    // Press and release at the same point, well inside the default 23 by 22 button.
    static void Click(TControl* b, int x = 3, int y = 3) {
        b->MouseDownFromPeer(mbLeft, {ssLeft}, x, y, false);
        b->MouseUpFromPeer(mbLeft, {}, x, y);
    }
    static void DoubleClick(TControl* b) {
        Click(b);
        // The second press carries the double-click flag after an ordinary click.
        b->MouseDownFromPeer(mbLeft, {ssLeft}, 3, 3, true);
        b->MouseUpFromPeer(mbLeft, {}, 3, 3);
    }

    // The form owns both panels and every button made with Make.
    TForm form{nullptr};
    TRecordingPanel* parent = nullptr;
    TPanel* other = nullptr;
    Log log;
};

TEST_F(SpeedButtons, ByDefault) {
    TSpeedButton b(nullptr);
    EXPECT_EQ(b.Width(), 23);
    EXPECT_EQ(b.Height(), 22);
    EXPECT_FALSE(b.Flat());
    EXPECT_FALSE(b.Down());
    EXPECT_EQ(b.GroupIndex(), 0);
    EXPECT_EQ(b.NumGlyphs(), 1);
    EXPECT_EQ(b.Margin(), -1);
    EXPECT_EQ(b.Spacing(), 4);
    EXPECT_TRUE(b.Transparent());
    EXPECT_EQ(b.Layout(), blGlyphLeft);
}

TEST_F(SpeedButtons, OnEnterAndLeaveTheParentHearsFirstThenTheButtonNotesTheMouse) {
    auto* b = Make(parent, 0);
    b->SetFlat(true);
    b->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(b->Inside());
    b->Perform(CM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(b->Inside());
    // Both "enter outside" and "leave inside" show that the parent hears each message before the
    // button updates its own mouse state. The button must pass itself in LParam for "inside" to
    // appear.
    EXPECT_EQ(log, (Log{"parent-enter outside", "parent-leave inside"}));
}

TEST_F(SpeedButtons, ADisabledButtonStillNotesTheMouse) {
    auto* b = Make(parent, 0);
    b->SetEnabled(false);
    b->Perform(CM_MOUSEENTER, 0, 0);
    EXPECT_TRUE(b->Inside());
    EXPECT_EQ(log, (Log{"parent-enter outside"}));
}

TEST_F(SpeedButtons, InAGroupOneButtonIsDownAtATime) {
    auto* a = Make(parent, 1);
    auto* b = Make(parent, 1);
    auto* c = Make(parent, 1);
    auto* otherGroup = Make(parent, 2);
    auto* ungrouped = Make(parent, 0);
    auto* elsewhere = Make(other, 1);  // same index, another parent: not the same group
    // Down before the clicks, so the later checks show that group 1 of parent does not release
    // another group or another parent's button.
    otherGroup->SetDown(true);
    elsewhere->SetDown(true);
    Click(a);
    EXPECT_TRUE(a->Down());
    Click(b);
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(b->Down());
    c->SetDown(true);  // also from code
    EXPECT_FALSE(b->Down());
    EXPECT_TRUE(c->Down());
    EXPECT_TRUE(otherGroup->Down());
    EXPECT_TRUE(elsewhere->Down());
    Click(ungrouped);
    EXPECT_FALSE(ungrouped->Down()) << "outside a group a button never stays down";
    EXPECT_TRUE(c->Down());
}

TEST_F(SpeedButtons, JoiningAGroupReleasesTheButtonThatWasDownThere) {
    auto* a = Make(parent, 1);
    auto* b = Make(parent, 2);
    a->SetDown(true);
    b->SetDown(true);
    // Moving b into group 1, where a is down, releases a and keeps b down.
    b->SetGroupIndex(1);
    EXPECT_FALSE(a->Down());
    EXPECT_TRUE(b->Down());
}

TEST_F(SpeedButtons, AClickOnTheDownButtonReleasesItOnlyWithAllowAllUp) {
    for (bool allowAllUp : {false, true}) {
        SCOPED_TRACE(allowAllUp ? "AllowAllUp" : "not AllowAllUp");
        auto* a = Make(parent, 1);
        a->SetAllowAllUp(allowAllUp);
        Click(a);
        EXPECT_TRUE(a->Down());
        Click(a);
        EXPECT_EQ(a->Down(), !allowAllUp);
        Click(a);
        EXPECT_TRUE(a->Down());
        // Deleted so that the next pass's button is alone in group 1. AllowAllUp is shared by a
        // group, so a leftover button would carry the earlier setting.
        delete a;
    }
}

TEST_F(SpeedButtons, AllowAllUpIsSharedByTheGroup) {
    auto* a = Make(parent, 1);
    auto* b = Make(parent, 1);
    auto* c = Make(parent, 3);
    a->SetAllowAllUp(true);
    EXPECT_TRUE(b->AllowAllUp());
    EXPECT_FALSE(c->AllowAllUp());
    // AllowAllUp set through a reaches b, so b's second click releases it.
    Click(b);
    Click(b);
    EXPECT_FALSE(b->Down());
}

struct SetDownCase {
    int group;
    bool allowAllUp, before, write, after;
};

TEST_F(SpeedButtons, SetDownFollowsTheGroupRules) {
    const SetDownCase cases[] = {
        {0, false, false, true, false},  // no group: never down
        {0, true, false, true, false},  {1, false, false, true, true},
        {1, false, true, false, true},  // the down button of a group without AllowAllUp stays down
        {1, true, true, false, false},  {1, true, false, false, false},
    };
    for (const SetDownCase& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group) + (c.allowAllUp ? ", AllowAllUp" : "") +
                     (c.before ? ", down" : ", up") + ", SetDown(" + (c.write ? "true" : "false") + ")");
        auto* b = Make(parent, c.group);
        // AllowAllUp is on while the starting state is set, so SetDown(c.before) is not held back
        // by the group rule. The case's own AllowAllUp applies only to the write.
        b->SetAllowAllUp(true);
        b->SetDown(c.before);
        b->SetAllowAllUp(c.allowAllUp);
        b->SetDown(c.write);
        EXPECT_EQ(b->Down(), c.after);
        EXPECT_EQ(b->State(), c.after ? bsExclusive : bsUp);
        // Deleted for the same reason as in the AllowAllUp loop: the next case's button must be
        // alone in its group.
        delete b;
    }
}

TEST_F(SpeedButtons, TheToggleHappensBeforeTheClickAndAfterTheMouseUpEvent) {
    auto* a = Make(parent, 1);
    Log order;
    a->OnMouseUp = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int, int) {
        order.push_back(std::string("up ") + (a->Down() ? "down" : "not down"));
    });
    a->OnClick = TNotifyEvent(
        [&](TObject* s) { order.push_back(std::string("click ") + (s == a && a->Down() ? "down" : "not down")); });
    Click(a);
    // OnMouseUp still sees the button up, and OnClick already sees it down. The toggle falls
    // between the two.
    EXPECT_EQ(order, (Log{"up not down", "click down"}));
}

TEST_F(SpeedButtons, PressedLooksFollowTheMouseWhileHeld) {
    auto* a = Make(parent, 1);
    a->MouseDownFromPeer(mbLeft, {ssLeft}, 3, 3, false);
    EXPECT_EQ(a->State(), bsDown);
    // x = 100 is past the 23-pixel width, so the pressed look goes, and it comes back on moving
    // inside. The release inside leaves a group button in bsExclusive.
    a->MouseMoveFromPeer({ssLeft}, 100, 3);
    EXPECT_EQ(a->State(), bsUp);
    a->MouseMoveFromPeer({ssLeft}, 4, 4);
    EXPECT_EQ(a->State(), bsDown);
    a->MouseUpFromPeer(mbLeft, {}, 4, 4);
    EXPECT_EQ(a->State(), bsExclusive);
}

TEST_F(SpeedButtons, AReleaseOutsideNeitherTogglesNorClicks) {
    auto* a = Make(parent, 1);
    int clicks = 0;
    a->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    a->MouseDownFromPeer(mbLeft, {ssLeft}, 3, 3, false);
    // The 22-pixel button's rows are 0..21, so y = Height() is the first row outside.
    a->MouseUpFromPeer(mbLeft, {}, 3, a->Height());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(a->Down());
    EXPECT_EQ(a->State(), bsUp);
}

TEST_F(SpeedButtons, ADisabledButtonIgnoresClicks) {
    auto* a = Make(parent, 1);
    int clicks = 0, doubles = 0;
    a->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    a->OnDblClick = TNotifyEvent([&](TObject*) { ++doubles; });
    a->SetEnabled(false);
    DoubleClick(a);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(doubles, 0);
    EXPECT_FALSE(a->Down());
    // A disabled button reports bsDisabled and returns to bsUp when enabled again.
    EXPECT_EQ(a->State(), bsDisabled);
    a->SetEnabled(true);
    EXPECT_EQ(a->State(), bsUp);
}

TEST_F(SpeedButtons, ADoubleClickCountsOnlyOnADownButton) {
    auto* grouped = Make(parent, 1);
    auto* plain = Make(parent, 0);
    int groupedClicks = 0, groupedDoubles = 0, plainClicks = 0, plainDoubles = 0;
    grouped->OnClick = TNotifyEvent([&](TObject*) { ++groupedClicks; });
    grouped->OnDblClick = TNotifyEvent([&](TObject*) { ++groupedDoubles; });
    plain->OnClick = TNotifyEvent([&](TObject*) { ++plainClicks; });
    plain->OnDblClick = TNotifyEvent([&](TObject*) { ++plainDoubles; });
    DoubleClick(grouped);
    DoubleClick(plain);
    // Each of the two presses gives a click. Only the grouped button, down after its first click,
    // also gets OnDblClick. The ungrouped one never stays down, so its double press gives no
    // OnDblClick.
    EXPECT_EQ(groupedClicks, 2);
    EXPECT_EQ(groupedDoubles, 1);
    EXPECT_TRUE(grouped->Down());
    EXPECT_EQ(plainClicks, 2);
    EXPECT_EQ(plainDoubles, 0);
}

TEST_F(SpeedButtons, OutOfRangeSettingsHaveFixedResults) {
    TSpeedButton b(nullptr);
    // NumGlyphs is clamped to 1..4. 0 and -7 give 1, while 5 and INT_MAX give 4.
    const std::pair<int, int> glyphs[] = {{0, 1}, {-7, 1}, {1, 1}, {3, 3}, {4, 4}, {5, 4}, {INT_MAX, 4}};
    for (auto [write, read] : glyphs) {
        b.SetNumGlyphs(write);
        EXPECT_EQ(b.NumGlyphs(), read) << "NumGlyphs = " << write;
    }
    b.SetMargin(5);
    b.SetMargin(-2);
    EXPECT_EQ(b.Margin(), 5) << "a margin below -1 is ignored";
    b.SetMargin(-1);
    EXPECT_EQ(b.Margin(), -1);
}

TEST_F(SpeedButtons, AGlyphStripOfSquaresSetsTheNumberOfGlyphs) {
    struct {
        int width, height, numGlyphs;
    } cases[] = {{20, 16, 3}, {16, 16, 1}, {32, 16, 2}, {64, 16, 4}, {80, 16, 1}};
    TSpeedButton b(nullptr);
    b.SetNumGlyphs(3);
    for (const auto& c : cases) {
        TBitmap glyph;
        glyph.LoadFromData(PngHeader(c.width, c.height));
        b.SetGlyph(&glyph);
        EXPECT_EQ(b.NumGlyphs(), c.numGlyphs) << c.width << " x " << c.height;
        EXPECT_TRUE(b.Glyph()->Transparent()) << "the glyph is always keyed";
    }
    {
        // The button keeps its own copy.
        TBitmap glyph;
        glyph.LoadFromData(PngHeader(16, 16));
        b.SetGlyph(&glyph);
        // Clearing the source after SetGlyph leaves the button's glyph at 16 wide.
        glyph.Clear();
        EXPECT_EQ(b.Glyph()->Width(), 16);
    }
    b.SetGlyph(nullptr);
    // A null glyph empties the button's glyph, but Glyph() still returns a bitmap.
    EXPECT_TRUE(b.Glyph()->Empty());
}

// ---- shape, label, image ----

TEST(Shape, PenAndBrushAreCopiedNotShared) {
    TShape s(nullptr);
    EXPECT_EQ(s.Width(), 65);
    EXPECT_EQ(s.Height(), 65);
    EXPECT_EQ(s.Shape(), stRectangle);
    TPen pen;
    pen.SetColor(clRed);
    pen.SetWidth(3);
    TBrush brush;
    brush.SetStyle(bsClear);
    s.SetPen(&pen);
    s.SetBrush(&brush);
    // Changing the originals after SetPen and SetBrush does not reach the shape.
    pen.SetColor(clBlue);
    brush.SetColor(clLime);
    EXPECT_EQ(s.Pen()->Color(), clRed);
    EXPECT_EQ(s.Pen()->Width(), 3);
    EXPECT_EQ(s.Brush()->Style(), bsClear);
    s.SetPen(nullptr);
    // A null pen leaves the current pen, and assigning the shape's own brush keeps bsClear.
    s.SetBrush(s.Brush());
    EXPECT_EQ(s.Pen()->Color(), clRed);
    EXPECT_EQ(s.Brush()->Style(), bsClear);
}

TEST(Label, TakesItsParentsColourAndKeepsItsSizeWithoutAWidgetSet) {
    TForm form(nullptr);
    form.SetColor(clTeal);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    label->SetCaption("A caption that would not fit in 65 pixels");
    EXPECT_EQ(label->Color(), clTeal);
    // The width and height stay at the 65 by 17 defaults.
    EXPECT_EQ(label->Width(), 65) << "nothing measures the text";
    EXPECT_EQ(label->Height(), 17);
    form.SetColor(clNavy);
    EXPECT_EQ(label->Color(), clNavy);
    label->SetColor(clYellow);
    // An explicit colour ends following the parent.
    EXPECT_FALSE(label->ParentColor());
}

TEST(Image, TransparentIsTheBitmapsFlagWhateverPictureIsAssigned) {
    TImage image(nullptr);
    EXPECT_EQ(image.Width(), 105);
    EXPECT_EQ(image.Height(), 105);
    image.SetTransparent(true);
    EXPECT_TRUE(image.Picture()->Bitmap()->Transparent());
    TPicture opaque;
    opaque.SetData(PngHeader(8, 4));
    image.SetPicture(&opaque);
    // The image's transparency is applied to the bitmap of any picture assigned, even one that was
    // opaque.
    EXPECT_TRUE(image.Picture()->Bitmap()->Transparent());
    EXPECT_EQ(image.Picture()->Width(), 8);
    image.SetTransparent(false);
    EXPECT_FALSE(image.Picture()->Bitmap()->Transparent());
    image.SetAutoSize(true);
    // AutoSize takes the picture's 8 by 4 size and follows later data, giving 3 by 5.
    EXPECT_EQ(image.Width(), 8);
    EXPECT_EQ(image.Height(), 4);
    image.Picture()->SetData(PngHeader(3, 5));
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 5);
    image.Picture()->SetData({1, 2, 3});
    EXPECT_TRUE(image.Picture()->Empty()) << "not PNG: empty";
    // The data is not PNG, so the picture empties and the size stays 3 by 5.
    EXPECT_EQ(image.Width(), 3) << "an empty picture leaves the size alone";
}

TEST(Picture, FiresOnChangeForEveryChangeOfItsBitmap) {
    TPicture p;
    int changes = 0;
    p.OnChange = TNotifyEvent([&](TObject* sender) { changes += sender == &p; });
    p.SetData(PngHeader(2, 2));
    p.Bitmap()->SetTransparent(true);
    TPicture other;
    p.Assign(other);
    // The three changes are SetData, the bitmap's SetTransparent, and Assign from an empty
    // picture. Each counts only when the sender is p itself.
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(p.Empty());
}

// ---- form files ----

TEST(PaintedFormFile, NestedPenBrushPictureAndGlyphSurviveARoundTrip) {
    RegisterStandardClasses();
    const auto png = PngHeader(32, 16);
    std::string text;
    {
        TForm form(nullptr);
        form.SetName("F");
        auto* shape = new TShape(&form);
        shape->SetName("Shape1");
        shape->SetParent(&form);
        shape->Pen()->SetColor(clBtnShadow);
        shape->Brush()->SetStyle(bsClear);
        shape->SetShape(stRoundSquare);
        auto* image = new TImage(&form);
        image->SetName("Image1");
        image->SetParent(&form);
        image->Picture()->SetData(png);
        image->SetTransparent(true);
        image->SetCenter(true);
        auto* button = new TSpeedButton(&form);
        button->SetName("Button1");
        button->SetParent(&form);
        button->SetGroupIndex(2);
        button->SetDown(true);
        button->Glyph()->LoadFromData(png);
        button->SetLayout(blGlyphTop);
        button->SetFlat(true);
        auto* label = new TLabel(&form);
        label->SetName("Label1");
        label->SetParent(&form);
        label->SetCaption("&Time left");
        label->SetWordWrap(true);
        auto* gauge = new TCGauge(&form);
        gauge->SetName("Gauge1");
        gauge->SetParent(&form);
        gauge->SetMaxValue(300);
        gauge->SetProgress(120);
        gauge->SetBorderStyle(bsNone);
        // The text is taken inside the block. The form and its children are destroyed at the
        // closing brace, before the read.
        text = WriteComponentText(&form);
    }
    EXPECT_NE(text.find("Pen.Color = clBtnShadow"), std::string::npos) << text;
    EXPECT_NE(text.find("Brush.Style = bsClear"), std::string::npos) << text;
    EXPECT_NE(text.find("Picture.Data = {"), std::string::npos) << text;
    EXPECT_NE(text.find("Glyph.Data = {"), std::string::npos) << text;
    EXPECT_EQ(text.find("Picture.Width"), std::string::npos) << "the picture size is not written";
    EXPECT_EQ(text.find("ParentColor"), std::string::npos) << "a label's ParentColor is True by default";

    TForm copy(nullptr);
    ReadComponentText(&copy, text);
    auto* shape = dynamic_cast<TShape*>(copy.FindComponent("Shape1"));
    auto* image = dynamic_cast<TImage*>(copy.FindComponent("Image1"));
    auto* button = dynamic_cast<TSpeedButton*>(copy.FindComponent("Button1"));
    auto* label = dynamic_cast<TLabel*>(copy.FindComponent("Label1"));
    auto* gauge = dynamic_cast<TCGauge*>(copy.FindComponent("Gauge1"));
    ASSERT_TRUE(shape && image && button && label && gauge);
    EXPECT_EQ(shape->Pen()->Color(), clBtnShadow);
    EXPECT_EQ(shape->Brush()->Style(), bsClear);
    EXPECT_EQ(shape->Shape(), stRoundSquare);
    EXPECT_EQ(image->Picture()->Data(), png);
    EXPECT_TRUE(image->Transparent());
    EXPECT_TRUE(image->Center());
    EXPECT_EQ(button->GroupIndex(), 2);
    EXPECT_TRUE(button->Down());
    // The 32 by 16 glyph strip reads back as two glyphs.
    EXPECT_EQ(button->NumGlyphs(), 2);
    EXPECT_EQ(button->Layout(), blGlyphTop);
    EXPECT_TRUE(button->Flat());
    EXPECT_EQ(label->Caption(), "&Time left");
    EXPECT_TRUE(label->WordWrap());
    EXPECT_TRUE(label->ParentColor());
    EXPECT_EQ(gauge->MaxValue(), 300);
    EXPECT_EQ(gauge->Progress(), 120);
    EXPECT_EQ(gauge->BorderStyle(), bsNone);
}

}  // namespace
