// The mouse on the real Qt peers: a disabled control, or one inside a disabled control,
// takes no press, release, move or click; the nearest enabled control around it does.
#include "tests/support/FormFixture.h"

#include "platform/core/stdctrls/Panel.h"

namespace {

// Inner is a panel inside Outer: Outer sits at 10,10 in the form and Inner at 20,30 in Outer.
class MouseInputTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Outer = new TPanel(Form);
        Outer->SetParent(Form);
        Outer->SetBounds(10, 10, 200, 100);
        Inner = new TPanel(Form);
        Inner->SetParent(Outer);
        Inner->SetBounds(20, 30, 100, 50);
        // Both panels log under their own name, so each entry shows which control took the event.
        for (TPanel* p : {Outer, Inner}) Listen(p, p == Outer ? "outer" : "inner");
        ShowForm();
    }
    void Listen(TControl* c, const std::string& name) {
        // Coordinates are logged in the client space of the control that received the event.
        c->OnMouseDown = TMouseEvent([this, name](TObject*, TMouseButton, TShiftState, int x, int y) {
            Events.push_back(name + " down " + std::to_string(x) + "," + std::to_string(y));
        });
        c->OnMouseMove = TMouseMoveEvent([this, name](TObject*, TShiftState, int x, int y) {
            Events.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y));
        });
        c->OnMouseUp = TMouseEvent([this, name](TObject*, TMouseButton, TShiftState, int x, int y) {
            Events.push_back(name + " up " + std::to_string(x) + "," + std::to_string(y));
        });
        c->OnClick = TNotifyEvent([this, name](TObject*) { Events.push_back(name + " click"); });
    }
    // Move, press and release all use the point 5,6 in Inner's space.
    void MoveAndClickInner() {
        SendMouse(Inner, QEvent::MouseMove, 5, 6);
        SendMouse(Inner, QEvent::MouseButtonPress, 5, 6);
        SendMouse(Inner, QEvent::MouseButtonRelease, 5, 6);
    }

    TPanel* Outer = nullptr;
    TPanel* Inner = nullptr;
    Log Events;
};

TEST_F(MouseInputTest, AnEnabledControlTakesItsOwnMouse) {
    MoveAndClickInner();
    // OnClick is logged before OnMouseUp on the release.
    EXPECT_EQ(Events, (Log{"inner move 5,6", "inner down 5,6", "inner click", "inner up 5,6"}));
}

TEST_F(MouseInputTest, ADisabledControlsMouseGoesToTheEnabledControlAroundIt) {
    Inner->SetEnabled(false);
    MoveAndClickInner();
    // Inner's point 5,6 in Outer's space is 20+5, 30+6, which gives 25,36.
    EXPECT_EQ(Events, (Log{"outer move 25,36", "outer down 25,36", "outer click", "outer up 25,36"}));
}

TEST_F(MouseInputTest, InsideADisabledControlNeitherItNorTheDisabledOneTakesTheMouse) {
    Outer->SetEnabled(false);
    MoveAndClickInner();
    // Outer is disabled and Inner lies inside it, so no control around them takes the events.
    EXPECT_EQ(Events, Log{});
    // The press must not leave the mouse captured by Inner.
    EXPECT_NE(Application->CaptureControl(), Inner);
}

}  // namespace
