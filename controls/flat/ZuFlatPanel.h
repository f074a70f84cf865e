#pragma once
// A panel with a one-pixel frame in its own colour: white at rest, button shadow while
// the mouse is over it or the focus is inside it. Base of the flat edit boxes.
#include "platform/core/stdctrls/Panel.h"

class TZuFlatPanel : public TPanel {
public:
    explicit TZuFlatPanel(TComponent* Owner);
    DECLARE_CLASS_INFO

    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value);

    // Descendants report the focus of their inner control here.
    bool Focused() const override;
    void Dispatch(void* Message) override;

    // Published. OnEnter/OnExit hide TWinControl's, which stay bound to MyEnter/MyExit
    // so that assigning these never breaks the frame colour.
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void CMMouseEnter(TMessage Message);
    void CMMouseLeave(TMessage Message);
    void MyEnter(TObject* Sender);
    void MyExit(TObject* Sender);
    // The panel's own mouse and click events, raised for an inner control with the panel as
    // Sender and the inner control's coordinates: a click on the frame raises the same ones.
    void RelayMouseOf(TControl* Inner);
    void MyMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MyMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void MyMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MyClick(TObject* Sender);
    void MyDblClick(TObject* Sender);

private:
    bool FHotTrack = true;
};

namespace Zuflatpanel {
void Register();
}
