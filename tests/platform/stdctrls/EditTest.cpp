/*
 * Tests TEdit with a QLineEdit as its native control, both before the native control exists and
 * after ShowForm creates it. The fixture makes a form with two edits, counts OnChange calls on the
 * first and records the text each call sees. Text, selection, flags and masks set on the object
 * are checked on the native control and after it is destroyed. Typing, keys and clicks go through
 * the Type, SendKey and Click helpers, and looks are checked through pixels and grabbed images.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/Edit.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "tests/support/QtInput.h"

namespace {

// qobject_cast gives null when the widget is not a QLineEdit.
QLineEdit* LineOf(const TControl* c) { return qobject_cast<QLineEdit*>(WidgetOf(c)); }

class Edit : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown deletes only the form; both edits are made with the form as owner.
        form = new TForm(Application);
        form->SetBounds(50, 50, 300, 200);
        // edit is made before other; the focus tests expect edit to be the first tab stop and Tab
        // to lead from it to other.
        edit = Make(8, 8);
        other = Make(8, 40);
        // Text is read inside the handler, so seen records the text as it stands when OnChange
        // fires.
        edit->OnChange = TNotifyEvent([this](TObject*) {
            ++changes;
            seen.push_back(edit->Text());
        });
    }
    void TearDown() override { delete form; }
    TEdit* Make(int left, int top) {
        auto* e = new TEdit(form);
        e->SetParent(form);
        e->SetLeft(left);
        e->SetTop(top);
        return e;
    }
    void ShowForm() {
        form->Show();
        // Processing events lets the show finish, so tests that call this can look at the native
        // controls.
        QApplication::processEvents();
    }
    TForm* form;
    TEdit* edit;
    TEdit* other;
    int changes = 0;
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(Edit, ANewEditHasThePlatformDefaults) {
    EXPECT_EQ(edit->Width(), 121);
    EXPECT_EQ(edit->Height(), 21);
    EXPECT_EQ(edit->Color(), clWindow);
    EXPECT_TRUE(edit->TabStop());
    EXPECT_TRUE(edit->AutoSelect());
    EXPECT_TRUE(edit->HideSelection());
    EXPECT_EQ(edit->MaxLength(), 0);
    EXPECT_EQ(edit->CharCase(), ecNormal);
    EXPECT_EQ(edit->PasswordChar(), 0);
    EXPECT_EQ(edit->BorderStyle(), bsSingle);
    EXPECT_TRUE(edit->ParentFont());
}

TEST_F(Edit, TheNativeControlComesInTheControlsFontAndLeavesTheApplicationsAsItWas) {
    // A height of -17 is expected to reach the native font as a pixel size of 17.
    edit->Font()->SetName("Liberation Serif");
    edit->Font()->SetHeight(-17);
    // Kept to prove that giving the native control its font leaves the application-wide font
    // unchanged.
    const QFont before = QApplication::font();
    ShowForm();
    EXPECT_EQ(QApplication::font().toString(), before.toString());
    EXPECT_EQ(LineOf(edit)->font().family(), "Liberation Serif");
    EXPECT_EQ(LineOf(edit)->font().pixelSize(), 17);
    // other keeps its parent's font, so its native font must match the converted object font.
    EXPECT_EQ(LineOf(other)->font().toString(), ToQFont(*other->Font()).toString());
}

TEST_F(Edit, TextSurvivesTheNativeControlComingAndGoing) {
    edit->SetText("before");
    EXPECT_FALSE(edit->HandleAllocated());
    ShowForm();
    ASSERT_TRUE(edit->HandleAllocated());
    EXPECT_EQ(LineOf(edit)->text(), "before") << "the native control starts with the object's text";
    LineOf(edit)->setText("typed in");
    EXPECT_EQ(edit->Text(), "typed in") << "read back from the native control";
    edit->SetText("by code");
    EXPECT_EQ(LineOf(edit)->text(), "by code");
    edit->SetSelStart(3);
    edit->SetSelLength(2);
    edit->SetModified(true);
    edit->DestroyHandle();
    EXPECT_FALSE(edit->HandleAllocated());
    EXPECT_EQ(edit->Text(), "by code");
    EXPECT_EQ(edit->SelStart(), 3);
    EXPECT_EQ(edit->SelLength(), 2);
    EXPECT_TRUE(edit->Modified());
    EXPECT_EQ(changes, 3) << "the write before the window, the typing, the write after";
}

TEST_F(Edit, OnChangeComesOncePerRealChangeWithOrWithoutTheNativeControl) {
    for (bool native : {false, true}) {
        SCOPED_TRACE(native ? "native" : "core only");
        if (native) ShowForm();
        // Emptied before the counters reset, so the second pass starts from the same text whatever
        // the first left.
        edit->SetText("");
        changes = 0;
        seen.clear();
        edit->SetText("12");
        edit->SetText("12");  // the same text: no change
        edit->SetSelStart(1);
        edit->SetSelLength(1);
        // Start 1 and length 1 select the "2" of "12", so the text becomes "13"; Clear then gives
        // "", the third change.
        edit->SetSelText("3");
        edit->Clear();
        EXPECT_EQ(changes, 3);
        EXPECT_EQ(seen, (std::vector<std::string>{"12", "13", ""}));
    }
}

TEST_F(Edit, TypingChangesTheTextOncePerKeyAndMarksItModified) {
    ShowForm();
    edit->SetText("x");
    // Reset after the code write so only the keystrokes are counted.
    changes = 0;
    edit->SetFocus();
    edit->SetSelStart(1);
    EXPECT_FALSE(edit->Modified());
    Type(LineOf(edit), "ab");
    SendKey(LineOf(edit), Qt::Key_Backspace, "\b");
    // "x" plus "ab" is "xab", and the backspace leaves "xa": three keys, three changes.
    EXPECT_EQ(edit->Text(), "xa");
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(edit->Modified());
    EXPECT_TRUE(edit->CanUndo());
    edit->SetText("reset");
    EXPECT_FALSE(edit->Modified()) << "a write of code clears the flag";
    EXPECT_FALSE(edit->CanUndo()) << "and the history";
}

TEST_F(Edit, AKeyPressHandlerDecidesWhichCharacterGoesIn) {
    ShowForm();
    edit->SetFocus();
    // The key is passed by reference: 0 keeps it out, another character takes its place.
    edit->OnKeyPress = TKeyPressEvent([](TObject*, char& key) {
        if (key == 'x') key = 0;    // kept out
        if (key == 'a') key = 'b';  // replaced
    });
    // Both 'x' are dropped and 'a' becomes 'b', leaving "bc" from two changes.
    Type(LineOf(edit), "xaxc");
    EXPECT_EQ(edit->Text(), "bc");
    EXPECT_EQ(changes, 2);
}

TEST_F(Edit, KeyDownSeesVirtualKeysAndAZeroKeyStopsTheEdit) {
    ShowForm();
    edit->SetText("abc");
    edit->SetFocus();
    edit->SetSelStart(3);
    std::vector<Word> keys;
    edit->OnKeyDown = TKeyEvent([&](TObject*, Word& key, TShiftState) {
        keys.push_back(key);
        if (key == VK_BACK) key = 0;
    });
    SendKey(LineOf(edit), Qt::Key_Backspace, "\b");
    EXPECT_EQ(edit->Text(), "abc") << "the handler swallowed the backspace";
    SendKey(LineOf(edit), Qt::Key_Home);
    EXPECT_EQ(edit->SelStart(), 0) << "other keys reach the edit";
    SendKey(LineOf(edit), Qt::Key_Up);
    // The plus sent with the keypad modifier is expected to arrive as VK_ADD.
    SendKey(LineOf(edit), Qt::Key_Plus, "+", Qt::KeypadModifier);
    EXPECT_EQ(keys, (std::vector<Word>{VK_BACK, VK_HOME, VK_UP, VK_ADD}));
}

TEST_F(Edit, FocusChangesRunExitThenEnterAndFocusedFollows) {
    std::vector<std::string> log;
    auto watch = [&](TEdit* e, const std::string& name) {
        e->OnEnter = TNotifyEvent([&log, name](TObject*) { log.push_back("enter " + name); });
        e->OnExit = TNotifyEvent([&log, name](TObject*) { log.push_back("exit " + name); });
    };
    watch(edit, "edit");
    watch(other, "other");
    ShowForm();
    EXPECT_TRUE(edit->Focused()) << "the first tab stop takes the focus when the window shows";
    EXPECT_TRUE(LineOf(edit)->hasFocus());
    // Cleared after the show, so only the events of the Tab are compared.
    log.clear();
    SendKey(LineOf(edit), Qt::Key_Tab);
    EXPECT_EQ(log, (std::vector<std::string>{"exit edit", "enter other"}));
    EXPECT_TRUE(other->Focused());
    EXPECT_FALSE(edit->Focused());
    EXPECT_TRUE(LineOf(other)->hasFocus());
    log.clear();
    Click(LineOf(edit));
    EXPECT_EQ(log, (std::vector<std::string>{"exit other", "enter edit"})) << "a click moves the focus too";
    EXPECT_TRUE(edit->Focused());
}

TEST_F(Edit, AutoSelectSelectsAllWhenTheFocusComesByKeyboardButNotByClick) {
    other->SetText("hello");
    ShowForm();
    SendKey(LineOf(edit), Qt::Key_Tab);
    EXPECT_EQ(other->SelText(), "hello");
    // Back-tab returns the focus to edit, so the click below brings the focus to other again.
    SendKey(LineOf(other), Qt::Key_Backtab, {}, Qt::ShiftModifier);
    Click(LineOf(other), QPoint(4, 10));
    EXPECT_EQ(other->SelLength(), 0) << "a click puts the caret where it falls";
    // With AutoSelect off, even focus by keyboard selects nothing.
    other->SetAutoSelect(false);
    edit->SetFocus();
    SendKey(LineOf(edit), Qt::Key_Tab);
    EXPECT_TRUE(other->Focused());
    EXPECT_EQ(other->SelLength(), 0);
}

TEST_F(Edit, TheSelectionStaysWhenTheFocusLeaves) {
    ShowForm();
    edit->SetText("selection");
    edit->SetFocus();
    edit->SetSelStart(2);
    edit->SetSelLength(4);
    other->SetFocus();
    EXPECT_EQ(edit->SelStart(), 2);
    EXPECT_EQ(edit->SelText(), "lect");
}

TEST_F(Edit, SelectionWritesAreClampedToTheText) {
    struct Case {
        int start, length;
        int wantStart, wantLength;
    };
    // Each start is written before its length: 2 with 100 stops at the end, length 4; -5 becomes
    // 0; 100 becomes 6 with nothing left; a negative length selects backwards, so 4 with -2 gives
    // start 2, length 2, and 1 with -9 gives start 0, length 1.
    const Case cases[] = {
        {0, 3, 0, 3}, {2, 100, 2, 4}, {-5, 2, 0, 2}, {100, 1, 6, 0}, {4, -2, 2, 2}, {1, -9, 0, 1},
    };
    for (bool native : {false, true}) {
        if (native) ShowForm();
        edit->SetText("abcdef");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(native ? "native " : "core ") + std::to_string(c.start) + "," +
                         std::to_string(c.length));
            edit->SetSelStart(c.start);
            edit->SetSelLength(c.length);
            EXPECT_EQ(edit->SelStart(), c.wantStart);
            EXPECT_EQ(edit->SelLength(), c.wantLength);
            EXPECT_EQ(edit->SelText(), std::string("abcdef").substr(c.wantStart, c.wantLength));
        }
    }
}

TEST_F(Edit, MaxLengthLimitsTypingButNotCode) {
    ShowForm();
    edit->SetFocus();
    edit->SetMaxLength(3);
    // With a limit of 3, typing "12345" keeps "123".
    Type(LineOf(edit), "12345");
    EXPECT_EQ(edit->Text(), "123");
    edit->SetText("123456");
    EXPECT_EQ(edit->Text(), "123456") << "code writes are not cut";
    edit->SetSelStart(6);
    Type(LineOf(edit), "7");
    EXPECT_EQ(edit->Text(), "123456") << "still no room for typing";
    SendKey(LineOf(edit), Qt::Key_Backspace, "\b");
    EXPECT_EQ(edit->Text(), "12345") << "shortening is allowed";
    // A negative limit is stored as 0, no limit, so typing at the caret after "12345" appends
    // "67".
    edit->SetMaxLength(-4);
    EXPECT_EQ(edit->MaxLength(), 0);
    Type(LineOf(edit), "67");
    EXPECT_EQ(edit->Text(), "1234567");
}

TEST_F(Edit, CharCaseAppliesToCodeAndTyping) {
    edit->SetText("Mixed");
    // Changing the case converts the text already there.
    edit->SetCharCase(ecUpperCase);
    EXPECT_EQ(edit->Text(), "MIXED") << "without the native control";
    ShowForm();
    edit->SetFocus();
    edit->SetSelStart(5);
    Type(LineOf(edit), "ab");
    EXPECT_EQ(edit->Text(), "MIXEDAB");
    edit->SetCharCase(ecLowerCase);
    EXPECT_EQ(edit->Text(), "mixedab");
    edit->SetText("XY");
    EXPECT_EQ(edit->Text(), "xy");
    // A value outside the enumeration falls back to ecNormal.
    edit->SetCharCase(static_cast<TEditCharCase>(7));
    EXPECT_EQ(edit->CharCase(), ecNormal);
}

TEST_F(Edit, PasswordCharMasksTheShownTextOnly) {
    edit->SetPasswordChar('*');
    edit->SetText("secret");
    ShowForm();
    EXPECT_EQ(LineOf(edit)->displayText(), "******");
    edit->SetPasswordChar('#');
    EXPECT_EQ(LineOf(edit)->displayText(), "######");
    EXPECT_EQ(edit->Text(), "secret");
    // A password character of 0 shows the text as it is.
    edit->SetPasswordChar(0);
    EXPECT_EQ(LineOf(edit)->displayText(), "secret");
}

TEST_F(Edit, ReadOnlyRefusesTypingButNotCode) {
    ShowForm();
    edit->SetReadOnly(true);
    edit->SetText("fixed");
    edit->SetFocus();
    edit->SetSelStart(5);
    Type(LineOf(edit), "zz");
    EXPECT_EQ(edit->Text(), "fixed");
    edit->SetSelStart(0);
    // A code write through the selection goes in despite ReadOnly.
    edit->SetSelText(">");
    EXPECT_EQ(edit->Text(), ">fixed");
}

TEST_F(Edit, UndoTakesBackTheTypingAndReportsIt) {
    ShowForm();
    edit->SetFocus();
    Type(LineOf(edit), "ok");
    changes = 0;
    ASSERT_TRUE(edit->CanUndo());
    edit->Undo();
    EXPECT_EQ(edit->Text(), "");
    // At least one OnChange, so an undo that reports in several steps still passes.
    EXPECT_GE(changes, 1);
    Type(LineOf(edit), "a");
    // Clearing the history keeps the text as it is.
    edit->ClearUndo();
    EXPECT_FALSE(edit->CanUndo());
    EXPECT_EQ(edit->Text(), "a");
    EXPECT_TRUE(edit->Modified()) << "clearing the history keeps the flag";
}

TEST_F(Edit, TheBorderFollowsBorderStyleAndCtl3D) {
    struct Case {
        TBorderStyle style;
        bool ctl3D;
        TColor corner;  // top-left pixel
    };
    // The top-left pixel shows the shadow colour for a 3-D single border, the frame colour for a
    // flat one, and the edit's own yellow when there is no border.
    const Case cases[] = {
        {bsSingle, true, clBtnShadow},
        {bsSingle, false, clWindowFrame},
        {bsNone, false, clYellow},
        {bsNone, true, clYellow},
    };
    edit->SetColor(clYellow);
    ShowForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + (c.ctl3D ? " 3-D" : " flat"));
        edit->SetBorderStyle(c.style);
        edit->SetCtl3D(c.ctl3D);
        EXPECT_EQ(PixelAt(LineOf(edit), 0, 0), RgbOf(c.corner));
    }
    // Any style other than the two an edit knows is stored as bsSingle.
    edit->SetBorderStyle(bsSizeable);
    EXPECT_EQ(edit->BorderStyle(), bsSingle) << "edits know two border styles";
}

TEST_F(Edit, AnEditInsideADisabledParentKeepsItsOwnEnabledAndLook) {
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 80, 200, 40);
    edit->SetParent(panel);
    edit->SetBounds(4, 4, 100, 21);
    edit->SetText("looks normal");
    ShowForm();
    other->SetFocus();  // no caret in the pictures
    // Taken while the parent is still enabled, to compare after disabling it.
    const QImage before = LineOf(edit)->grab().toImage();
    panel->SetEnabled(false);
    EXPECT_TRUE(edit->Enabled());
    EXPECT_FALSE(LineOf(edit)->isEnabled()) << "but it takes no input";
    // The same picture: a disabled parent does not grey the edit.
    EXPECT_EQ(LineOf(edit)->grab().toImage(), before);
    panel->SetEnabled(true);
    edit->SetEnabled(false);
    EXPECT_NE(LineOf(edit)->grab().toImage(), before) << "its own disabling greys it";
}

TEST_F(Edit, AFormFileSetsThePublishedProperties) {
    // Registration lets the reader make a TEdit from its class name; the fixture's two edits are
    // freed before reading.
    RegisterStandardClasses();
    delete edit;
    delete other;
    ReadComponentText(form, R"(object Form1: TForm
  object Edit9: TEdit
    Left = 5
    Top = 6
    Width = 40
    Height = 17
    AutoSelect = False
    BorderStyle = bsNone
    CharCase = ecUpperCase
    Ctl3D = False
    MaxLength = 2
    PasswordChar = '*'
    ReadOnly = True
    TabStop = False
    Text = 'ab'
  end
end)");
    auto* e = dynamic_cast<TEdit*>(form->FindComponent("Edit9"));
    ASSERT_NE(e, nullptr);
    // Left 5, Top 6, Width 40 and Height 17 give the rectangle from 5,6 to 45,23.
    EXPECT_EQ(e->BoundsRect(), Rect(5, 6, 45, 23));
    EXPECT_FALSE(e->AutoSelect());
    EXPECT_EQ(e->BorderStyle(), bsNone);
    EXPECT_FALSE(e->Ctl3D());
    EXPECT_EQ(e->MaxLength(), 2);
    EXPECT_EQ(e->PasswordChar(), '*');
    EXPECT_TRUE(e->ReadOnly());
    EXPECT_FALSE(e->TabStop());
    EXPECT_EQ(e->Text(), "AB") << "CharCase came before Text";
}

TEST_F(Edit, MouseClicksAndDoubleClicksReachTheEvents) {
    ShowForm();
    int clicks = 0, doubles = 0;
    std::vector<int> downAt;
    edit->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    edit->OnDblClick = TNotifyEvent([&](TObject*) { ++doubles; });
    edit->OnMouseDown = TMouseEvent([&](TObject*, TMouseButton, TShiftState, int x, int y) {
        downAt.push_back(x);
        downAt.push_back(y);
    });
    Click(LineOf(edit), QPoint(7, 9));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downAt, (std::vector<int>{7, 9})) << "in the edit's own coordinates";
    const QPointF at(7, 9), global = LineOf(edit)->mapToGlobal(at);
    // A double click is sent as one event straight to the native control.
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(LineOf(edit), &twice);
    EXPECT_EQ(doubles, 1);
}

TEST_F(Edit, NegativeSizesAreKeptWhileTheNativeControlGetsNone) {
    ShowForm();
    edit->SetBounds(-4, -6, -30, -2);
    // The sizes are added as given: -4 plus -30 is -34 and -6 plus -2 is -8.
    EXPECT_EQ(edit->BoundsRect(), Rect(-4, -6, -34, -8));
    EXPECT_EQ(LineOf(edit)->geometry(), QRect(-4, -6, 0, 0));
    edit->SetBounds(1, 2, 50, 20);
    EXPECT_EQ(LineOf(edit)->geometry(), QRect(1, 2, 50, 20));
}

TEST_F(Edit, HideSelectionHidesTheSelectionOfAnUnfocusedEditOnly) {
    edit->SetText("marked");
    ShowForm();
    other->SetFocus();
    // Taken with no selection while the focus is elsewhere, as the reference for a hidden
    // selection.
    const QImage plain = LineOf(edit)->grab().toImage();
    edit->SetSelStart(0);
    edit->SetSelLength(6);
    EXPECT_EQ(LineOf(edit)->grab().toImage(), plain) << "hidden while the focus is elsewhere";
    edit->SetHideSelection(false);
    // With HideSelection off, the selection shows although the focus is elsewhere.
    EXPECT_NE(LineOf(edit)->grab().toImage(), plain);
    edit->SetHideSelection(true);
    // The selection is made again while focused, to show it survives leaving while it is not
    // drawn.
    edit->SetFocus();
    edit->SetSelStart(0);
    edit->SetSelLength(6);
    other->SetFocus();
    EXPECT_EQ(edit->SelText(), "marked") << "kept, though not shown";
    EXPECT_EQ(LineOf(edit)->grab().toImage(), plain);
}
