/*
 * Checks how a form moves the focus among nested windowed controls. A move sends OnExit from the
 * old control outward, stops below the common ancestor, then sends OnEnter from the outermost new
 * ancestor inward. SelectNext follows TabOrder across parents, wraps around, and skips disabled
 * controls. Further tests cover an OnEnter handler that moves the focus again and an OnExit
 * handler that throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/kernel/Application.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/stdctrls/Panel.h"

namespace {

std::vector<std::string> gLog;

class FocusPath : public ::testing::Test {
protected:
    // form
    //   p1 (tab 0)
    //     p2 (tab 0)
    //       e1 (tab 0, stop)
    //     e2 (tab 1, stop)
    //   p3 (tab 1)
    //     e3 (tab 0, stop)
    void SetUp() override {
        gLog.clear();
        // The form is owned by the application, and so is every panel Make creates.
        form = new TCustomForm(&app);
        p1 = Make("p1", form, false);
        p2 = Make("p2", p1, false);
        e1 = Make("e1", p2, true);
        e2 = Make("e2", p1, true);
        p3 = Make("p3", form, false);
        e3 = Make("e3", p3, true);
        // Showing the form focuses its first tab stop, e1, and logs the entries checked by the
        // first test.
        form->Show();
    }
    TWinControl* Make(const char* name, TWinControl* parent, bool stop) {
        // Owned by the application but placed in the tree through SetParent, so ownership and
        // parentage differ.
        auto* c = new TPanel(&app);
        c->SetName(name);
        c->SetParent(parent);
        c->SetTabStop(stop);
        c->OnEnter = TNotifyEvent([name](TObject*) { gLog.push_back(std::string("enter ") + name); });
        c->OnExit = TNotifyEvent([name](TObject*) { gLog.push_back(std::string("exit ") + name); });
        return c;
    }
    TApplication app{nullptr};
    TCustomForm* form;
    TWinControl *p1, *p2, *e1, *e2, *p3, *e3;
};

}  // namespace

TEST_F(FocusPath, ShowingAFormFocusesItsFirstTabStopEnteringFromOutermost) {
    EXPECT_EQ(form->FocusedControl(), e1);
    EXPECT_EQ(gLog, (std::vector<std::string>{"enter p1", "enter p2", "enter e1"}));
}

TEST_F(FocusPath, ExitsGoInnermostFirstUpToTheCommonParentThenEntersOutermostFirst) {
    gLog.clear();
    e3->SetFocus();
    EXPECT_EQ(gLog, (std::vector<std::string>{"exit e1", "exit p2", "exit p1", "enter p3", "enter e3"}));
    gLog.clear();
    form->SetFocusedControl(e1);
    // p1 holds both e1 and e2, so this move exits only p2 and enters only e2.
    form->SetFocusedControl(e2);  // p1 contains both: it hears nothing
    EXPECT_EQ(gLog, (std::vector<std::string>{"exit e3", "exit p3", "enter p1", "enter p2", "enter e1", "exit e1",
                                              "exit p2", "enter e2"}));
    EXPECT_TRUE(e2->Focused());
    EXPECT_FALSE(e1->Focused());
}

TEST_F(FocusPath, TabMovesByTabOrderAcrossParentsAndWrapsAround) {
    std::vector<TWinControl*> visited;
    for (int i = 0; i < 4; ++i) {
        form->SelectNext(form->FocusedControl(), true);
        visited.push_back(form->FocusedControl());
    }
    // From e1 the order runs to e2 (tab 1 inside p1), then to e3 inside p3, then wraps to e1 and
    // on to e2.
    EXPECT_EQ(visited, (std::vector<TWinControl*>{e2, e3, e1, e2}));
    form->SelectNext(form->FocusedControl(), false);
    EXPECT_EQ(form->FocusedControl(), e1);
}

TEST_F(FocusPath, ChangingTabOrderChangesTheSequenceAndSkipsDisabledControls) {
    // Giving p3 position 0 moves its sibling p1 to 1.
    p3->SetTabOrder(0);
    EXPECT_EQ(p1->TabOrder(), 1);
    form->SetFocusedControl(e3);
    form->SelectNext(e3, true);
    EXPECT_EQ(form->FocusedControl(), e1);
    e2->SetEnabled(false);
    form->SelectNext(e1, true);
    // With e2 disabled, the step after e1 goes straight to e3.
    EXPECT_EQ(form->FocusedControl(), e3);
}

TEST_F(FocusPath, AHandlerThatMovesTheFocusEndsTheOldPath) {
    p3->OnEnter = TNotifyEvent([this](TObject*) {
        gLog.push_back("enter p3, moving on");
        // Moving the focus from inside this handler ends the move to e3 before e3 is entered.
        form->SetFocusedControl(e2);
    });
    gLog.clear();
    form->SetFocusedControl(e3);
    EXPECT_EQ(form->FocusedControl(), e2);
    // e3 never got its enter, so it gets no exit either.
    EXPECT_EQ(gLog, (std::vector<std::string>{"exit e1", "exit p2", "exit p1", "enter p3, moving on", "exit p3",
                                              "enter p1", "enter e2"}));
}

TEST_F(FocusPath, RemovingTheFocusedControlsParentClearsTheFocus) {
    // Deleting a parent of the focused e1 leaves the form with no focused control.
    delete p1;
    EXPECT_EQ(form->FocusedControl(), nullptr);
}

TEST_F(FocusPath, ARefusedExitLeavesTheFocusAndEveryNotificationAsTheyWere) {
    bool refuse = true;
    e1->OnExit = TNotifyEvent([&](TObject*) {
        // Throwing from OnExit refuses the move before any other notification is logged.
        if (refuse) throw EInvalidOperation("refused");
        gLog.push_back("exit e1");
    });
    gLog.clear();
    EXPECT_THROW(e3->SetFocus(), EInvalidOperation);
    EXPECT_THROW(form->SetFocusedControl(e2), EInvalidOperation);
    // Both refused moves leave e1 focused.
    EXPECT_EQ(form->FocusedControl(), e1);
    EXPECT_TRUE(e1->Focused());
    EXPECT_TRUE(gLog.empty()) << gLog.front();
    // Asking for the focus it already has enters nothing.
    e1->SetFocus();
    EXPECT_TRUE(gLog.empty());
    // Once the exit is allowed, the path runs from where the focus really was.
    refuse = false;
    // The path starts from e1, where the focus really stayed.
    e3->SetFocus();
    EXPECT_EQ(gLog, (std::vector<std::string>{"exit e1", "exit p2", "exit p1", "enter p3", "enter e3"}));
}
