/*
 * Exercises the hot-key control: its starting state, the rule that swaps in the Modifiers set when
 * a key and shift state fall in InvalidKeys, live typing fed as Qt key events, its painting, and a
 * form-file round trip. Every test gets a fresh fixture: a form owned by Application holding the
 * hot-key box and a plain edit placed below it as the next focus target. Deleting the form in
 * TearDown also frees both controls, since the form owns them. Key helpers send events straight to
 * the box's native widget, so the box must be shown and focused first for the typing test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/stdctrls/Edit.h"
#include "platform/core/stdctrls/HotKey.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "tests/support/QtInput.h"

namespace {

class HotKey : public ::testing::Test {
protected:
    void SetUp() override {
        // Owned by Application but deleted in TearDown, so no form survives from one test to the
        // next.
        form = new TForm(Application);
        form->SetBounds(50, 50, 300, 200);
        box = new THotKey(form);
        box->SetParent(form);
        box->SetBounds(8, 8, 140, 21);
        // A second focusable control, so that Tab in the typing test has somewhere to move the
        // focus.
        other = new TEdit(form);
        other->SetParent(form);
        other->SetBounds(8, 40, 120, 21);
    }
    void TearDown() override { delete form; }
    // Pumping after Show lets the native widget appear before SetFocus, and pumping again lets the
    // focus arrive before any key is sent.
    void ShowAndFocus() {
        form->Show();
        Pump();
        box->SetFocus();
        Pump();
    }
    // sendEvent delivers at once, to the box's widget itself rather than through focus routing;
    // the modifiers passed must already include the key being pressed, as Qt reports them.
    void Press(int key, Qt::KeyboardModifiers mods) {
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QApplication::sendEvent(WidgetOf(box), &e);
    }
    void Release(int key, Qt::KeyboardModifiers mods) {
        QKeyEvent e(QEvent::KeyRelease, key, mods);
        QApplication::sendEvent(WidgetOf(box), &e);
    }
    TForm* form;
    THotKey* box;
    TEdit* other;
};

}  // namespace

TEST_F(HotKey, StartsAsThePlatformsControl) {
    // The defaults checked here are Alt+A, with no modifier or Shift alone refused and Alt as the
    // replacement.
    EXPECT_EQ(box->HotKey(), scAlt | 'A');
    EXPECT_EQ(box->InvalidKeys(), (THKInvalidKeys{hcNone, hcShift}));
    EXPECT_EQ(box->Modifiers(), THKModifiers{hkAlt});
    EXPECT_TRUE(box->TabStop());
    EXPECT_EQ(box->DisplayText(), "Alt+A");
    box->SetHotKey(0);
    EXPECT_EQ(box->DisplayText(), "None");
}

// For each case, Combine keeps the held shift state unless that state is in InvalidKeys, in which
// case Modifiers takes its place: 'K' with nothing held is hcNone, refused, so the default hkAlt
// gives scAlt | 'K', while Ctrl+K is allowed and kept as it is.
TEST_F(HotKey, ACombinationItRefusesGetsTheModifiersInstead) {
    const struct {
        Word key;
        TShiftState shift;
        TShortCut expected;
    } cases[] = {
        {'K', {}, scAlt | 'K'},         // hcNone is refused
        {'K', {ssShift}, scAlt | 'K'},  // hcShift is refused
        {'K', {ssCtrl}, scCtrl | 'K'},   {'K', {ssCtrl, ssShift}, scCtrl | scShift | 'K'},
        {VK_F4, {ssAlt}, scAlt | VK_F4},
    };
    for (const auto& c : cases) EXPECT_EQ(box->Combine(c.key, c.shift), c.expected) << ShortCutToText(c.expected);
    // With only Ctrl+Alt refused and Ctrl+Shift as the replacement, Ctrl+Alt+K becomes
    // Ctrl+Shift+K, and a bare 'K' is now allowed.
    box->SetInvalidKeys({hcCtrlAlt});
    box->SetModifiers({hkCtrl, hkShift});
    EXPECT_EQ(box->Combine('K', {ssCtrl, ssAlt}), scCtrl | scShift | 'K');
    EXPECT_EQ(box->Combine('K', {}), 'K');
}

TEST_F(HotKey, TypingShowsTheModifiersHeldThenTheCombination) {
    ShowAndFocus();
    // While only modifiers are held, the text ends in "+" and no key is chosen yet.
    Press(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(box->DisplayText(), "Ctrl+");
    Press(Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->DisplayText(), "Ctrl+Shift+");
    Press(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box->HotKey(), scCtrl | scShift | 'K');
    EXPECT_EQ(box->DisplayText(), "Ctrl+Shift+K");
    Release(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    Release(Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    Release(Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(box->DisplayText(), "Ctrl+Shift+K") << "letting go keeps what was typed";
    // Modifiers let go without a key leave the box empty; Backspace clears too.
    Press(Qt::Key_Alt, Qt::AltModifier);
    Release(Qt::Key_Alt, Qt::AltModifier);
    // A lone Alt released with no key clears the combination entirely, rather than keeping Alt+ or
    // returning to the Alt+A default.
    EXPECT_EQ(box->HotKey(), 0);
    EXPECT_EQ(box->DisplayText(), "None");
    Press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(box->DisplayText(), "Ctrl+F5");
    SendKey(WidgetOf(box), Qt::Key_Backspace);
    EXPECT_EQ(box->DisplayText(), "None");
    // Tab is no short-cut: it moves the focus on.
    SendKey(WidgetOf(box), Qt::Key_Tab);
    Pump();
    EXPECT_TRUE(other->Focused());
    EXPECT_EQ(box->HotKey(), 0);
}

// Grabbing the widget before and after SetHotKey shows that the change is actually repainted, not
// only stored.
TEST_F(HotKey, ShowsTheCombinationAsText) {
    form->Show();
    Pump();
    const QImage before = WidgetOf(box)->grab().toImage();
    box->SetHotKey(scCtrl | scShift | 'K');
    Pump();
    const QImage after = WidgetOf(box)->grab().toImage();
    EXPECT_NE(before, after);
    // The sunken edge and a window-coloured face.
    EXPECT_EQ(PixelAt(WidgetOf(box), 0, 0), RgbOf(clBtnShadow));
    // (130, 18) lies inside the 140 x 21 box, clear of its edge.
    EXPECT_EQ(PixelAt(WidgetOf(box), 130, 18), RgbOf(clWindow));
}

TEST_F(HotKey, AFormFileOmitsTheDefaultsAndKeepsTheRest) {
    RegisterStandardClasses();
    box->SetName("HotKey1");
    std::string text = WriteComponentText(form);
    // At defaults, not even the HotKey value is written.
    EXPECT_EQ(text.find("HotKey ="), std::string::npos) << text;
    EXPECT_EQ(text.find("InvalidKeys"), std::string::npos) << text;
    EXPECT_EQ(text.find("Modifiers"), std::string::npos) << text;
    // VK_F1 + 4 is F5; an empty InvalidKeys and hkExt are both non-defaults, so all three
    // properties must be written.
    box->SetHotKey(scCtrl | (VK_F1 + 4));
    box->SetInvalidKeys({});
    box->SetModifiers({hkCtrl, hkExt});
    text = WriteComponentText(form);
    EXPECT_NE(text.find("InvalidKeys = []"), std::string::npos) << text;
    EXPECT_NE(text.find("Modifiers = [hkCtrl, hkExt]"), std::string::npos) << text;
    // The originals are freed first, so that the component named HotKey1 afterwards can only be
    // the one the reader created.
    delete box;
    delete other;
    ReadComponentText(form, text);
    auto* copy = dynamic_cast<THotKey*>(form->FindComponent("HotKey1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->HotKey(), scCtrl | (VK_F1 + 4));
    EXPECT_TRUE(copy->InvalidKeys().Empty());
    EXPECT_EQ(copy->Modifiers(), (THKModifiers{hkCtrl, hkExt}));
}
