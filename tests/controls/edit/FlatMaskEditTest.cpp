// The flat masked edit: the clipped border, OnResize counts, the doubled OnEnter/OnExit
// and the frame colour, a refused exit, stored defaults, forwarded operations.
#include "tests/support/FlatBoxFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <cstring>

#include "controls/edit/ZuFlatMaskEdit.h"
#include "controls/edit/ZuvexFlatEdit.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/rtl/DateUtils.h"
#include "platform/core/stdctrls/StandardClasses.h"

namespace {

class FlatMaskEditTest : public FlatBoxTest<TZuFlatMaskEdit> {
protected:
    void SetUp() override {
        FlatBoxTest::SetUp();
        // Both lambdas capture this, so TearDown resets the handlers before the fixture is
        // destroyed.
        Application->OnException = [this](const std::exception& e) { Errors.push_back(e.what()); };
        Application->OnBeep = [this] { ++Beeps; };
    }
    void TearDown() override {
        Application->OnException = nullptr;
        Application->OnBeep = nullptr;
        FormTest::TearDown();
    }
    TPanel* InnerPanel() const { return dynamic_cast<TPanel*>(Box->Controls(0)); }
    // The masked edit sits inside a panel inside the box; this assumes InnerPanel found the panel.
    TMaskEdit* Inner() const { return dynamic_cast<TMaskEdit*>(InnerPanel()->Controls(0)); }

    Log Errors;
    int Beeps = 0;
};

TEST_F(FlatMaskEditTest, TheInnerPanelClipsTheMaskedEditsSunkenBorder) {
    ShowForm();
    ASSERT_NE(Inner(), nullptr);
    EXPECT_EQ(InnerPanel()->BoundsRect(), Rect(1, 1, 144, 16));
    // The panel is 143 x 15, and the edit reaches two pixels past it on every side (143+4, 15+4),
    // so the panel clips its sunken edge.
    EXPECT_EQ(Inner()->BoundsRect(), Rect(-2, -2, 145, 17)) << "147 x 19 at (-2, -2)";
    EXPECT_EQ(Inner()->BorderStyle(), bsSingle) << "the edit keeps its border";
    EXPECT_TRUE(Inner()->Ctl3D());
    Box->SetWidth(100);
    Box->SetHeight(21);
    // At 100 x 21 the panel is 98 x 19, so the edit runs from -2 to 100 across and from -2 to 21
    // down.
    EXPECT_EQ(Inner()->BoundsRect(), Rect(-2, -2, 100, 21)) << "102 x 23";
    Box->SetBounds(10, 40, 145, 17);
    // Only the text area shows inside the one-pixel frame: with the frame dark under
    // the mouse, every pixel just inside it is the text area's, none the sunken edge's.
    MouseTo(Inner());
    Pump();
    QWidget* w = WidgetOf(Box);
    // Frame pixels: corners and edge midpoints of the one-pixel border.
    for (auto [x, y] : {std::pair{0, 0}, {144, 16}, {72, 0}, {0, 8}})
        EXPECT_EQ(PixelAt(w, x, y), RgbOf(clBtnShadow)) << x << "," << y;
    // Pixels just inside the frame, all of them text background.
    for (auto [x, y] : {std::pair{1, 1}, {143, 15}, {72, 1}, {1, 8}, {143, 8}, {72, 15}})
        EXPECT_EQ(PixelAt(w, x, y), RgbOf(clWindow)) << x << "," << y;
}

TEST_F(FlatMaskEditTest, OnResizeRunsThreeTimesPerResizeNotificationAndOncePerWrite) {
    int count = 0;
    Box->TControl::OnResize = TNotifyEvent([&](TObject* s) { count += s == Box ? 1 : 100; });
    Box->SetWidth(145);
    EXPECT_EQ(count, 1) << "an unchanged write";
    ShowForm();
    count = 0;
    Box->SetWidth(100);
    // One call more than the flat edit gives for the same write, because the inner panel adds one.
    EXPECT_EQ(count, 4) << "the window's resize notification, then the write's own";
    count = 0;
    Box->SetBounds(10, 40, 120, 20);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Inner()->BoundsRect(), Rect(-2, -2, 120, 20));
}

