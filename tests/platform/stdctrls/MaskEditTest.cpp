/*
 * Drives the masked edit through its native QLineEdit: typing against a mask, deletions that leave
 * positions in place, Escape, validation and the refusal to let the focus go, the clipboard, the
 * byte-buffer selection calls, a form-file round trip, and text that reaches the native widget
 * other than through keys. Per-test state is set in SetUp and undone in TearDown: DateSeparator is
 * set to '.', so each '/' in the masks shows as '.'. Application's beep and exception hooks are
 * replaced with counters, so refused input and the mask error can be counted instead of sounding
 * or showing. In each mask, the part after the last ';' is the blank character, and a 0 before it
 * leaves the literals out of Text.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/rtl/DateUtils.h"
#include "platform/core/stdctrls/MaskEdit.h"
#include "platform/core/stdctrls/StandardClasses.h"
#include "tests/support/QtInput.h"

namespace {

// The control's native widget is expected to be a QLineEdit; qobject_cast yields null if it is
// not.
QLineEdit* LineOf(const TControl* c) { return qobject_cast<QLineEdit*>(WidgetOf(c)); }

class MaskEdit : public ::testing::Test {
protected:
    void SetUp() override {
        // DateSeparator is global state, saved here and restored in TearDown so that other tests
        // see their own value.
        savedSeparator = DateSeparator;
        DateSeparator = '.';
        form = new TForm(Application);
        form->SetBounds(50, 50, 300, 200);
        edit = new TMaskEdit(form);
        edit->SetParent(form);
        edit->SetBounds(8, 8, 120, 21);
        other = new TEdit(form);
        other->SetParent(form);
        other->SetBounds(8, 40, 120, 21);
        edit->OnChange = TNotifyEvent([this](TObject*) { ++changes; });
        edit->OnEnter = TNotifyEvent([this](TObject*) { log.push_back("enter"); });
        edit->OnExit = TNotifyEvent([this](TObject*) { log.push_back("exit"); });
        other->OnEnter = TNotifyEvent([this](TObject*) { log.push_back("other enter"); });
        Application->OnBeep = [this] { ++beeps; };
        // Exceptions raised while events are handled land here rather than propagating, which is
        // how the focus-refusal test sees the mask error.
        Application->OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
    }
    void TearDown() override {
        delete form;
        // Application outlives the fixture and these handlers capture this, so they are cleared
        // before the fixture goes.
        Application->OnBeep = nullptr;
        Application->OnException = nullptr;
        DateSeparator = savedSeparator;
    }
    void ShowAndFocus() {
        form->Show();
        Pump();
        edit->SetFocus();
        Pump();
    }
    // Sends a key with no text, for editing keys that insert nothing.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) { SendKey(LineOf(edit), key, {}, mods); }

    char savedSeparator;
    TForm* form;
    TMaskEdit* edit;
    TEdit* other;
    int changes = 0, beeps = 0;
    std::vector<std::string> log, errors;
};

}  // namespace

TEST_F(MaskEdit, TypingFillsPositionsStepsOverLiteralsAndRefusesMisfitsWithABeep) {
    edit->SetEditMask("!99/99/0000;1; ");
    ShowAndFocus();
    EXPECT_EQ(edit->EditText(), "  .  .    ");
    edit->SetSelStart(0);
    changes = 0;
    // The 'x' at a digit position is refused with one beep and no move; the digits step over the
    // '.' literal by themselves.
    Type(LineOf(edit), "05x03");
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(edit->EditText(), "05.03.    ");
    Type(LineOf(edit), "2000");
    EXPECT_EQ(edit->EditText(), "05.03.2000");
    EXPECT_EQ(edit->Text(), "05.03.2000");
    // Eight accepted digits (four, then four) give eight OnChange calls; the refused 'x' gives
    // none.
    EXPECT_EQ(changes, 8) << "one change per accepted character";
    EXPECT_EQ(LineOf(edit)->text().toStdString(), "05.03.2000") << "the native edit shows EditText";
    // Typing overwrites; the last position takes no more.
    edit->SetSelStart(3);
    Type(LineOf(edit), "1");
    EXPECT_EQ(edit->EditText(), "05.13.2000");
    edit->SetSelStart(10);
    // SelStart 10 is past the last position, so the '1' is refused with the second beep.
    Type(LineOf(edit), "1");
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(edit->EditText(), "05.13.2000");
    // A separator typed early moves on to the next field; "!" puts the blanks left in Text.
    edit->Clear();
    edit->SetSelStart(0);
    Type(LineOf(edit), "5.3.2000");
    // Each '.' typed after a single digit jumps to the next field and leaves a blank, and counts
    // as no misfit.
    EXPECT_EQ(edit->EditText(), "5 .3 .2000");
    EXPECT_EQ(edit->Text(), " 5. 3.2000");
    EXPECT_EQ(beeps, 2);
}

TEST_F(MaskEdit, BackspaceAndDeleteBlankPositionsWithoutMovingTheRest) {
    edit->SetEditMask("(999) 000-0000;0;_");
    edit->SetText("5551234567");
    ShowAndFocus();
    EXPECT_EQ(edit->EditText(), "(555) 123-4567");
    edit->SetSelStart(6);  // after the literals ") ", before "1"
    // From position 6, Backspace skips back over the literals ") " and blanks the '5' at position
    // 3, where the caret stays.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(edit->EditText(), "(55_) 123-4567");
    EXPECT_EQ(edit->SelStart(), 3);
    edit->SetSelStart(9);
    Key(Qt::Key_Delete);  // on the literal "-": the next position goes
    EXPECT_EQ(edit->EditText(), "(55_) 123-_567");
    edit->SetSelStart(1);
    // The selection from 1 to 9 covers the area code and the next three digits; only the
    // non-literal positions are blanked.
    edit->SetSelLength(8);
    Key(Qt::Key_Delete);
    EXPECT_EQ(edit->EditText(), "(___) ___-_567");
    // The 0 in the mask leaves the literals out of Text.
    EXPECT_EQ(edit->Text(), "567       ");
    EXPECT_TRUE(edit->Modified());
}

TEST_F(MaskEdit, EscapeRestoresTheTextAsItWasWhenEditingBegan) {
    edit->SetEditMask("00:00;1;_");
    edit->SetText("12:30");
    ShowAndFocus();
    edit->SetSelStart(0);
    Type(LineOf(edit), "09");
    EXPECT_EQ(edit->EditText(), "09:30");
    Key(Qt::Key_Escape);
    // Escape brings back "12:30", the text as it stood when editing began, and clears Modified.
    EXPECT_EQ(edit->EditText(), "12:30");
    EXPECT_FALSE(edit->Modified());
}

TEST_F(MaskEdit, ValidateEditRaisesTheMaskErrorAndPutsTheCaretOnTheFirstGap) {
    edit->SetEditMask("(999) 000-0000;1;_");
    // The later call with "(5) 123-4567" passes, so the 9 positions may stay blank while every 0
    // position must be filled.
    edit->SetText("(5) 12");
    form->Show();
    Pump();
    try {
        edit->ValidateEdit();
        FAIL() << "no error";
    } catch (const EMaskEditError& e) {
        // The message equals a default-built EMaskEditError's and contains "Invalid input value".
        EXPECT_STREQ(e.what(), EMaskEditError().what());
        EXPECT_NE(std::string(e.what()).find("Invalid input value"), std::string::npos);
    }
    // The caret is moved to position 8, the first required position the validation found unfilled.
    EXPECT_EQ(edit->SelStart(), 8);
    static_assert(std::is_base_of_v<Exception, EMaskEditError>);
    edit->SetText("(5) 123-4567");
    EXPECT_NO_THROW(edit->ValidateEdit());
}

TEST_F(MaskEdit, LeavingWithTextThatFailsTheMaskKeepsTheFocusWithoutExitOrEnter) {
    edit->SetEditMask("00:00;1;_");
    ShowAndFocus();
    log.clear();
    edit->SetSelStart(0);
    Type(LineOf(edit), "1");
    // Tab with "1_:__" fails validation: the error reaches OnException, one beep sounds, and the
    // focus stays.
    SendKey(LineOf(edit), Qt::Key_Tab);
    Pump();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], EMaskEditError().what());
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(edit->Focused());
    EXPECT_TRUE(LineOf(edit)->hasFocus());
    EXPECT_EQ(edit->SelStart(), 1) << "the caret on the first required blank";
    // A click elsewhere is refused the same way; coming back enters nothing.
    Click(LineOf(other));
    Pump();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_TRUE(edit->Focused());
    edit->SetFocus();
    Click(LineOf(edit));
    Pump();
    // Neither the refused attempts to leave nor the return produce OnExit or OnEnter, since the
    // focus never left.
    EXPECT_TRUE(log.empty()) << log.front();
    // Filled in, the focus leaves as usual.
    edit->SetSelStart(1);
    Type(LineOf(edit), "234");
    SendKey(LineOf(edit), Qt::Key_Tab);
    Pump();
    EXPECT_TRUE(other->Focused());
    // Once filled, leaving fires this edit's OnExit before the other edit's OnEnter.
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "other enter"}));
}

// A text still all blanks does not trigger the check, so Tab moves on with no error.
TEST_F(MaskEdit, AnUntouchedTextLetsTheFocusGo) {
    edit->SetEditMask("00:00;1;_");
    ShowAndFocus();
    SendKey(LineOf(edit), Qt::Key_Tab);
    Pump();
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(other->Focused());
}

TEST_F(MaskEdit, PastingAppliesTheMaskAndCutBlanks) {
    edit->SetEditMask("(999) 000-0000;1;_");
    ShowAndFocus();
    QGuiApplication::clipboard()->setText("555-123-4567");
    edit->SetSelStart(0);
    Key(Qt::Key_V, Qt::ControlModifier);
    // The pasted text is fitted position by position: its digits fill the digit positions and its
    // own '-' characters are skipped.
    EXPECT_EQ(edit->EditText(), "(555) 123-4567");
    QGuiApplication::clipboard()->setText("12ab");
    edit->SetSelStart(6);
    edit->PasteFromClipboard();
    // One misfit refuses the whole paste, so nothing changes.
    EXPECT_EQ(beeps, 1) << "a paste with a misfit is refused";
    EXPECT_EQ(edit->EditText(), "(555) 123-4567");
    edit->SetSelStart(10);
    edit->SetSelLength(4);
    edit->CutToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "4567");
    // Cutting blanks the cut positions instead of closing them up, and the clipboard gets only the
    // digits.
    EXPECT_EQ(edit->EditText(), "(555) 123-____");
    edit->SetSelStart(1);
    edit->SetSelLength(3);
    edit->CopyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "555");
}

TEST_F(MaskEdit, TheSelectionBufferNeverOverrunsAndAlwaysEnds) {
    edit->SetText("жёлтый");  // no mask: a plain edit, multi-byte text
    form->Show();
    Pump();
    edit->SelectAll();
    char buf[8];
    std::memset(buf, 'X', sizeof buf);
    // With size 0 nothing is written, not even a terminator; with size 1 only the terminator fits.
    EXPECT_EQ(edit->GetSelTextBuf(buf, 0), 0);
    EXPECT_EQ(buf[0], 'X');
    EXPECT_EQ(edit->GetSelTextBuf(buf, 1), 0);
    EXPECT_STREQ(buf, "");
    // Four bytes fit; the fourth would split a character in two.
    std::memset(buf, 'X', sizeof buf);
    // Size 4 leaves three bytes for text. "ж" takes two bytes in UTF-8; the next character would
    // need two more, so two bytes are copied, and buf[4] shows that nothing is written past the
    // size.
    EXPECT_EQ(edit->GetSelTextBuf(buf, 4), 2);
    EXPECT_STREQ(buf, "ж");
    EXPECT_EQ(buf[4], 'X');
    EXPECT_EQ(edit->GetSelTextBuf(nullptr, 10), 0);
    edit->SetSelStart(0);
    edit->SetSelLength(2);
    // SelStart and SelLength count characters: the two selected are "жё", replaced by the two
    // bytes "ab". GetTextLen counts bytes: 2 + 4 * 2 = 10. A null buffer leaves the text as it
    // was.
    edit->SetSelTextBuf("ab");
    EXPECT_EQ(edit->Text(), "abлтый");
    EXPECT_EQ(edit->GetTextLen(), 10);
    edit->SetSelTextBuf(nullptr);
    EXPECT_EQ(edit->Text(), "abлтый");
}

TEST_F(MaskEdit, TheClipboardOperationsOfAPlainEdit) {
    other->SetText("hello world");
    form->Show();
    Pump();
    other->SetSelStart(0);
    other->SetSelLength(5);
    // Without a mask, cutting removes the selected text outright, unlike the masked cut that
    // leaves blanks.
    other->CutToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "hello");
    EXPECT_EQ(other->Text(), " world");
    other->SetSelStart(6);
    other->PasteFromClipboard();
    EXPECT_EQ(other->Text(), " worldhello");
    other->SetReadOnly(true);
    other->SelectAll();
    other->CutToClipboard();
    other->PasteFromClipboard();
    // On a read-only edit, neither the cut nor the paste changes the text.
    EXPECT_EQ(other->Text(), " worldhello") << "a read-only edit is not changed";
}

TEST_F(MaskEdit, WithoutAMaskItIsAPlainEditAndAMaskRefitsTheText) {
    ShowAndFocus();
    Type(LineOf(edit), "ab12");
    EXPECT_EQ(edit->Text(), "ab12");
    EXPECT_FALSE(edit->IsMasked());
    EXPECT_EQ(beeps, 0);
    // Setting a mask refits the existing "ab12" into "LL-00", adding the literal; removing the
    // mask keeps that text, literal included.
    edit->SetEditMask("LL-00;1;_");
    EXPECT_TRUE(edit->IsMasked());
    EXPECT_EQ(edit->EditText(), "ab-12");
    edit->SetEditMask("");
    EXPECT_EQ(edit->Text(), "ab-12");
}

TEST_F(MaskEdit, AFormFileKeepsTheMaskAndTheTextAndOmitsTheDefaults) {
    RegisterStandardClasses();
    edit->SetName("MaskEdit1");
    edit->SetEditMask("!99/99/0000;1; ");
    edit->SetText("5.3.2000");
    const std::string text = WriteComponentText(form);
    EXPECT_NE(text.find("EditMask = '!99/99/0000;1; '"), std::string::npos) << text;
    // Text is written in its Text form, " 5. 3.2000", not as it was set; AutoSelect and TabStop
    // are at their defaults and are not written.
    EXPECT_NE(text.find("Text = ' 5. 3.2000'"), std::string::npos) << text;
    EXPECT_EQ(text.find("AutoSelect"), std::string::npos);
    EXPECT_EQ(text.find("TabStop"), std::string::npos);
    // The originals are freed first, so MaskEdit1 afterwards can only be the component the reader
    // created.
    delete edit;
    delete other;
    ReadComponentText(form, text);
    auto* copy = dynamic_cast<TMaskEdit*>(form->FindComponent("MaskEdit1"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->EditMask(), "!99/99/0000;1; ");
    EXPECT_EQ(copy->EditText(), " 5. 3.2000");
}

TEST_F(MaskEdit, TextThatReachesTheNativeEditPastTheKeysIsFittedToo) {
    // The leading '>' upper-cases letters as they are placed.
    edit->SetEditMask(">LL-00;1;_");
    ShowAndFocus();
    edit->SetSelStart(0);
    changes = 0;
    // Characters beyond Latin-1 go straight to the native edit, which would insert them.
    SendKey(LineOf(edit), 0, QString::fromUtf8("ж"));
    EXPECT_EQ(edit->EditText(), "Ж_-__");
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(changes, 1);
    edit->SetSelStart(3);
    // Position 3 is a digit position, so the letter is refused with a beep.
    SendKey(LineOf(edit), 0, QString::fromUtf8("ё"));
    EXPECT_EQ(beeps, 1) << "no letter in a digit position";
    EXPECT_EQ(edit->EditText(), "Ж_-__");
    // The native edit's own paste (its menu) and undo come the same way.
    LineOf(edit)->setSelection(0, 5);
    QGuiApplication::clipboard()->setText("ab12");
    // The native paste over the whole text is fitted and upper-cased like typed input, in both
    // EditText and Text.
    LineOf(edit)->paste();
    EXPECT_EQ(edit->EditText(), "AB-12");
    EXPECT_EQ(edit->Text(), "AB-12");
}
