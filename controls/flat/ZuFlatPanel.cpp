/*
 * Implements the flat panel. The constructor sets a white, bevel-less look with a one-pixel border
 * and binds the windowed control's enter and exit to MyEnter and MyExit. Those handlers change the
 * colour first and then raise the published OnEnter and OnExit. Dispatch catches mouse enter and
 * leave to change the colour for hover as well, but keeps the dark colour on leave while Focused()
 * is true. RelayMouseOf lets a descendant send an inner control's mouse and click events on to the
 * panel's own.
 */
#include "controls/flat/ZuFlatPanel.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/ClassRegistry.h"

const TClassInfo& TZuFlatPanel::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TZuFlatPanel>(
        "TZuFlatPanel", TPanel::StaticClass(), [](TClassBuilder<TZuFlatPanel>& c) {
            c.Ord("HotTrack", &TZuFlatPanel::HotTrack, &TZuFlatPanel::SetHotTrack, true)
                .Event("OnMouseLeave", &TZuFlatPanel::OnMouseLeave, &TZuFlatPanel::OnMouseLeave)
                .Event("OnMouseEnter", &TZuFlatPanel::OnMouseEnter, &TZuFlatPanel::OnMouseEnter)
                .Event("OnEnter", &TZuFlatPanel::OnEnter, &TZuFlatPanel::OnEnter)
                .Event("OnExit", &TZuFlatPanel::OnExit, &TZuFlatPanel::OnExit);
        });
    return info;
}

TZuFlatPanel::TZuFlatPanel(TComponent* Owner) : TPanel(Owner) {
    SetHeight(17);
    SetWidth(145);
    SetColor(clWhite);
    SetBevelOuter(bvNone);
    // The frame is the panel's Color showing through this one-pixel border, so each SetColor below
    // is what changes the frame.
    SetBorderWidth(1);
    FHotTrack = true;
    TWinControl::OnEnter = TNotifyEvent(this, &TZuFlatPanel::MyEnter);
    TWinControl::OnExit = TNotifyEvent(this, &TZuFlatPanel::MyExit);
}

// With hot tracking off, the frame stays at button shadow, because every later colour change
// checks FHotTrack first. Turning it on sets white even while the mouse is over the panel.
void TZuFlatPanel::SetHotTrack(bool Value) {
    FHotTrack = Value;
    SetColor(Value ? clWhite : clBtnShadow);
}

bool TZuFlatPanel::Focused() const { return TWinControl::Focused(); }

void TZuFlatPanel::Dispatch(void* Message) {
    auto* m = static_cast<TMessage*>(Message);
    switch (m->Msg) {
        // Stopped here: the panel's parent does not hear of them.
        case CM_MOUSEENTER: CMMouseEnter(*m); break;
        case CM_MOUSELEAVE: CMMouseLeave(*m); break;
        default: TPanel::Dispatch(Message);
    }
}

void TZuFlatPanel::CMMouseEnter(TMessage) {
    if (FHotTrack) SetColor(clBtnShadow);
    if (OnMouseEnter) OnMouseEnter(this);
}

void TZuFlatPanel::CMMouseLeave(TMessage) {
    // Typing in the box keeps the frame dark when the mouse wanders off.
    if (!Focused() && FHotTrack) SetColor(clWhite);
    if (OnMouseLeave) OnMouseLeave(this);
}

// The colour changes before OnEnter runs, so a handler already sees the dark frame.
void TZuFlatPanel::MyEnter(TObject*) {
    if (FHotTrack) SetColor(clBtnShadow);
    if (OnEnter) OnEnter(this);
}

void TZuFlatPanel::MyExit(TObject*) {
    if (FHotTrack) SetColor(clWhite);
    if (OnExit) OnExit(this);
}

// Replaces whatever mouse and click handlers the inner control had, so code that sets those events
// on it afterwards cuts the relay.
void TZuFlatPanel::RelayMouseOf(TControl* Inner) {
    Inner->OnMouseDown = TMouseEvent(this, &TZuFlatPanel::MyMouseDown);
    Inner->OnMouseMove = TMouseMoveEvent(this, &TZuFlatPanel::MyMouseMove);
    Inner->OnMouseUp = TMouseEvent(this, &TZuFlatPanel::MyMouseUp);
    Inner->OnClick = TNotifyEvent(this, &TZuFlatPanel::MyClick);
    Inner->OnDblClick = TNotifyEvent(this, &TZuFlatPanel::MyDblClick);
}

void TZuFlatPanel::MyMouseDown(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (TControl::OnMouseDown) TControl::OnMouseDown(this, Button, Shift, X, Y);
}

void TZuFlatPanel::MyMouseMove(TObject*, TShiftState Shift, int X, int Y) {
    if (TControl::OnMouseMove) TControl::OnMouseMove(this, Shift, X, Y);
}

void TZuFlatPanel::MyMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (TControl::OnMouseUp) TControl::OnMouseUp(this, Button, Shift, X, Y);
}

void TZuFlatPanel::MyClick(TObject*) {
    if (TControl::OnClick) TControl::OnClick(this);
}

void TZuFlatPanel::MyDblClick(TObject*) {
    if (TControl::OnDblClick) TControl::OnDblClick(this);
}

namespace Zuflatpanel {
void Register() { RegisterComponents("Zuvex", {&TZuFlatPanel::StaticClass()}); }
}
