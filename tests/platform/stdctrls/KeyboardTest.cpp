// Keys that reach past the focused control: accelerators offered to the window's controls
// (Alt+letter, or the plain letter where the focused control takes no characters), the
// pop-up menu's shortcuts before them, and the context menu from the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <string>
#include <vector>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/stdctrls/Edit.h"
#include "platform/core/stdctrls/Label.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/RadioGroup.h"
#include "platform/core/stdctrls/SpeedButton.h"
#include "platform/core/stdctrls/StaticText.h"
#include "tests/support/QtInput.h"

namespace {

// Records where it was asked to open instead of running a menu.
class RecordingMenu : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    // Records the screen point instead of running a menu, so the tests can check where the menu
    // would open without a modal loop.
    void Popup(int x, int y) override { openedAt.push_back({x, y}); }
    std::vector<TPoint> openedAt;
};

// Sets up one accelerator case per button state: usable (Go, Stop), disabled (Halt), hidden
// (Quit), on a hidden panel (Keep), and a label that forwards to the second edit.
class Keyboard : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(40, 40, 400, 300);
        edit = NewEdit(8, 8);
        other = NewEdit(8, 40);
        group = new TRadioGroup(form);
        group->SetParent(form);
        group->SetBounds(8, 70, 180, 80);
        group->Items()->Add("&Alpha");
        group->Items()->Add("&Beta");
        group->SetItemIndex(0);
        go = NewButton("&Go", form);
        stop = NewButton("&Stop", form);
        halt = NewButton("&Halt", form);
        halt->SetEnabled(false);
        quit = NewButton("&Quit", form);
        quit->SetVisible(false);
        hidden = new TPanel(form);
        hidden->SetParent(form);
        hidden->SetVisible(false);
        keep = NewButton("&Keep", hidden);
        label = new TLabel(form);
        label->SetParent(form);
        label->SetCaption("&Name:");
        label->SetFocusControl(other);
        // Shown once here, so every test starts with native widgets that can take focus and keys.
        form->Show();
        Pump();
    }
    void TearDown() override { delete form; }

    TEdit* NewEdit(int left, int top) {
        auto* e = new TEdit(form);
        e->SetParent(form);
        e->SetBounds(left, top, 100, 21);
        return e;
    }
    // The button is owned by the form even when its parent is the hidden panel, so deleting the
    // form frees it.
    TSpeedButton* NewButton(const std::string& caption, TWinControl* parent) {
        auto* b = new TSpeedButton(form);
        b->SetParent(parent);
        b->SetCaption(caption);
        // The caption is captured by value, so each button logs its own caption and the tests
        // compare the clicked list against captions such as "&Go".
        b->OnClick = TNotifyEvent([this, caption](TObject*) { clicked.push_back(caption); });
        return b;
    }
    // A key as the focused control's window receives it.
    void Press(TWinControl* focused, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // Focusing and pumping first makes the key arrive at the focused control's native widget
        // as it would in live use, which is what routes it on to the accelerators.
        focused->SetFocus();
        Pump();
        SendKey(WidgetOf(focused), key, text, mods);
    }

    TForm* form;
    TEdit *edit, *other;
    TRadioGroup* group;
    TSpeedButton *go, *stop, *halt, *quit, *keep;
    TPanel* hidden;
    TLabel* label;
    std::vector<std::string> clicked;
};

}  // namespace

