/*
 * Checks how controls place themselves. A width or height write calls Resize at once, and only on
 * a change. Aligned children stack top, bottom, left and right, and the client child takes what
 * remains, inside any border and bevels. A form's border lies outside its client size, and
 * ClientToScreen adds the left and top of each parent in turn. Sums past the int range stop at
 * INT_MAX or INT_MIN. Sized counts Resize calls and records the width seen during each one, which
 * the first test uses.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/core/kernel/CustomForm.h"
#include "platform/core/kernel/GraphicControl.h"
#include "platform/core/stdctrls/Panel.h"

namespace {

// Counts Resize calls and notes the width seen while the call runs.
class Sized : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int resizes = 0;
    // -1 until the first Resize.
    int widthDuringResize = -1;

protected:
    void Resize() override {
        ++resizes;
        // Read inside the call, so the check shows the new width is already stored when Resize
        // runs.
        widthDuringResize = Width();
        TGraphicControl::Resize();
    }
};

TRect Bounds(const TControl* c) { return c->BoundsRect(); }

}  // namespace

TEST(Layout, ASizeWriteResizesOnlyWhenTheValueChangesAndBeforeItReturns) {
    TComponent owner(nullptr);
    auto* c = new Sized(&owner);
    c->SetBounds(0, 0, 10, 10);
    // SetBounds may already have resized it, so the count starts from zero here.
    c->resizes = 0;
    // The same 10 as before: neither write may resize.
    c->SetWidth(10);
    c->SetHeight(10);
    EXPECT_EQ(c->resizes, 0);
    c->SetWidth(30);
    EXPECT_EQ(c->resizes, 1);
    EXPECT_EQ(c->widthDuringResize, 30);
    c->SetLeft(5);  // a move is not a resize
    EXPECT_EQ(c->resizes, 1);
}

// Nothing clamps a size at zero.
TEST(Layout, NegativeSizesAreKeptAsWritten) {
    TComponent owner(nullptr);
    auto* c = new Sized(&owner);
    c->SetWidth(-3);
    EXPECT_EQ(c->Width(), -3);
}

// In the 200x100 panel, top1 (height 20) takes 0..20 and top2 takes 20..30. bottom (height 15)
// takes 85..100. left (width 30) and right (width 40) fill 30..85, and the client gets 30..160 by
// 30..85.
TEST(Layout, AlignmentTakesTopBottomLeftRightThenClient) {
    TPanel panel(nullptr);
    panel.SetBevelOuter(bvNone);
    panel.SetBounds(0, 0, 200, 100);
    auto add = [&](TAlign a, int l, int t, int w, int h) {
        auto* c = new Sized(&panel);
        c->SetBounds(l, t, w, h);
        c->SetParent(&panel);
        c->SetAlign(a);
        return c;
    };
    // While alignment is off, the order in which children are added does not matter: top2 is added
    // first but ends below top1 because its Top is 50, against top1's 5.
    panel.DisableAlign();  // as while a form file is read: all in place, then aligned
    TControl* client = add(alClient, 0, 0, 1, 1);
    TControl* top2 = add(alTop, 0, 50, 10, 10);  // below top1 by its position
    TControl* top1 = add(alTop, 0, 5, 10, 20);
    TControl* bottom = add(alBottom, 0, 0, 10, 15);
    TControl* left = add(alLeft, 0, 0, 30, 10);
    TControl* right = add(alRight, 0, 0, 40, 10);
    panel.EnableAlign();
    EXPECT_EQ(Bounds(top1), Rect(0, 0, 200, 20));
    EXPECT_EQ(Bounds(top2), Rect(0, 20, 200, 30));
    EXPECT_EQ(Bounds(bottom), Rect(0, 85, 200, 100));
    EXPECT_EQ(Bounds(left), Rect(0, 30, 30, 85));
    EXPECT_EQ(Bounds(right), Rect(160, 30, 200, 85));
    EXPECT_EQ(Bounds(client), Rect(30, 30, 160, 85));
    // A resize of the parent realigns.
    panel.SetWidth(300);
    EXPECT_EQ(Bounds(client), Rect(30, 30, 260, 85));
}

// The inset is the border plus the bevel width once for each bevel that is not bvNone: 5+1=6, 1,
// 3+2+2=7, and 0.
TEST(Layout, APanelAlignsInsideItsBorderAndBevels) {
    struct Case {
        TBevelCut outer, inner;
        int bevelWidth, borderWidth, inset;
    };
    for (const Case& k : {Case{bvRaised, bvNone, 1, 5, 6}, Case{bvNone, bvNone, 1, 1, 1},
                          Case{bvLowered, bvRaised, 2, 3, 7}, Case{bvNone, bvNone, 1, 0, 0}}) {
        TPanel panel(nullptr);
        panel.SetBounds(0, 0, 215, 190);
        panel.SetBevelOuter(k.outer);
        panel.SetBevelInner(k.inner);
        panel.SetBevelWidth(k.bevelWidth);
        panel.SetBorderWidth(k.borderWidth);
        auto* child = new TPanel(&panel);
        child->SetParent(&panel);
        child->SetAlign(alClient);
        EXPECT_EQ(Bounds(child), Rect(k.inset, k.inset, 215 - k.inset, 190 - k.inset)) << k.inset;
    }
}

// 196 plus a 1-pixel border on each side gives 198, and 234 gives 236; the client child still
// starts at 0,0 in client coordinates.
TEST(Layout, AFormsBorderLiesOutsideItsClientArea) {
    TCustomForm form(nullptr);
    form.SetBorderWidth(1);
    form.SetClientWidth(196);
    form.SetClientHeight(234);
    EXPECT_EQ(form.Width(), 198);
    EXPECT_EQ(form.Height(), 236);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetAlign(alClient);
    EXPECT_EQ(Bounds(panel), Rect(0, 0, 196, 234));
}

// inner is owned by the form but parented to outer, and the offsets follow the parent chain:
// 100+2+10+3+1 across and 50+2+20+4+1 down.
TEST(Layout, ClientToScreenAddsEveryParentsOffset) {
    TCustomForm form(nullptr);
    form.SetBounds(100, 50, 300, 200);
    form.SetBorderWidth(2);
    auto* outer = new TPanel(&form);
    outer->SetParent(&form);
    outer->SetBounds(10, 20, 100, 100);
    auto* inner = new TPanel(&form);
    inner->SetParent(outer);
    inner->SetBounds(3, 4, 50, 50);
    EXPECT_EQ(inner->ClientToScreen({1, 1}), Point(100 + 2 + 10 + 3 + 1, 50 + 2 + 20 + 4 + 1));
    EXPECT_EQ(inner->ScreenToClient(inner->ClientToScreen({7, 9})), Point(7, 9));
}

// Positions and sizes come from form files and may be any int; sums of them stop at the
// edge of the int range instead of wrapping round to the other side of the window.
TEST(Layout, HugePositionsAndSizesSaturateThroughBoundsAlignmentAndFormSizing) {
    TPanel far(nullptr);
    far.SetBevelOuter(bvNone);
    // The right edge, INT_MAX-10 plus INT_MAX, stops at INT_MAX.
    far.SetBounds(INT_MAX - 10, 0, INT_MAX, 100);
    EXPECT_EQ(Bounds(&far), Rect(INT_MAX - 10, 0, INT_MAX, 100));
    // INT_MAX-10 plus 20 would overflow, so it stops at INT_MAX.
    EXPECT_EQ(far.ClientToScreen({20, 0}), Point(INT_MAX, 0));

    TPanel negativeBorder(nullptr);
    negativeBorder.SetBevelOuter(bvNone);
    negativeBorder.SetBounds(0, 0, 100, 100);
    negativeBorder.SetBorderWidth(INT_MIN);
    auto* filling = new TPanel(&negativeBorder);
    filling->SetParent(&negativeBorder);
    filling->SetAlign(alClient);
    // The child's width, -1 minus INT_MIN, is INT_MAX.
    EXPECT_EQ(Bounds(filling), Rect(INT_MIN, INT_MIN, -1, -1)) << "as wide as an int can say";

    TPanel stacked(nullptr);
    stacked.SetBevelOuter(bvNone);
    stacked.SetBounds(0, 0, 100, 100);
    stacked.DisableAlign();
    auto stack = [&](TAlign align, int top, int height) {
        auto* c = new Sized(&stacked);
        c->SetBounds(0, top, 10, height);
        c->SetParent(&stacked);
        c->SetAlign(align);
        return c;
    };
    TControl* top1 = stack(alTop, 0, INT_MAX);
    TControl* top2 = stack(alTop, 1, INT_MAX);
    TControl* bottom1 = stack(alBottom, 2, INT_MAX - 10);
    // bottom2 sits on the bottom edge: 100-(INT_MAX-10) = 110-INT_MAX. bottom1 would go one more
    // INT_MAX-10 above that, below INT_MIN, so it stops at INT_MIN.
    TControl* bottom2 = stack(alBottom, 3, INT_MAX - 10);  // lower down: aligned first
    stacked.EnableAlign();
    EXPECT_EQ(top1->Top(), 0);
    EXPECT_EQ(top2->Top(), INT_MAX) << "below the first, at the edge";
    EXPECT_EQ(bottom2->Top(), 110 - INT_MAX);
    EXPECT_EQ(bottom1->Top(), INT_MIN) << "above the other, at the edge";

    TCustomForm form(nullptr);
    form.SetBorderWidth(INT_MAX);
    form.SetClientWidth(100);
    // 100 plus the border on both sides stops at INT_MAX. The width less the border on each side,
    // -INT_MAX, still fits in an int.
    EXPECT_EQ(form.Width(), INT_MAX);
    EXPECT_EQ(form.ClientWidth(), -INT_MAX);
}
