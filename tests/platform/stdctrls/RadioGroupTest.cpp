/*
 * Drives a radio group through its setters, its native Qt buttons, synthetic clicks and keys, and
 * a form file. Each test checks that ItemIndex, the buttons' checked states, tab stops, focus,
 * layout and the OnClick count agree. gtest builds a fresh fixture for each test: a form holding a
 * bevel-less panel, and inside it a five-item group placed partly outside the panel, so its frame
 * and caption are clipped. The OnClick handler only counts into clicks, and tests reset that
 * counter before the step they measure.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <string>
#include <vector>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/RadioGroup.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "platform/core/classes/ClassRegistry.h"
#include "tests/support/QtInput.h"

namespace {

// Finds the Qt widget behind the group's i-th button; qobject_cast gives null if that widget is
// not a QAbstractButton, and callers dereference the result without checking.
QAbstractButton* NativeButton(const TRadioGroup* g, int i) {
    return qobject_cast<QAbstractButton*>(WidgetOf(g->Buttons(i)));
}

// The panel and group are created with the form as owner, and TearDown deletes only the form.
class RadioGroup : public ::testing::Test {
protected:
    void SetUp() override {
        form = new TForm(Application);
        form->SetBounds(40, 40, 320, 240);
        panel = new TPanel(form);
        panel->SetParent(form);
        panel->SetBevelOuter(bvNone);
        // The panel's 178 x 98 size is the first layout checked in the layout test.
        panel->SetBounds(8, 8, 178, 98);
        group = new TRadioGroup(form);
        group->SetParent(panel);
        // Left -2 and Top -10 put the group box's left frame and caption line outside the panel's
        // client area. The right edge at -2 + 335 = 333 and the bottom at -10 + 110 = 100 also run
        // past the 178 x 98 panel.
        group->SetBounds(-2, -10, 335, 110);
        // Five items, indices 0 to 4; the clamping cases depend on 4 being the last index.
        for (const char* item : {"forces processes to terminate.", "processes running.", "log off current user.",
                                 "reboot the system.", "turn off the power."})
            group->Items()->Add(item);
        group->OnClick = TNotifyEvent([this](TObject*) { ++clicks; });
    }
    void TearDown() override { delete form; }
    void ShowForm() {
        form->Show();
        QApplication::processEvents();
    }
    // The index of the one checked button, -1 for none, -2 for more than one.
    int Checked() const {
        int found = -1;
        for (int i = 0; i < group->ButtonCount(); ++i)
            if (group->Buttons(i)->Checked()) found = found == -1 ? i : -2;
        return found;
    }
    TForm* form;
    TPanel* panel;
    TRadioGroup* group;
    int clicks = 0;
};

}  // namespace

// Writes below -1 read back as -1, and writes past the last index read back as 4. A click fires
// only when the checked button changes. Writing 2 again, moving to no choice, and the clamped
// writes 5 and 100 (both landing on the already checked 4) fire none, while 0 after 100 fires one.
TEST_F(RadioGroup, ItemIndexIsClampedToTheItemsAndChecksThatButton) {
    struct Case {
        int write, read;
        bool click;
    };
    const Case cases[] = {
        {2, 2, true}, {2, 2, false}, {-1, -1, false}, {-7, -1, false},
        {4, 4, true}, {5, 4, false}, {100, 4, false}, {0, 0, true},
    };
    ShowForm();
    for (const Case& c : cases) {
        SCOPED_TRACE("ItemIndex := " + std::to_string(c.write));
        // Reset for each case so the count covers only this write.
        clicks = 0;
        group->SetItemIndex(c.write);
        EXPECT_EQ(group->ItemIndex(), c.read);
        EXPECT_EQ(Checked(), c.read);
        for (int i = 0; i < group->ButtonCount(); ++i) {
            EXPECT_EQ(NativeButton(group, i)->isChecked(), i == c.read) << "button " << i;
            // With read -1 no button is a tab stop at all.
            EXPECT_EQ(group->Buttons(i)->TabStop(), i == c.read) << "only the checked button is a tab stop";
        }
        EXPECT_EQ(clicks, c.click ? 1 : 0) << "checking a different button clicks, like the user's click";
    }
}

TEST_F(RadioGroup, AClickOnAButtonChoosesItAndClicksTheGroupOnce) {
    ShowForm();
    Click(NativeButton(group, 3));
    EXPECT_EQ(group->ItemIndex(), 3);
    EXPECT_EQ(Checked(), 3);
    EXPECT_EQ(clicks, 1);
    // The clicked button also takes the focus.
    EXPECT_TRUE(group->Buttons(3)->Focused());
    // Clicking the already checked button changes nothing and fires no second OnClick.
    Click(NativeButton(group, 3));
    EXPECT_EQ(group->ItemIndex(), 3) << "a second click keeps the choice";
    EXPECT_TRUE(NativeButton(group, 3)->isChecked());
    EXPECT_EQ(clicks, 1);
    // Choosing another button unchecks 3 and counts the second click.
    Click(NativeButton(group, 1));
    EXPECT_EQ(Checked(), 1);
    EXPECT_FALSE(NativeButton(group, 3)->isChecked());
    EXPECT_EQ(clicks, 2);
}

// The choice wraps around: Down from the last item (4) goes to 0, and Up from 0 goes back to 4.
// Left and Right act like Up and Down. Every step checks a new button, so the five steps count
// five clicks; the counter is reset after SetItemIndex(4) so that write is not counted.
TEST_F(RadioGroup, ArrowKeysMoveTheChoiceAroundTheGroup) {
    group->SetItemIndex(4);
    ShowForm();
    group->Buttons(4)->SetFocus();
    clicks = 0;
    struct Step {
        int key;
        int index;
    };
    const Step steps[] = {{Qt::Key_Down, 0}, {Qt::Key_Up, 4}, {Qt::Key_Left, 3}, {Qt::Key_Right, 4}, {Qt::Key_Up, 3}};
    for (const Step& s : steps) {
        // Sent to whichever Qt widget has the focus, so each step starts from the button the
        // previous step focused.
        SendKey(QApplication::focusWidget(), s.key);
        EXPECT_EQ(group->ItemIndex(), s.index);
        EXPECT_TRUE(group->Buttons(s.index)->Focused());
        EXPECT_EQ(QApplication::focusWidget(), NativeButton(group, s.index));
    }
    EXPECT_EQ(clicks, 5);
}

TEST_F(RadioGroup, TheGroupHearsItsButtonsKeys) {
    ShowForm();
    std::vector<Word> keys;
    // The handler is on the group itself, yet the keys are pressed on a button.
    group->OnKeyDown = TKeyEvent([&](TObject*, Word& key, TShiftState) { keys.push_back(key); });
    group->SetItemIndex(0);
    group->Buttons(0)->SetFocus();
    SendKey(NativeButton(group, 0), Qt::Key_A, "a");
    SendKey(NativeButton(group, 0), Qt::Key_Down);
    // The letter arrives as the upper-case key code 'A', and the arrow as VK_DOWN.
    EXPECT_EQ(keys, (std::vector<Word>{'A', VK_DOWN}));
}

TEST_F(RadioGroup, AGroupLargerThanItsPanelShowsOnlyItsButtonsStackedAtTheTopLeft) {
    struct Layout {
        int panelWidth, panelHeight, groupWidth, groupHeight, items;
    };
    // The two groups of the main window: inside framed panels, frame and caption clipped.
    const Layout layouts[] = {{178, 98, 335, 110, 5}, {178, 45, 300, 57, 2}};
    // Painting the panel in the face colour lets any differing pixel below count as part of the
    // group's frame showing through.
    panel->SetColor(clBtnFace);
    ShowForm();
    for (const Layout& l : layouts) {
        SCOPED_TRACE(std::to_string(l.items) + " items");
        panel->SetBounds(8, 8, l.panelWidth, l.panelHeight);
        group->SetBounds(-2, -10, l.groupWidth, l.groupHeight);
        while (group->Items()->Count() > l.items) group->Items()->Delete(group->Items()->Count() - 1);
        QApplication::processEvents();
        int previousTop = -1, height = -1;
        for (int i = 0; i < l.items; ++i) {
            const TControl* b = group->Buttons(i);
            // Button coordinates are relative to the group, so the group's own offset is added to
            // get panel coordinates.
            const int left = group->Left() + b->Left(), top = group->Top() + b->Top();
            EXPECT_GE(left, 2);
            EXPECT_LE(left, 8) << "just right of the panel's left edge";
            if (i == 0) {
                EXPECT_GE(top, 2);
                EXPECT_LE(top, 8) << "the first button just under the panel's top";
            } else {
                // Each button starts exactly one button height below the one before it.
                EXPECT_EQ(top - previousTop, height) << "evenly stacked";
            }
            EXPECT_LE(top + b->Height(), l.panelHeight) << "inside the panel";
            previousTop = top;
            height = b->Height();
        }
        // Nothing of the group box's frame shows inside the panel: its left columns, top
        // rows and bottom row have the face colour only. (A caption's descenders would
        // peek in at the top, as they do on the platform; these groups have none.)
        const QImage image = WidgetOf(panel)->grab().toImage();
        const QRgb face = RgbOf(clBtnFace);
        int stray = 0;
        // Counts pixels whose RGB differs from the face colour (the mask drops alpha) in the four
        // leftmost columns, the top two rows and the bottom row. Corner pixels may be counted
        // twice, which does not matter because zero is expected.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 4; ++x) stray += (image.pixel(x, y) & 0xFFFFFF) != face;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < 2; ++y) stray += (image.pixel(x, y) & 0xFFFFFF) != face;
            stray += (image.pixel(x, image.height() - 1) & 0xFFFFFF) != face;
        }
        EXPECT_EQ(stray, 0);
        // Clipping the frame must not hide the buttons themselves.
        EXPECT_TRUE(NativeButton(group, 0)->isVisible());
    }
    // The second layout's buttons line up with the rows of fields at 4 and 23 (17 high).
    const int centre0 = group->Top() + group->Buttons(0)->Top() + group->Buttons(0)->Height() / 2;
    const int centre1 = group->Top() + group->Buttons(1)->Top() + group->Buttons(1)->Height() / 2;
    EXPECT_NEAR(centre0, 4 + 17 / 2, 2);
    EXPECT_NEAR(centre1, 23 + 17 / 2, 2);
}

// SetColumns clamps to 1 through 16: 0 and -3 read back as 1, and 40 as 16.
TEST_F(RadioGroup, ColumnsAreFilledTopToBottomFirst) {
    struct Case {
        int write, read;
    };
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{3, 3}, Case{40, 16}}) {
        group->SetColumns(c.write);
        EXPECT_EQ(group->Columns(), c.read) << c.write;
    }
    group->SetBounds(0, 0, 210, 100);
    group->SetColumns(2);
    const TControl* b0 = group->Buttons(0);
    const TControl* b2 = group->Buttons(2);
    const TControl* b3 = group->Buttons(3);
    EXPECT_EQ(b2->Left(), b0->Left()) << "5 items in 2 columns: 3 in the first";
    EXPECT_GT(b2->Top(), b0->Top());
    EXPECT_EQ(b3->Top(), b0->Top());
    // The second column starts exactly one button width to the right, so each button spans its
    // whole column.
    EXPECT_EQ(b3->Left(), b0->Left() + b0->Width());
}

// The counter is reset after SetItemIndex(4) so that its own click is left out. Deleting the
// checked last item moves the choice to the new last index, 3. Clearing leaves -1. Neither change
// fires OnClick.
TEST_F(RadioGroup, ShrinkingTheItemsClampsTheChoice) {
    group->SetItemIndex(4);
    clicks = 0;
    group->Items()->Delete(4);
    EXPECT_EQ(group->ItemIndex(), 3);
    EXPECT_EQ(Checked(), 3);
    // There is one button per remaining item.
    EXPECT_EQ(group->ButtonCount(), 4);
    group->Items()->Clear();
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(group->ButtonCount(), 0);
    EXPECT_EQ(clicks, 0) << "no click for a choice the items forced";
}

TEST_F(RadioGroup, DisablingTheGroupDisablesAndGreysItsButtons) {
    group->SetItemIndex(0);
    ShowForm();
    // Grabs the enabled rendering so the disabled one can be compared with it pixel for pixel.
    const QImage enabled = NativeButton(group, 0)->grab().toImage();
    group->SetEnabled(false);
    for (int i = 0; i < group->ButtonCount(); ++i) {
        EXPECT_FALSE(group->Buttons(i)->Enabled());
        EXPECT_FALSE(NativeButton(group, i)->isEnabled());
    }
    EXPECT_NE(NativeButton(group, 0)->grab().toImage(), enabled);
    // The click lands on a disabled native button, and the choice stays at 0.
    Click(NativeButton(group, 2));
    EXPECT_EQ(group->ItemIndex(), 0) << "a disabled group takes no clicks";
    group->SetEnabled(true);
    // Enabling the group again re-enables the native buttons too.
    EXPECT_TRUE(NativeButton(group, 2)->isEnabled());
}

// ItemIndex = 1 comes before Items.Strings in the text, yet once the items exist the choice is
// still 1. The classes are registered so the reader can create the group and the panel from their
// names. The fixture's panel is deleted before reading.
TEST_F(RadioGroup, AFormFileMayNameTheChoiceBeforeTheItems) {
    RegisterStandardClasses();
    RegisterClass(TPanel::StaticClass());
    delete panel;
    ReadComponentText(form, R"(object Form1: TForm
  object Panel5: TPanel
    Left = 1
    Top = 1
    Width = 178
    Height = 45
    BevelOuter = bvNone
    object RadioGroup2: TRadioGroup
      Left = -2
      Top = -10
      Width = 300
      Height = 57
      ItemIndex = 1
      Items.Strings = (
        'Shut down at:'
        'Shut down after:')
      TabOrder = 0
    end
  end
end)");
    auto* g = dynamic_cast<TRadioGroup*>(form->FindComponent("RadioGroup2"));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->ItemIndex(), 1);
    ASSERT_EQ(g->ButtonCount(), 2);
    EXPECT_TRUE(g->Buttons(1)->Checked());
    EXPECT_FALSE(g->Buttons(0)->Checked());
    EXPECT_EQ(g->Buttons(0)->Caption(), "Shut down at:");
    // The text sets no colour, and the group ends up with ParentColor on.
    EXPECT_TRUE(g->ParentColor());
    form->Show();
    QApplication::processEvents();
    // The native button's text is checked only after the form is shown.
    EXPECT_EQ(qobject_cast<QAbstractButton*>(WidgetOf(g->Buttons(1)))->text(), "Shut down after:");
}

// With 8 x 10 the computed button widths are negative and the heights not positive. The native
// widgets get 0 x 0, not a negative size. At 185 x 105 they get a real width again.
TEST_F(RadioGroup, AGroupTooSmallForItsItemsKeepsTheComputedButtonSizes) {
    ShowForm();
    group->SetBounds(0, 0, 8, 10);  // room for neither the caption line nor a frame
    for (int i = 0; i < group->ButtonCount(); ++i) {
        EXPECT_LT(group->Buttons(i)->Width(), 0);
        EXPECT_LE(group->Buttons(i)->Height(), 0);
        EXPECT_EQ(NativeButton(group, i)->size(), QSize(0, 0));
    }
    group->SetBounds(0, 0, 185, 105);
    EXPECT_GT(NativeButton(group, 0)->width(), 0);
}
