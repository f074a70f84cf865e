#pragma once
// A flat box between two flat edits, and a panel beside them, on a form: the focus can move
// into and out of the box from either side, and the mouse onto and off it. The box's
// enter, exit and mouse notifications are logged with its frame colour at that moment.
#include "tests/support/FormFixture.h"

#include "controls/edit/ZuvexFlatEdit.h"

template <class TBox>
class FlatBoxTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        Before = new TZuvexFlatEdit(Form);
        Before->SetParent(Form);
        Before->SetBounds(10, 10, 145, 17);
        Box = new TBox(Form);
        Box->SetParent(Form);
        Box->SetLeft(10);
        Box->SetTop(40);
        After = new TZuvexFlatEdit(Form);
        After->SetParent(Form);
        After->SetBounds(10, 70, 145, 17);
        Outside = new TPanel(Form);
        Outside->SetParent(Form);
        Outside->SetBounds(200, 10, 50, 20);
        auto note = [this](const char* what) {
            return TNotifyEvent([this, what](TObject* s) {
                Events.push_back(std::string(what) + " " + Col(Box->TControl::Color()) +
                                 (s == Box ? "" : " (wrong sender)"));
            });
        };
        Box->OnEnter = note("enter");
        Box->OnExit = note("exit");
        Box->OnMouseEnter = note("mouse-enter");
        Box->OnMouseLeave = note("mouse-leave");
    }
    static TWinControl* InnerOf(TZuvexFlatEdit* e) { return static_cast<TWinControl*>(e->Controls(0)); }
    // The form shown, the focus in the edit before the box, the log empty.
    void ShowAndStartBefore() {
        ShowForm();
        InnerOf(Before)->SetFocus();
        Events.clear();
    }

    TBox* Box = nullptr;
    TZuvexFlatEdit *Before = nullptr, *After = nullptr;
    TPanel* Outside = nullptr;
    Log Events;
};
