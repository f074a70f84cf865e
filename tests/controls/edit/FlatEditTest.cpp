// The flat edit: inner edit layout and forwarding, the doubled OnEnter/OnExit, the frame
// colour under mouse and focus, key and mouse events, OnResize counts, form files.
#include "tests/support/FlatBoxFixture.h"

#include "controls/edit/ZuvexFlatEdit.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/FormWriter.h"

namespace {

class FlatEditTest : public FlatBoxTest<TZuvexFlatEdit> {
protected:
    // The inner edit is the box's first child; the cast gives null if that child is not a TEdit.
    TEdit* Inner(TZuvexFlatEdit* e) const { return dynamic_cast<TEdit*>(e->Controls(0)); }
};

TEST_F(FlatEditTest, ABorderlessEditFillsTheFrame) {
    ShowForm();
    TEdit* inner = Inner(Box);
    ASSERT_NE(inner, nullptr);
    // 145 x 17 with the inner edit at (1,1)-(144,16) leaves a one-pixel frame on every side: 143 x
    // 15 of text area.
    EXPECT_EQ(Box->Width(), 145);
    EXPECT_EQ(Box->Height(), 17);
    // The qualified call reads the panel's frame colour, while GetColor reads the inner edit's
    // background.
    EXPECT_EQ(Box->TControl::Color(), clWhite);
    EXPECT_EQ(inner->BoundsRect(), Rect(1, 1, 144, 16));
    EXPECT_EQ(inner->BorderStyle(), bsNone);
    EXPECT_FALSE(inner->Ctl3D());
    EXPECT_EQ(Box->GetText(), "");
    EXPECT_EQ(Box->GetColor(), clWindow);
    EXPECT_TRUE(Box->GetTabStop());
    EXPECT_TRUE(Box->GetAutoSelect());
    EXPECT_TRUE(Box->GetHideSelection());
    Box->SetWidth(16);
    // At width 16 the inner edit's right edge is 15, still one pixel in from the frame.
    EXPECT_EQ(inner->BoundsRect(), Rect(1, 1, 15, 16)) << "the main window's hour boxes";
}

TEST_F(FlatEditTest, TextAndOtherPropertiesLiveInTheInnerEdit) {
    ShowForm();
    int changes = 0;
    // A wrong sender adds 100 instead of 1, so it shows up as a count far off the expected value.
    Box->OnChange = TNotifyEvent([&](TObject* s) { changes += s == Box ? 1 : 100; });
    Box->SetText("12");
    EXPECT_EQ(Inner(Box)->Text(), "12");
    // A write from code raises OnChange once, with the box rather than the inner edit as sender.
    EXPECT_EQ(changes, 1);
    Box->SetMaxLength(2);
    Box->SetReadOnly(true);
    Box->SetPasswordChar('*');
    Box->SetHint("hours");
    Box->SetCursor(crIBeam);
    EXPECT_EQ(Inner(Box)->MaxLength(), 2);
    EXPECT_TRUE(Inner(Box)->ReadOnly());
    EXPECT_EQ(Inner(Box)->PasswordChar(), '*');
    EXPECT_EQ(Inner(Box)->Hint(), "hours");
    // SetHint goes to the inner edit only.
    EXPECT_EQ(Box->Hint(), "") << "the panel's own hint is untouched";
    EXPECT_EQ(Inner(Box)->Cursor(), crIBeam);

    Box->SetColor(clYellow);
    EXPECT_EQ(Inner(Box)->Color(), clYellow);
    // SetColor changes only the inner edit's background.
    EXPECT_EQ(Box->TControl::Color(), clWhite) << "the frame follows hot tracking alone";
}

TEST_F(FlatEditTest, TypingChangesTheTextAndAKeyPressHandlerCanSwallowACharacter) {
    ShowAndStartBefore();
    int changes = 0;
    Log keys;
    Box->OnChange = TNotifyEvent([&](TObject* s) { changes += s == Box ? 1 : 100; });
    // A "?" is appended whenever the sender is not the box.
    Box->OnKeyDown = TKeyEvent(
        [&](TObject* s, Word& k, TShiftState) { keys.push_back("down " + std::to_string(k) + (s == Box ? "" : "?")); });
    Box->OnKeyUp = TKeyEvent(
        [&](TObject* s, Word& k, TShiftState) { keys.push_back("up " + std::to_string(k) + (s == Box ? "" : "?")); });
    Box->OnKeyPress = TKeyPressEvent([&](TObject* s, char& k) {
        keys.push_back(std::string("press ") + k + (s == Box ? "" : "?"));
        if (k < '0' || k > '9') k = 0;  // digits only, as the hour fields want
    });
    Inner(Box)->SetFocus();
    Pump();
    QWidget* w = WidgetOf(Inner(Box));
    SendKey(w, Qt::Key_4, "4");
    SendKey(w, Qt::Key_A, "a");
    SendKey(w, Qt::Key_2, "2");
    EXPECT_EQ(Box->GetText(), "42");
    EXPECT_EQ(changes, 2);
    // Key codes 52, 65 and 50 are Qt's values for 4, A and 2; the swallowed "a" still logs down,
    // press and up, but adds no text and so no second change (two changes for "42").
    EXPECT_EQ(keys, (Log{"down 52", "press 4", "up 52", "down 65", "press a", "up 65", "down 50", "press 2", "up 50"}));
}

TEST_F(FlatEditTest, FocusFromOutsideRaisesOnEnterTwiceAndLeavingOnExitTwice) {
    ShowAndStartBefore();
    Inner(Box)->SetFocus();
    // Both OnEnter calls already see the dark frame.
    EXPECT_EQ(Events, (Log{"enter shadow", "enter shadow"}));
    Events.clear();
    MouseTo(Inner(Box));
    Inner(After)->SetFocus();  // the mouse still over the box
    // Losing the focus turns the frame white even though the mouse is still over the box.
    EXPECT_EQ(Events, (Log{"mouse-enter shadow", "exit white", "exit white"}));
    EXPECT_EQ(Box->TControl::Color(), clWhite);
}

TEST_F(FlatEditTest, TabbingInAndOutGoesThroughTheSamePath) {
    ShowAndStartBefore();
    SendKey(WidgetOf(Inner(Before)), Qt::Key_Tab);
    EXPECT_TRUE(Box->Focused());
    SendKey(WidgetOf(Inner(Box)), Qt::Key_Tab);
    EXPECT_TRUE(After->Focused());
    // Tabbing in and out logs the same four entries as setting the focus from code.
    EXPECT_EQ(Events, (Log{"enter shadow", "enter shadow", "exit white", "exit white"}));
}

TEST_F(FlatEditTest, HotTrackingOffKeepsTheFrameButEveryEventStillComes) {
    ShowAndStartBefore();
    Box->SetHotTrack(false);
    Inner(Box)->SetFocus();
    MouseTo(Inner(Box));
    MouseTo(Outside);
    Inner(After)->SetFocus();
    // With hot tracking off every event still fires, but the frame stays shadow through the mouse
    // leaving and the exit.
    EXPECT_EQ(Events, (Log{"enter shadow", "enter shadow", "mouse-enter shadow", "mouse-leave shadow", "exit shadow",
                           "exit shadow"}));
}

TEST_F(FlatEditTest, TheFrameStaysDarkWhileTheBoxHasTheFocusAndTheMouseLeaves) {
    ShowAndStartBefore();
    struct Case {
        const char* name;
        bool focused;
        std::vector<TControl*> path;
        Log expected;
    };
    // Each case sets the focus, then moves the mouse along the path and compares the events logged
    // on the way.
    const Case cases[] = {
        {"without the focus: white", false, {Inner(Box), Outside}, {"mouse-enter shadow", "mouse-leave white"}},
        {"with the focus: stays", true, {Inner(Box), Outside}, {"mouse-enter shadow", "mouse-leave shadow"}},
        {"frame to text and back: a leave, then an enter",
         false,
         {Box, Inner(Box), Box},
         {"mouse-enter shadow", "mouse-leave white", "mouse-enter shadow", "mouse-leave white", "mouse-enter shadow"}},
    };
    for (const Case& c : cases) {
        // Each case starts with the mouse over nothing; the focus is set before Events is cleared,
        // so enter and exit entries caused by setting the focus are not compared.
        MouseTo(nullptr);
        static_cast<TWinControl*>(c.focused ? Inner(Box) : Inner(Before))->SetFocus();
        Events.clear();
        // In the third case, moving from the frame onto the text area counts as leaving the box
        // and entering it again.
        for (TControl* where : c.path) MouseTo(where);
        EXPECT_EQ(Events, c.expected) << c.name;
    }
}

TEST_F(FlatEditTest, MouseEventsFromTheTextAreaAreInTheInnerEditsCoordinates) {
    ShowForm();
    Log got;
    Box->OnMouseDown = TMouseEvent([&](TObject* s, TMouseButton, TShiftState, int x, int y) {
        got.push_back(std::to_string(x) + "," + std::to_string(y) + (s == Box ? "" : " (wrong sender)"));
    });
    int clicks = 0;
    Box->OnClick = TNotifyEvent([&](TObject* s) { clicks += s == Box ? 1 : 100; });
    // The same screen point, once on the text and once as the frame would report it.
    SendMouse(Inner(Box), QEvent::MouseButtonPress, 9, 4);
    SendMouse(Inner(Box), QEvent::MouseButtonRelease, 9, 4);
    SendMouse(Box, QEvent::MouseButtonPress, 10, 5);
    SendMouse(Box, QEvent::MouseButtonRelease, 10, 5);
    // The inner edit sits at (1,1), so (9,4) on the text and (10,5) on the frame are one screen
    // point; each reaches OnMouseDown with its own sender's coordinates, untranslated.
    EXPECT_EQ(got, (Log{"9,4", "10,5"}));
    // A press and release on either the text area or the frame gives one OnClick with the box as
    // sender.
    EXPECT_EQ(clicks, 2);
}

TEST_F(FlatEditTest, OnResizeRunsOncePerWriteAndTwicePerResizeNotification) {
    int count = 0;
    Box->OnResize = TNotifyEvent([&](TObject* s) { count += s == Box ? 1 : 100; });
    Box->SetWidth(145);
    // Even a write of the current width raises OnResize, before the form is shown.
    EXPECT_EQ(count, 1) << "an unchanged write";
    ShowForm();
    count = 0;
    Box->SetWidth(100);
    EXPECT_EQ(count, 3) << "the window's resize notification, then the write's own";
    count = 0;
    Box->SetBounds(10, 40, 120, 20);
    // SetBounds gives one call fewer than SetWidth did.
    EXPECT_EQ(count, 2);
    // A 120 x 20 box puts the inner edit at (1,1)-(119,19).
    EXPECT_EQ(Inner(Box)->BoundsRect(), Rect(1, 1, 119, 19));
}

TEST_F(FlatEditTest, TabOrderIsTheInnerEditsPlaceAndEnabledThePanels) {
    EXPECT_EQ(Box->GetTabOrder(), 0);
    Box->SetTabOrder(3);
    // The tab order read and written here is the inner edit's within the box; writing 3 still
    // reads 0, while the box keeps place 1 on the form.
    EXPECT_EQ(Box->GetTabOrder(), 0);
    EXPECT_EQ(Box->TWinControl::TabOrder(), 1) << "its place on the form is untouched";
    // Disabling acts on the panel; the inner edit's own Enabled stays true.
    Box->SetEnabled(false);
    EXPECT_TRUE(Inner(Box)->Enabled());
    EXPECT_FALSE(Box->Enabled());
}

// A window with a flat edit whose form file assigns the published events.
class TEditForm : public TForm {
public:
    explicit TEditForm(TComponent* owner) : TForm(owner) {}
    DECLARE_CLASS_INFO
    TZuvexFlatEdit* Edit1 = nullptr;
    TZuvexFlatEdit* Edit2 = nullptr;
    Log Calls;
    // Each handler logs the colour of the sender's frame at the moment it runs.
    void Edit1Enter(TObject* s) { Calls.push_back("Edit1Enter " + Col(static_cast<TControl*>(s)->Color())); }
    void Edit1Exit(TObject* s) { Calls.push_back("Edit1Exit " + Col(static_cast<TControl*>(s)->Color())); }
    void Edit1Change(TObject* s) { Calls.push_back(s == Edit1 ? "Edit1Change" : "Edit1Change?"); }
};

const TClassInfo& TEditForm::StaticClass() {
    // Built once on first call; the named fields and methods let the form reader link "Edit1" and
    // "OnEnter = Edit1Enter" in form text to these members.
    static const TClassInfo info = MakeClassInfo<TEditForm>("TEditForm", TForm::StaticClass(),
                                                            [](TClassBuilder<TEditForm>& c) {
                                                                c.Field("Edit1", &TEditForm::Edit1)
                                                                    .Field("Edit2", &TEditForm::Edit2)
                                                                    .Method("Edit1Enter", &TEditForm::Edit1Enter)
                                                                    .Method("Edit1Exit", &TEditForm::Edit1Exit)
                                                                    .Method("Edit1Change", &TEditForm::Edit1Change);
                                                            });
    return info;
}

TEST(FlatEditFormFile, WritesTheEditsNonZeroValuesAndAssignedEventsKeepTheFrameWiring) {
    Zuvexflatedit::Register();
    std::string text;
    {
        TEditForm source(nullptr);
        source.SetName("EditForm");
        auto* e = new TZuvexFlatEdit(&source);
        e->SetName("Edit1");
        e->SetParent(&source);
        text = WriteComponentText(&source);
    }
    // Values that differ from zero or false are written, even where they match the edit's
    // defaults.
    for (const char* line : {"Color = clWindow", "TabStop = True", "AutoSelect = True", "HideSelection = True",
                             "Width = 145", "Height = 17"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // Unassigned events, an empty text and the tab order are left out of the form text.
    for (const char* absent : {"CanUndo", "TabOrder", "HotTrack", "Text ="})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;

    TEditForm form(nullptr);
    ReadComponentText(&form, R"(object EditForm: TEditForm
  Left = 40
  Top = 40
  object Edit1: TZuvexFlatEdit
    Left = 8
    Top = 8
    Width = 16
    Height = 17
    Color = clWindow
    TabStop = True
    Text = '0'
    OnEnter = Edit1Enter
    OnExit = Edit1Exit
    OnChange = Edit1Change
  end
  object Edit2: TZuvexFlatEdit
    Left = 8
    Top = 40
    TabStop = True
  end
end
)");
    ASSERT_NE(form.Edit1, nullptr);
    EXPECT_EQ(form.Edit1->GetText(), "0");
    form.Show();
    Pump();
    // Edit2 gets the focus first and the log is cleared, so only Edit1's entry and exit are
    // compared below.
    static_cast<TWinControl*>(form.Edit2->Controls(0))->SetFocus();
    form.Calls.clear();
    static_cast<TWinControl*>(form.Edit1->Controls(0))->SetFocus();
    form.Edit1->SetText("5");
    static_cast<TWinControl*>(form.Edit2->Controls(0))->SetFocus();
    // Handlers assigned from form text still come twice with the frame colour already changed, and
    // OnChange once.
    EXPECT_EQ(form.Calls,
              (Log{"Edit1Enter shadow", "Edit1Enter shadow", "Edit1Change", "Edit1Exit white", "Edit1Exit white"}));
    // Clears the control recorded as under the mouse before the local form is destroyed.
    Application->MouseOver(nullptr);
}

}  // namespace
