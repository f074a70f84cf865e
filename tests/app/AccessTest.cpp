// The program without a mouse and to a screen reader: the keyboard path through the main
// window and the about box, and what Qt's accessibility tree says of the painted controls.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <functional>
#include <utility>

#include "app/About_Form.h"
#include "app/AuthorDetails.h"
#include "platform/qt/QtPeer.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/QtInput.h"

namespace {

// Keyboard and accessibility helpers on top of the program fixture; each one reaches Qt through
// WidgetOf, the widget behind a control.
class Access : public ProgramFixture {
protected:
    // The key as the focused control's window receives it.
    void Key(TCustomForm* window, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The key goes to the focused control's own widget, where Qt would deliver a real press.
        // With no focused control the assertion ends this helper, not the test, and Pump then lets
        // the resulting focus changes and clicks run.
        TWinControl* focused = window->FocusedControl();
        ASSERT_NE(focused, nullptr);
        SendKey(WidgetOf(focused), key, text, mods);
        Pump();
    }
    // Tabs on until the control has the focus; false if it never comes.
    bool TabTo(TCustomForm* window, const std::function<bool()>& reached) {
        // Thirty presses bound the search, so a control missing from the tab order fails instead
        // of tabbing forever; reached is checked before each press and once more after the last.
        for (int i = 0; i < 30 && !reached(); ++i) Key(window, Qt::Key_Tab);
        return reached();
    }
    static QAccessibleInterface* Of(const TControl* control) {
        // Null when Qt has no interface for the widget; callers assert on that first.
        return QAccessible::queryAccessibleInterface(WidgetOf(control));
    }
    // Every interface below one, depth first.
    static void Walk(QAccessibleInterface* iface, const std::function<void(QAccessibleInterface*)>& visit) {
        // Parents come before children, and children in index order; a null child is skipped
        // together with its branch.
        visit(iface);
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface* c = iface->child(i)) Walk(c, visit);
    }
    // The interfaces that a relation of this kind names, by their names.
    static QStringList Related(QAccessibleInterface* iface, QAccessible::Relation relation) {
        QStringList names;
        // Only the other side's name is kept, in the order relations gives it.
        for (const auto& [other, kind] : iface->relations(relation)) names << other->text(QAccessible::Name);
        return names;
    }
    static QAccessibleInterface* Find(TCustomForm* window, QAccessible::Role role, const QString& name) {
        QAccessibleInterface* found = nullptr;
        Walk(QAccessible::queryAccessibleInterface(WidgetOf(window)), [&](QAccessibleInterface* i) {
            // The guard keeps the first match in depth-first order; the rest of the tree is still
            // walked, and null means no match.
            if (!found && i->role() == role && i->text(QAccessible::Name) == name) found = i;
        });
        return found;
    }
};

}  // namespace

// The Down arrow moves the mode from item 0 to item 1, and the fields get 0 and 2. The delay is
// then 2 min = 120000 ms, so each hundredth step is 1200 ms.
TEST_F(Access, WithTheKeyboardOnlyTheDelayIsChosenTypedAndStarted) {
    // The window opens with the focus on the chosen kind of ending.
    ASSERT_NE(form->FocusedControl(), nullptr);
    EXPECT_EQ(form->FocusedControl(), form->RadioGroup1->Buttons(4));
    ASSERT_TRUE(TabTo(form, [&] { return form->RadioGroup2->Buttons(0)->Focused(); }));
    Key(form, Qt::Key_Down);
    EXPECT_EQ(form->RadioGroup2->ItemIndex(), 1) << "the arrow chooses \"Shut down after:\"";
    ASSERT_TRUE(TabTo(form, [&] { return form->Edit3->Focused(); }));
    // The expected 0:2 shows that the typed digits replaced the fields' earlier 1 and 30.
    Type(WidgetOf(form->FocusedControl()), "0");
    Key(form, Qt::Key_Tab);
    Type(WidgetOf(form->FocusedControl()), "2");
    EXPECT_EQ(form->Edit3->GetText() + ":" + form->Edit4->GetText(), "0:2");
    // Sent to the focused minutes field, Alt+S still reaches Start through the & of its caption.
    Key(form, Qt::Key_S, "s", Qt::AltModifier);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 1200u);
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "&Pause");
}