TEST_F(FlatMaskEditTest, FocusInAndOutRaisesOnEnterAndOnExitTwiceAfterTheColourChange) {
    ShowAndStartBefore();
    SendKey(WidgetOf(InnerOf(Before)), Qt::Key_Tab);
    EXPECT_TRUE(Inner()->Focused());
    SendKey(WidgetOf(Inner()), Qt::Key_Tab);
    EXPECT_TRUE(After->Focused());
    EXPECT_EQ(Events, (Log{"enter shadow", "enter shadow", "exit white", "exit white"}));
}

// Unlike the flat edit, the frame goes white when the mouse leaves even while the focus stays
// inside.
TEST_F(FlatMaskEditTest, TheMouseLeavingTurnsTheFrameWhiteEvenWithTheFocusInside) {
    ShowAndStartBefore();
    Inner()->SetFocus();
    Events.clear();
    MouseTo(Inner());
    MouseTo(Outside);
    EXPECT_EQ(Events, (Log{"mouse-enter shadow", "mouse-leave white"}));
    EXPECT_TRUE(Inner()->Focused());
}

TEST_F(FlatMaskEditTest, LeavingWithTextThatFailsTheMaskKeepsTheFocusAndTheFrame) {
    Box->SetEditMask("00:00;1;_");
    ShowAndStartBefore();
    Inner()->SetFocus();
    Inner()->SetSelStart(0);
    // One digit leaves other required places of the mask empty, so the Tab below fails validation.
    Type(WidgetOf(Inner()), "1");
    Events.clear();
    SendKey(WidgetOf(Inner()), Qt::Key_Tab);
    Pump();
    ASSERT_EQ(Errors.size(), 1u);
    // The refused exit reaches Application->OnException exactly once, with one beep, and the focus
    // stays in the edit.
    EXPECT_EQ(Errors[0], EMaskEditError().what());
    EXPECT_EQ(Beeps, 1);
    EXPECT_TRUE(Inner()->Focused());
    EXPECT_TRUE(WidgetOf(Inner())->hasFocus());
    EXPECT_EQ(Box->TControl::Color(), clBtnShadow) << "the frame keeps its colour";
    // Taking the focus back (a click into the text) enters nothing either.
    Click(WidgetOf(Inner()));
    Pump();
    EXPECT_TRUE(Events.empty()) << Events.front();
    // The text is unchanged, so validating from code still throws.
    EXPECT_THROW(Box->ValidateEdit(), EMaskEditError);
}

TEST_F(FlatMaskEditTest, KeyEventsComeFromCodeWithTheBoxAsSenderAndCanChangeTheKey) {
    Box->SetEditMask(">LLL;0;_");
    ShowAndStartBefore();
    Inner()->SetFocus();
    Inner()->SetSelStart(0);
    Log keys;
    Box->TWinControl::OnKeyPress = TKeyPressEvent([&](TObject* s, char& k) {
        keys.push_back(std::string(1, k) + (s == Box ? "" : "?"));
        // The handler's replacement reaches the mask, which uppercases it: typing "abc" gives
        // "AXC".
        if (k == 'b') k = 'x';
    });
    Type(WidgetOf(Inner()), "abc");
    EXPECT_EQ(keys, (Log{"a", "b", "c"}));
    EXPECT_EQ(Box->GetText(), "AXC");
    // The key events are TWinControl members, not published properties, so form text cannot assign
    // them.
    for (const char* name : {"OnKeyDown", "OnKeyPress", "OnKeyUp"})
        EXPECT_EQ(TZuFlatMaskEdit::StaticClass().FindProperty(name), nullptr) << name << " is not published";
    EXPECT_NE(TZuFlatMaskEdit::StaticClass().FindProperty("OnChange"), nullptr);
    EXPECT_EQ(TPanel::StaticClass().FindProperty("OnKeyDown"), nullptr) << "nor does the panel";
}

