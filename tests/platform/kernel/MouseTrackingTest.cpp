/*
 * Checks the mouse enter and leave notifications that TApplication::MouseOver sends. A
 * notification goes first to the control under the mouse and then up each parent, with LParam
 * naming the child it came from. Recorder logs every one into the shared gLog before passing it
 * on, unless its stop flag is set. The fixture builds outer with children a and b, and inner
 * inside a. The tests cover the order of leave and enter, capture, disabled controls and freed
 * controls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/kernel/Application.h"
#include "platform/core/stdctrls/Panel.h"

namespace {

// Every Recorder appends here in the order the notifications arrive; SetUp clears it before each
// test.
std::vector<std::string> gLog;

// Records the mouse notifications it receives, naming the child they came from.
template <class Base>
class Recorder : public Base {
public:
    using Base::Base;
    bool stop = false;  // handle the notifications without handing them on
    void Dispatch(void* message) override {
        auto* m = static_cast<TMessage*>(message);
        if (m->Msg == CM_MOUSEENTER || m->Msg == CM_MOUSELEAVE) {
            std::string what = (m->Msg == CM_MOUSEENTER ? "enter " : "leave ") + this->Name();
            // The control the mouse itself entered or left gets LParam 0, so its entry has no
            // "from".
            if (m->LParam) what += " from " + reinterpret_cast<TControl*>(m->LParam)->Name();
            gLog.push_back(what);
            // Returning before Base::Dispatch keeps the notification from reaching the parent.
            if (stop) return;
        }
        Base::Dispatch(message);
    }
};

class MouseTracking : public ::testing::Test {
protected:
    void SetUp() override {
        gLog.clear();
        form = new Recorder<TPanel>(&app);
        form->SetName("outer");
        a = Make("a", form);
        b = Make("b", form);
        inner = Make("inner", a);
    }
    Recorder<TPanel>* Make(const char* name, TWinControl* parent) {
        auto* p = new Recorder<TPanel>(&app);
        p->SetName(name);
        p->SetParent(parent);
        return p;
    }
    // Owner of every panel; declared before the pointers and built before SetUp runs.
    TApplication app{nullptr};
    Recorder<TPanel>* form;
    Recorder<TPanel>* a;
    Recorder<TPanel>* b;
    Recorder<TPanel>* inner;
};

}  // namespace

TEST_F(MouseTracking, TheOldControlHearsOfTheLeaveBeforeTheNewOneOfTheEnter) {
    app.MouseOver(a);
    gLog.clear();
    app.MouseOver(b);
    // Both leaves, up to outer, come before either enter.
    EXPECT_EQ(gLog, (std::vector<std::string>{"leave a", "leave outer from a", "enter b", "enter outer from b"}));
}

TEST_F(MouseTracking, NotificationsAreHandedUpEveryParentUnlessAClassStopsThem) {
    app.MouseOver(inner);
    EXPECT_EQ(gLog, (std::vector<std::string>{"enter inner", "enter a from inner", "enter outer from a"}));
    gLog.clear();
    a->stop = true;
    // nullptr means the mouse is over no control; a stops the leave, so outer logs nothing.
    app.MouseOver(nullptr);
    EXPECT_EQ(gLog, (std::vector<std::string>{"leave inner", "leave a from inner"}));
}

TEST_F(MouseTracking, DisabledControlsGetThemToo) {
    b->SetEnabled(false);
    app.MouseOver(b);
    EXPECT_EQ(gLog.front(), "enter b");
}

TEST_F(MouseTracking, DuringACaptureOnlyTheCapturingControlHearsOfTheMouse) {
    app.MouseOver(a);
    app.SetCaptureControl(a);  // the button went down over a
    gLog.clear();
    // While a holds the capture, a hears the leave but b gets no enter.
    app.MouseOver(b);  // dragged onto b: a hears it leave, b hears nothing
    EXPECT_EQ(gLog, (std::vector<std::string>{"leave a", "leave outer from a"}));
    gLog.clear();
    app.SetCaptureControl(nullptr);  // released over b: still nothing for b
    app.MouseOver(b);
    EXPECT_TRUE(gLog.empty());
    // The enter b missed is never sent later, yet the leave arrives.
    app.MouseOver(nullptr);  // b gets a leave without ever having had an enter
    EXPECT_EQ(gLog, (std::vector<std::string>{"leave b", "leave outer from b"}));
}

TEST_F(MouseTracking, ACaptureHolderGetsItsOwnEnterBack) {
    app.MouseOver(a);
    app.SetCaptureControl(a);
    app.MouseOver(b);
    gLog.clear();
    app.MouseOver(a);
    EXPECT_EQ(gLog, (std::vector<std::string>{"enter a", "enter outer from a"}));
}

TEST_F(MouseTracking, AFreedControlIsForgotten) {
    app.MouseOver(inner);
    delete inner;
    gLog.clear();
    app.MouseOver(b);
    // inner, a and outer get no leave for the freed control.
    EXPECT_EQ(gLog, (std::vector<std::string>{"enter b", "enter outer from b"}));
}