TEST_F(Access, StartAndResetAreOnTheTabPathAndAnswerEnterAndTheirLetters) {
    ASSERT_TRUE(TabTo(form, [&] { return form->OkBtn->Focused(); }));
    Key(form, Qt::Key_Tab);
    EXPECT_TRUE(form->BitBtn2->Focused());
    // Mode 1 with the fields as they are gives Start a delay; SetFocus and Return then press it
    // from the keyboard.
    form->RadioGroup2->SetItemIndex(1);
    form->OkBtn->SetFocus();
    Key(form, Qt::Key_Return);
    EXPECT_TRUE(form->Timer1->Enabled());
    // Starting hid the window, so it is shown again before Reset takes the focus.
    form->ShowSonvara1Click(form);
    Pump();
    form->BitBtn2->SetFocus();
    Key(form, Qt::Key_R, "r");  // a button takes no characters: the letter is Reset's
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "&Start");
}

TEST_F(Access, TheStartButtonIsOnePushButtonNamedByItsCaption) {
    // Start is painted from a frame and an inner button; the checks below expect a single push
    // button.
    QAccessibleInterface* start = Of(form->OkBtn);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->role(), QAccessible::Button);
    // The name drops the & of &Start, and the accelerator is Alt with the letter after it.
    EXPECT_EQ(start->text(QAccessible::Name), "Start");
    EXPECT_EQ(start->text(QAccessible::Accelerator), "Alt+S");
    EXPECT_EQ(start->childCount(), 0) << "its frame and inner button are only its look";
    EXPECT_TRUE(start->state().focusable);
    EXPECT_FALSE(start->state().disabled);
    // Pointer equality works because Qt keeps one interface per object.
    EXPECT_EQ(Find(form, QAccessible::Button, "Start"), start) << "reached from the window";
    EXPECT_NE(Find(form, QAccessible::Button, "Reset"), nullptr);

    ASSERT_NE(start->actionInterface(), nullptr);
    EXPECT_EQ(start->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{"Alt+S"});
    form->RadioGroup2->SetItemIndex(1);
    // Pressed through the action interface, as a screen reader does; the name then follows the
    // caption to Pause.
    start->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form->Timer1->Enabled()) << "a screen reader's press starts the countdown";
    EXPECT_EQ(start->text(QAccessible::Name), "Pause");

    form->OkBtn->SetButtonEnabled(false);
    EXPECT_TRUE(start->state().disabled);
}

TEST_F(Access, TheGaugeIsAProgressBarWithItsValue) {
    QAccessibleInterface* gauge = Of(form->CGauge1);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->role(), QAccessible::ProgressBar);
    ASSERT_NE(gauge->valueInterface(), nullptr);
    EXPECT_EQ(gauge->valueInterface()->currentValue().toInt(), 0);
    EXPECT_EQ(gauge->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(gauge->valueInterface()->maximumValue().toInt(), 100);
    form->RadioGroup2->SetItemIndex(1);
    // Each direct call of the timer handler is one step, so seven calls leave the gauge at 7 of
    // 100.
    form->OkBtnClick(form->OkBtn);
    for (int i = 0; i < 7; ++i) form->Timer1Timer(form->Timer1);
    EXPECT_EQ(gauge->valueInterface()->currentValue().toInt(), 7);
    EXPECT_EQ(gauge->text(QAccessible::Value), "7%");
    // Named by the title over its panel, and not for the user to change.
    EXPECT_EQ(gauge->text(QAccessible::Name), "Process:");
    EXPECT_TRUE(gauge->state().readOnly);
    EXPECT_EQ(Related(gauge, QAccessible::Label), QStringList{"Process:"});
}

TEST_F(Access, TheWindowIsAFrameAndTheModesAndKindsAreRadioButtonsInGroupsNamedByTheirTitles) {
    QAccessibleInterface* window = Of(form);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Sonvara 1.21");
    for (const auto& [group, title] :
         {std::pair{form->RadioGroup2, "Event on:"}, std::pair{form->RadioGroup1, "Shut down:"}}) {
        // Each group is named and labelled by its title, and each of its buttons by its line of
        // Items, checked only at ItemIndex.
        QAccessibleInterface* g = Of(group);
        EXPECT_EQ(g->role(), QAccessible::Grouping);
        EXPECT_EQ(g->text(QAccessible::Name), title);
        EXPECT_EQ(Related(g, QAccessible::Label), QStringList{title});
        for (int i = 0; i < group->ButtonCount(); ++i) {
            QAccessibleInterface* b = Of(group->Buttons(i));
            EXPECT_EQ(b->role(), QAccessible::RadioButton);
            EXPECT_EQ(b->text(QAccessible::Name).toStdString(), (*group->Items())[i]);
            EXPECT_EQ(b->state().checked, i == group->ItemIndex());
            EXPECT_EQ(b->parent(), g) << "each button inside its group";
        }
    }
    // The checked state follows SetItemIndex at once, with no events pumped.
    form->RadioGroup2->SetItemIndex(1);
    EXPECT_TRUE(Of(form->RadioGroup2->Buttons(1))->state().checked);
    EXPECT_FALSE(Of(form->RadioGroup2->Buttons(0))->state().checked);
}