// "S" and "g" both match, so the comparison ignores case; each case clears the log so that a case
// with no click shows as empty.
TEST_F(Keyboard, AltWithALetterClicksTheShowingEnabledButtonWhoseCaptionHasIt) {
    struct Case {
        int key;
        const char* text;
        std::vector<std::string> clicked;
    } cases[] = {
        {Qt::Key_G, "g", {"&Go"}}, {Qt::Key_S, "S", {"&Stop"}},  // either case
        {Qt::Key_H, "h", {}},                                    // disabled
        {Qt::Key_Q, "q", {}},                                    // hidden
        {Qt::Key_K, "k", {}},                                    // on a hidden panel
        {Qt::Key_Z, "z", {}},                                    // nobody's
    };
    for (const Case& c : cases) {
        clicked.clear();
        Press(edit, c.key, c.text, Qt::AltModifier);
        EXPECT_EQ(clicked, c.clicked) << c.text;
    }
    // Clicking a speed button by accelerator leaves the focus where it was.
    EXPECT_TRUE(edit->Focused());
}

TEST_F(Keyboard, APlainLetterIsAnAcceleratorOnlyWhereTheFocusedControlTakesNoCharacters) {
    Press(edit, Qt::Key_G, "g");
    EXPECT_EQ(clicked, std::vector<std::string>{});
    EXPECT_EQ(edit->Text(), "g") << "an edit takes the letter";

    // A radio button takes no characters, so the plain 'g' reaches the Go button; 'h' still finds
    // only the disabled Halt and clicks nothing.
    Press(group->Buttons(0), Qt::Key_G, "g");
    EXPECT_EQ(clicked, std::vector<std::string>{"&Go"});
    Press(group->Buttons(0), Qt::Key_H, "h");
    EXPECT_EQ(clicked, std::vector<std::string>{"&Go"}) << "still not a disabled one";
}

TEST_F(Keyboard, ALabelsAcceleratorFocusesItsFocusControlWhileBothCanAnswer) {
    // Alt+N matches "&Name:", and the label moves the focus to its FocusControl, the second edit.
    Press(edit, Qt::Key_N, "n", Qt::AltModifier);
    EXPECT_TRUE(other->Focused());

    label->SetEnabled(false);
    Press(edit, Qt::Key_N, "n", Qt::AltModifier);
    EXPECT_TRUE(edit->Focused()) << "a disabled label does not answer";

    label->SetEnabled(true);
    other->SetEnabled(false);
    Press(edit, Qt::Key_N, "n", Qt::AltModifier);
    EXPECT_TRUE(edit->Focused()) << "nor one whose control cannot take the focus";

    other->SetEnabled(true);
    // Deleting the focus control must clear the label's reference; otherwise the next Alt+N would
    // reach a freed control.
    delete other;
    other = nullptr;
    EXPECT_EQ(label->FocusControl(), nullptr) << "a freed control is forgotten";
    Press(edit, Qt::Key_N, "n", Qt::AltModifier);
    EXPECT_TRUE(edit->Focused());
}

// Same contract as the label, checked for TStaticText, including forgetting a freed focus control.
TEST_F(Keyboard, AStaticTextsAcceleratorFocusesItsFocusControlToo) {
    auto* text = new TStaticText(form);
    text->SetParent(form);
    text->SetCaption("&Hours:");
    text->SetFocusControl(edit);
    Press(other, Qt::Key_H, "h", Qt::AltModifier);
    EXPECT_TRUE(edit->Focused());
    delete edit;
    edit = nullptr;
    EXPECT_EQ(text->FocusControl(), nullptr) << "a freed control is forgotten";
    Press(other, Qt::Key_H, "h", Qt::AltModifier);
    EXPECT_TRUE(other->Focused());
}

TEST_F(Keyboard, ARadioItemsAcceleratorFocusesAndChoosesIt) {
    int clicks = 0;
    group->OnClick = TNotifyEvent([&clicks](TObject*) { ++clicks; });
    // Alt+B matches "&Beta", item 1: it becomes the ItemIndex, its button takes the focus, and the
    // group's OnClick runs once.
    Press(edit, Qt::Key_B, "b", Qt::AltModifier);
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_TRUE(group->Buttons(1)->Focused());
    EXPECT_EQ(clicks, 1);
    // Focused on a radio button, the plain letter does it too.
    Press(group->Buttons(1), Qt::Key_A, "a");
    EXPECT_EQ(group->ItemIndex(), 0);

    group->SetEnabled(false);
    // Disabling the group silences its items' accelerators, so ItemIndex stays at 0.
    Press(edit, Qt::Key_B, "b", Qt::AltModifier);
    EXPECT_EQ(group->ItemIndex(), 0) << "a disabled group's items do not answer";
}

