#include <gtest/gtest.h>

#include "platform/core/kernel/CustomForm.h"
#include "platform/core/kernel/GraphicControl.h"
#include "platform/core/stdctrls/Panel.h"

namespace {

// Counts Resize calls and notes the width seen while the call runs.
class Sized : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int resizes = 0;
    int widthDuringResize = -1;

protected:
    void Resize() override {
        ++resizes;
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
    c->resizes = 0;
    c->SetWidth(10);
    c->SetHeight(10);
    EXPECT_EQ(c->resizes, 0);
    c->SetWidth(30);
    EXPECT_EQ(c->resizes, 1);
    EXPECT_EQ(c->widthDuringResize, 30);
    c->SetLeft(5);  // a move is not a resize
    EXPECT_EQ(c->resizes, 1);
}

TEST(Layout, NegativeSizesAreKeptAsWritten) {
    TComponent owner(nullptr);
    auto* c = new Sized(&owner);
    c->SetWidth(-3);
    EXPECT_EQ(c->Width(), -3);
}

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