TEST_F(Access, EachFieldIsNamedForWhatItHoldsAndLabelledByItsUnit) {
    const std::pair<TZuvexFlatEdit*, const char*> fields[] = {{form->Edit1, "Shut down at: hours"},
                                                              {form->Edit2, "Shut down at: minutes"},
                                                              {form->Edit3, "Shut down after: hours"},
                                                              {form->Edit4, "Shut down after: minutes"}};
    for (const auto& [edit, name] : fields) {
        // Searched by role and name, so the match is the inner Qt edit, not the TZuvexFlatEdit
        // around it.
        QAccessibleInterface* field = Find(form, QAccessible::EditableText, name);
        ASSERT_NE(field, nullptr) << name;
        ASSERT_NE(field->textInterface(), nullptr) << "Qt's own edit interface reads the text";
        // The whole text, from character 0 to the count, must equal the control's own.
        EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()).toStdString(),
                  edit->GetText());
        const QStringList units = Related(field, QAccessible::Label);
        // The unit is chosen by the name's last word: h. for hours, m. for minutes.
        EXPECT_EQ(units, QStringList{QString(name).endsWith("hours") ? "h." : "m."}) << name;
        EXPECT_EQ(Of(edit)->text(QAccessible::Name), "") << "its frame reads as nothing of its own";
    }
    // Seen from the label's side: StaticText3 labels the hours field of the delay mode.
    EXPECT_EQ(Related(Of(form->StaticText3), QAccessible::Labelled), QStringList{"Shut down after: hours"});
}

TEST_F(Access, TheAboutBoxShowsLinksAndClosesFromTheKeyboard) {
    QString links, download, authorName;
    bool okFocused = false, modal = false;
    QAccessible::Role role{};
    // The first lambda opens the box modally and the second runs while it is up. What it reads is
    // copied out, since the box is gone before the checks below.
    WhileModal([&] { form->About1->Click(); },
               [&] {
                   for (TZuvexLabel* label : {AboutForm->ZuvexLabel1, AboutForm->ZuvexLabel3}) {
                       QAccessibleInterface* link = Of(label);
                       // An ASSERT here leaves only the lambda.
                       ASSERT_NE(link, nullptr);
                       EXPECT_EQ(link->role(), QAccessible::Link);
                       EXPECT_TRUE(link->state().linked);
                       links += link->text(QAccessible::Name) + ";";
                   }
                   role = Of(AboutForm)->role();
                   modal = Of(AboutForm)->state().modal;
                   download = Of(AboutForm->ZuvexLabel2)->text(QAccessible::Name);
                   authorName = Of(AboutForm->Label3)->text(QAccessible::Name);
                   // This press is what puts the mailto URL into opener.opened.
                   Of(AboutForm->ZuvexLabel1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                   okFocused = AboutForm->OkBtn->Focused();
                   Key(AboutForm, Qt::Key_Return);
               });
    EXPECT_TRUE(okFocused) << "the box opens with the focus on Ok";
    EXPECT_EQ(role, QAccessible::Dialog);
    EXPECT_TRUE(modal);
    EXPECT_EQ(download, QString::fromStdString(std::string(author::kDownloadSite) + " " + author::kDownloadFile))
        << "the wrapping runs of spaces read as one";
    EXPECT_EQ(authorName, "The developers of Sonvara");
    EXPECT_EQ(links, QString::fromStdString(std::string(author::kEmail) + ";Sonvara 1.21" + author::kMakersMark + ";"));
    // Only one URL: the second link was read but never pressed.
    EXPECT_EQ(opener.opened, std::vector<std::string>{std::string("mailto:") + author::kEmail});
    EXPECT_EQ(AboutForm, nullptr) << "Enter on Ok closed it";
}