// The item's shortcut Alt+G is the same key as Go's accelerator; the menu item runs once and Go
// gets no click, while Alt+S, which is no shortcut, still reaches Stop.
TEST_F(Keyboard, APopupMenuShortcutComesBeforeAnAccelerator) {
    auto* menu = new RecordingMenu(form);
    auto* item = new TMenuItem(form);
    int runs = 0;
    item->SetCaption("Go on");
    item->SetShortCut(ShortCut('G', TShiftState{ssAlt}));
    item->OnClick = TNotifyEvent([&runs](TObject*) { ++runs; });
    menu->Items()->Add(item);
    form->SetPopupMenu(menu);
    Press(edit, Qt::Key_G, "g", Qt::AltModifier);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(clicked, std::vector<std::string>{});
    Press(edit, Qt::Key_S, "s", Qt::AltModifier);
    EXPECT_EQ(clicked, std::vector<std::string>{"&Stop"}) << "other letters still reach the buttons";
}

// The menu opens at the centre of the focused control in screen coordinates, and a control's own
// menu is chosen ahead of the form's.
TEST_F(Keyboard, TheContextMenuKeyAndShiftF10OpenTheNearestMenuOverTheFocusedControl) {
    auto* formMenu = new RecordingMenu(form);
    auto* ownMenu = new RecordingMenu(form);
    form->SetPopupMenu(formMenu);
    other->SetPopupMenu(ownMenu);
    // The centre is half the client size, mapped to the screen, to match what the menu is given.
    const TPoint editMiddle = edit->ClientToScreen({edit->ClientWidth() / 2, edit->ClientHeight() / 2});
    const TPoint otherMiddle = other->ClientToScreen({other->ClientWidth() / 2, other->ClientHeight() / 2});

    Press(edit, Qt::Key_Menu, {});
    Press(edit, Qt::Key_F10, {}, Qt::ShiftModifier);
    ASSERT_EQ(formMenu->openedAt.size(), 2u);
    EXPECT_EQ(formMenu->openedAt[0], editMiddle);
    EXPECT_EQ(formMenu->openedAt[1], editMiddle);
    // The menu also records which control it was opened for.
    EXPECT_EQ(formMenu->PopupComponent(), edit);

    Press(other, Qt::Key_Menu, {});
    ASSERT_EQ(ownMenu->openedAt.size(), 1u) << "the control's own menu first";
    EXPECT_EQ(ownMenu->openedAt[0], otherMiddle);

    Press(edit, Qt::Key_F10, {});
    Press(edit, Qt::Key_F10, {}, Qt::ShiftModifier | Qt::ControlModifier);
    // Neither F10 nor Ctrl+Shift+F10 adds a third entry, so only the context-menu key and exactly
    // Shift+F10 count.
    EXPECT_EQ(formMenu->openedAt.size(), 2u) << "F10 alone, or with Ctrl, is no context menu";
}

// A right click at (5, 6) on the second radio button opens the form's menu at that point mapped to
// the screen, not at the control's centre.
TEST_F(Keyboard, ARightClickStillOpensTheMenuWhereTheMouseIs) {
    auto* formMenu = new RecordingMenu(form);
    form->SetPopupMenu(formMenu);
    Click(WidgetOf(group->Buttons(1)), QPoint(5, 6), Qt::RightButton);
    ASSERT_EQ(formMenu->openedAt.size(), 1u);
    EXPECT_EQ(formMenu->openedAt[0], group->Buttons(1)->ClientToScreen({5, 6}));
}