TEST_F(FlatMaskEditTest, AutoSelectIsWrittenOnlyWhenFalse) {
    Zuflatmaskedit::Register();
    // The box alone on the form.
    delete Before;
    delete After;
    delete Outside;
    Box->SetName("MaskBox");
    Box->SetEditMask("!99/99/0000;1; ");
    std::string text = WriteComponentText(Form);
    // AutoSelect is true by default and is therefore not written.
    EXPECT_EQ(text.find("AutoSelect"), std::string::npos) << text;
    EXPECT_NE(text.find("EditMask = '!99/99/0000;1; '"), std::string::npos) << text;
    Box->SetAutoSelect(false);
    text = WriteComponentText(Form);
    EXPECT_NE(text.find("AutoSelect = False"), std::string::npos) << text;
    delete Box;
    // Nulled so the fixture does not touch the deleted box; reading the text creates MaskBox
    // again.
    Box = nullptr;
    ReadComponentText(Form, text);
    auto* copy = dynamic_cast<TZuFlatMaskEdit*>(Form->FindComponent("MaskBox"));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetAutoSelect());
    EXPECT_EQ(copy->GetEditMask(), "!99/99/0000;1; ");
    ReadComponentText(Form, R"(object Form1: TForm
  object MaskBox2: TZuFlatMaskEdit
  end
end)");
    auto* fresh = dynamic_cast<TZuFlatMaskEdit*>(Form->FindComponent("MaskBox2"));
    ASSERT_NE(fresh, nullptr);
    // A box read with no properties at all still gets AutoSelect true.
    EXPECT_TRUE(fresh->GetAutoSelect());
}

TEST_F(FlatMaskEditTest, RunTimeOperationsForwardToTheInnerMaskedEdit) {
    const char saved = DateSeparator;
    // The '/' literals of the mask show as the current separator; the saved value is restored at
    // the end.
    DateSeparator = '.';
    Box->SetEditMask("!99/99/0000;1; ");
    ShowForm();
    Box->SetText("5.3.2000");
    // The mask pads each day and month field to two places with blanks: ten characters.
    EXPECT_EQ(Box->GetEditText(), " 5. 3.2000");
    EXPECT_EQ(Box->GetTextLen(), 10);
    Box->SetSelStart(6);
    Box->SetSelLength(4);
    EXPECT_EQ(Box->GetSelText(), "2000");
    char buf[4];
    std::memset(buf, 'X', sizeof buf);
    // A buffer size of 3 takes two characters plus the terminator, returning 2; size 1 leaves room
    // only for the terminator.
    EXPECT_EQ(Box->GetSelTextBuf(buf, 3), 2);
    EXPECT_STREQ(buf, "20");
    EXPECT_EQ(Box->GetSelTextBuf(buf, 1), 0);
    EXPECT_STREQ(buf, "");
    Box->CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "2000");
    Box->CutToClipboard();
    // Cutting leaves blanks in the four year places but keeps the literals.
    EXPECT_EQ(Box->GetEditText(), " 5. 3.    ");
    EXPECT_TRUE(Box->GetModified());
    EXPECT_THROW(Box->ValidateEdit(), EMaskEditError);
    QGuiApplication::clipboard()->setText("1999");
    Box->SetSelStart(6);
    Box->PasteFromClipboard();
    // Pasting at position 6 fills the emptied year places.
    EXPECT_EQ(Box->GetText(), " 5. 3.1999");
    Box->SelectAll();
    Box->SetSelTextBuf("12.10.2001");
    EXPECT_EQ(Box->GetEditText(), "12.10.2001");
    Box->Clear();
    // Clear leaves only the literal separators.
    EXPECT_EQ(Box->GetEditText(), "  .  .    ");
    Box->SetModified(false);
    EXPECT_FALSE(Box->GetModified());
    DateSeparator = saved;
}

}  // namespace
