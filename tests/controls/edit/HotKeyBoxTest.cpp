// The flat hot-key box: the clipped border, OnResize counts, the single OnEnter/OnExit,
// stored defaults, and no event of the box while a short-cut is typed.
#include "tests/support/FlatBoxFixture.h"

#include "controls/edit/ZuHotKey.h"
#include "controls/edit/ZuvexFlatEdit.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"

namespace {

// Fixture over the flat box holding a TZuHotKey. The two helpers rely on the box keeping a panel
// as its child 0 and that panel keeping the platform THotKey as its own child 0.
class HotKeyBoxTest : public FlatBoxTest<TZuHotKey> {
protected:
    TPanel* InnerPanel() const { return dynamic_cast<TPanel*>(Box->Controls(0)); }
    THotKey* Inner() const { return dynamic_cast<THotKey*>(InnerPanel()->Controls(0)); }
};

// The inner panel spans 143 by 15 from 1,1, while the hot-key control spans 147 by 19 from -2,-2,
// overhanging the panel by 2 pixels on the left and top and 1 on the right and bottom. Its own
// native border therefore falls outside the panel and is clipped away. The pixel checks then find
// the box's shadow frame at 0,0 and window colour at points just inside that frame.
TEST_F(HotKeyBoxTest, StartsAsThePlatformsControlWithItsBorderClipped) {
    EXPECT_EQ(Box->GetHotKey(), scAlt | 'A');
    EXPECT_EQ(Box->GetInvalidKeys(), (THKInvalidKeys{hcNone, hcShift}));
    EXPECT_EQ(Box->GetModifiers(), THKModifiers{hkAlt});
    ShowForm();
    EXPECT_EQ(InnerPanel()->BoundsRect(), Rect(1, 1, 144, 16));
    EXPECT_EQ(Inner()->BoundsRect(), Rect(-2, -2, 145, 17));
    EXPECT_TRUE(Inner()->TabStop());
    EXPECT_FALSE(Box->TabStop());
    MouseTo(Inner());
    Pump();
    QWidget* w = WidgetOf(Box);
    EXPECT_EQ(PixelAt(w, 0, 0), RgbOf(clBtnShadow));
    for (auto [x, y] : {std::pair{1, 1}, {143, 15}, {140, 1}, {1, 14}})
        EXPECT_EQ(PixelAt(w, x, y), RgbOf(clWindow)) << x << "," << y;
    // VK_F1 + 4 is the F5 key, so the control must show "Ctrl+F5".
    Box->SetHotKey(scCtrl | (VK_F1 + 4));
    EXPECT_EQ(Box->GetHotKey(), scCtrl | (VK_F1 + 4));
    EXPECT_EQ(Inner()->DisplayText(), "Ctrl+F5");
}

// The handler adds 1 for the box and 100 for any other sender, so a count of 4 also proves that
// every call came from the box.
TEST_F(HotKeyBoxTest, OnResizeRunsThreeTimesPerResizeNotificationAndOncePerWrite) {
    int count = 0;
    Box->TControl::OnResize = TNotifyEvent([&](TObject* s) { count += s == Box ? 1 : 100; });
    // No window exists yet, so only the write's own call fires.
    Box->SetHeight(17);
    EXPECT_EQ(count, 1);
    ShowForm();
    count = 0;
    // Once shown, a height change costs three calls from the resize notification plus the write's
    // own one.
    Box->SetHeight(21);
    EXPECT_EQ(count, 4);
    count = 0;
    // SetBounds bypasses the published setters, so only the notification's three calls remain.
    Box->SetBounds(10, 40, 100, 21);
    EXPECT_EQ(count, 3);
    // The inner control spans -2,-2 to 100,21, which is 102 by 23.
    EXPECT_EQ(Inner()->BoundsRect(), Rect(-2, -2, 100, 21)) << "102 x 23";
}

// The expected log holds exactly one enter and one exit, even though the focus arrives at and
// leaves from the inner control. Each entry pairs the event with the frame colour it saw, and the
// frame stays shadow until the mouse leaves.
TEST_F(HotKeyBoxTest, OneEnterAndOneExitAndTheMouseLeavingTurnsTheFrameWhite) {
    ShowAndStartBefore();
    SendKey(WidgetOf(InnerOf(Before)), Qt::Key_Tab);
    EXPECT_TRUE(Inner()->Focused());
    MouseTo(Inner());
    MouseTo(Outside);
    SendKey(WidgetOf(Inner()), Qt::Key_Tab);
    EXPECT_TRUE(After->Focused());
    EXPECT_EQ(Events, (Log{"enter shadow", "mouse-enter shadow", "mouse-leave white", "exit white"}));
}

// The handlers are set through the base-class members, so they are the box's own events, not the
// inner control's.
TEST_F(HotKeyBoxTest, TypingAShortCutRaisesNoEventOfTheBox) {
    ShowAndStartBefore();
    Inner()->SetFocus();
    // This drops the entries made by the focus change above, so only the typing is judged.
    Events.clear();
    int raised = 0;
    Box->TWinControl::OnKeyDown = TKeyEvent([&](TObject*, Word&, TShiftState) { ++raised; });
    Box->TWinControl::OnKeyPress = TKeyPressEvent([&](TObject*, char&) { ++raised; });
    Box->TWinControl::OnKeyUp = TKeyEvent([&](TObject*, Word&, TShiftState) { ++raised; });
    Box->TControl::OnClick = TNotifyEvent([&](TObject*) { ++raised; });
    Box->TControl::OnResize = TNotifyEvent([&](TObject*) { ++raised; });
    const auto mods = Qt::ControlModifier | Qt::ShiftModifier;
    // Ctrl is pressed alone first, then K with Ctrl and Shift held. The control records the whole
    // short-cut while the box sees nothing.
    SendKey(WidgetOf(Inner()), Qt::Key_Control, {}, Qt::ControlModifier);
    SendKey(WidgetOf(Inner()), Qt::Key_K, "\x0b", mods);
    EXPECT_EQ(Box->GetHotKey(), scCtrl | scShift | 'K');
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(Events.empty());
}

// Register lets the reader build a TZuHotKey from its class name when the text is read back.
TEST_F(HotKeyBoxTest, TheStoredDefaultsAreZeroAndTheEmptySet) {
    Zuhotkey::Register();
    // This leaves the box alone on the form, so the written text holds only its properties.
    delete Before;
    delete After;
    delete Outside;
    Box->SetName("HotBox");
    std::string text = WriteComponentText(Form);
    // 32833 is what the writer prints for the initial scAlt | 'A'. Because it differs from the
    // stored default of zero, it is written.
    EXPECT_NE(text.find("HotKey = 32833"), std::string::npos) << text;
    EXPECT_NE(text.find("InvalidKeys = [hcNone, hcShift]"), std::string::npos) << text;
    EXPECT_NE(text.find("Modifiers = [hkAlt]"), std::string::npos) << text;
    // Zero and the two empty sets equal the stored defaults, so the writer must now leave all
    // three properties out.
    Box->SetHotKey(0);
    Box->SetInvalidKeys({});
    Box->SetModifiers({});
    text = WriteComponentText(Form);
    EXPECT_EQ(text.find("HotKey ="), std::string::npos) << text;
    EXPECT_EQ(text.find("InvalidKeys"), std::string::npos) << text;
    EXPECT_EQ(text.find("Modifiers"), std::string::npos) << text;
    // A file that leaves them out keeps the control's own initial values.
    delete Box;
    // The pointer is cleared after deleting, so the fixture does not reach the freed box later.
    Box = nullptr;
    ReadComponentText(Form, text);
    // The component is found by the name set before writing.
    auto* copy = dynamic_cast<TZuHotKey*>(Form->FindComponent("HotBox"));
    ASSERT_NE(copy, nullptr);
    // The text has no HotKey line, so the fresh box keeps its constructor's scAlt | 'A' rather
    // than the stored default of zero.
    EXPECT_EQ(copy->GetHotKey(), scAlt | 'A');
}

}  // namespace
