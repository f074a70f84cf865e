// The program without a mouse and to a screen reader: the keyboard path through the main
// window and the about box, and what Qt's accessibility tree says of the painted controls.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <functional>

#include "app/About_Form.h"
#include "app/AuthorDetails.h"
#include "platform/qt/QtPeer.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/QtInput.h"

namespace {

class Access : public ProgramFixture {
protected:
    // The key as the focused control's window receives it.
    void Key(TCustomForm* window, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        TWinControl* focused = window->FocusedControl();
        ASSERT_NE(focused, nullptr);
        SendKey(WidgetOf(focused), key, text, mods);
        Pump();
    }
    // Tabs on until the control has the focus; false if it never comes.
    bool TabTo(TCustomForm* window, const std::function<bool()>& reached) {
        for (int i = 0; i < 30 && !reached(); ++i) Key(window, Qt::Key_Tab);
        return reached();
    }
    static QAccessibleInterface* Of(const TControl* control) {
        return QAccessible::queryAccessibleInterface(WidgetOf(control));
    }
    // Every interface below one, depth first.
    static void Walk(QAccessibleInterface* iface, const std::function<void(QAccessibleInterface*)>& visit) {
        visit(iface);
        for (int i = 0; i < iface->childCount(); ++i)
            if (QAccessibleInterface* c = iface->child(i)) Walk(c, visit);
    }
    static QAccessibleInterface* Find(TCustomForm* window, QAccessible::Role role, const QString& name) {
        QAccessibleInterface* found = nullptr;
        Walk(QAccessible::queryAccessibleInterface(WidgetOf(window)), [&](QAccessibleInterface* i) {
            if (!found && i->role() == role && i->text(QAccessible::Name) == name) found = i;
        });
        return found;
    }
};

}  // namespace

TEST_F(Access, WithTheKeyboardOnlyTheDelayIsChosenTypedAndStarted) {
    // The window opens with the focus on the chosen kind of ending.
    ASSERT_NE(form->FocusedControl(), nullptr);
    EXPECT_EQ(form->FocusedControl(), form->RadioGroup1->Buttons(4));
    ASSERT_TRUE(TabTo(form, [&] { return form->RadioGroup2->Buttons(0)->Focused(); }));
    Key(form, Qt::Key_Down);
    EXPECT_EQ(form->RadioGroup2->ItemIndex(), 1) << "the arrow chooses \"Shut down after:\"";
    ASSERT_TRUE(TabTo(form, [&] { return form->Edit3->Focused(); }));
    Type(WidgetOf(form->FocusedControl()), "0");
    Key(form, Qt::Key_Tab);
    Type(WidgetOf(form->FocusedControl()), "2");
    EXPECT_EQ(form->Edit3->GetText() + ":" + form->Edit4->GetText(), "0:2");
    Key(form, Qt::Key_S, "s", Qt::AltModifier);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 1200u);
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "&Pause");
}

TEST_F(Access, StartAndResetAreOnTheTabPathAndAnswerEnterAndTheirLetters) {
    ASSERT_TRUE(TabTo(form, [&] { return form->OkBtn->Focused(); }));
    Key(form, Qt::Key_Tab);
    EXPECT_TRUE(form->BitBtn2->Focused());
    form->RadioGroup2->SetItemIndex(1);
    form->OkBtn->SetFocus();
    Key(form, Qt::Key_Return);
    EXPECT_TRUE(form->Timer1->Enabled());
    form->ShowSonvara1Click(form);
    Pump();
    form->BitBtn2->SetFocus();
    Key(form, Qt::Key_R, "r");  // a button takes no characters: the letter is Reset's
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->OkBtn->GetButtonCaption(), "&Start");
}

TEST_F(Access, TheStartButtonIsOnePushButtonNamedByItsCaption) {
    QAccessibleInterface* start = Of(form->OkBtn);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->role(), QAccessible::Button);
    EXPECT_EQ(start->text(QAccessible::Name), "Start");
    EXPECT_EQ(start->text(QAccessible::Accelerator), "Alt+S");
    EXPECT_EQ(start->childCount(), 0) << "its frame and inner button are only its look";
    EXPECT_TRUE(start->state().focusable);
    EXPECT_FALSE(start->state().disabled);
    EXPECT_EQ(Find(form, QAccessible::Button, "Start"), start) << "reached from the window";
    EXPECT_NE(Find(form, QAccessible::Button, "Reset"), nullptr);

    ASSERT_NE(start->actionInterface(), nullptr);
    EXPECT_EQ(start->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{"Alt+S"});
    form->RadioGroup2->SetItemIndex(1);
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
    form->OkBtnClick(form->OkBtn);
    for (int i = 0; i < 7; ++i) form->Timer1Timer(form->Timer1);
    EXPECT_EQ(gauge->valueInterface()->currentValue().toInt(), 7);
    EXPECT_EQ(gauge->text(QAccessible::Value), "7");
    // The titles over the panels read as text.
    EXPECT_NE(Find(form, QAccessible::StaticText, "Process:"), nullptr);
}

TEST_F(Access, TheAboutBoxShowsLinksAndClosesFromTheKeyboard) {
    QString links;
    bool okFocused = false;
    WhileModal([&] { form->About1->Click(); },
               [&] {
                   for (TZuvexLabel* label : {AboutForm->ZuvexLabel1, AboutForm->ZuvexLabel3}) {
                       QAccessibleInterface* link = Of(label);
                       ASSERT_NE(link, nullptr);
                       EXPECT_EQ(link->role(), QAccessible::Link);
                       EXPECT_TRUE(link->state().linked);
                       links += link->text(QAccessible::Name) + ";";
                   }
                   Of(AboutForm->ZuvexLabel1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                   okFocused = AboutForm->OkBtn->Focused();
                   Key(AboutForm, Qt::Key_Return);
               });
    EXPECT_TRUE(okFocused) << "the box opens with the focus on Ok";
    EXPECT_EQ(links, QString::fromStdString(std::string(author::kEmail) + ";Sonvara 1.21" + author::kMakersMark + ";"));
    EXPECT_EQ(opener.opened, std::vector<std::string>{std::string("mailto:") + author::kEmail});
    EXPECT_EQ(AboutForm, nullptr) << "Enter on Ok closed it";
}
