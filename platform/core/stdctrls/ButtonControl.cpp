/*
 * Keeps a radio or check button's state in the object and mirrors it to the native peer, which
 * only reports clicks. The peer's click report and the caption's accelerator both end in Clicked.
 * Clicked sets the new state and then fires OnClick. CreatePeer copies the caption and the state
 * kept so far into a newly made peer.
 */
#include "platform/core/stdctrls/ButtonControl.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/kernel/Accelerator.h"
#include "platform/core/widgetset/PeerRegistry.h"
#include "platform/core/widgetset/WidgetSet.h"

const TClassInfo& TButtonControl::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TButtonControl>("TButtonControl", TWinControl::StaticClass());
    return info;
}

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {}

void TButtonControl::SetChecked(bool v) {
    // An unchanged value returns here, so no peer write happens; SetChecked never fires OnClick.
    if (v == checked_) return;
    checked_ = v;
    if (IButtonPeer* p = ButtonPeer()) p->SetChecked(v);
}

std::unique_ptr<IControlPeer> TButtonControl::CreatePeer() {
    std::unique_ptr<IButtonPeer> peer = WidgetSet()->Peers().CreateAs<IButtonPeer>(*this);
    // Without a button peer from the widget set, the control gets no peer, and the state stays in
    // checked_ alone.
    if (!peer) return nullptr;
    peer->SetCaption(Caption());
    peer->SetChecked(checked_);
    return peer;
}

void TButtonControl::TextChanged() {
    if (IButtonPeer* p = ButtonPeer()) p->SetCaption(Caption());
}

void TButtonControl::ClickFromPeer() { Clicked(); }

void TButtonControl::Dispatch(void* message) {
    auto* m = static_cast<TMessage*>(message);
    if (m->Msg == CM_DIALOGCHAR) {
        // Every CM_DIALOGCHAR stops here, answered or not, and never reaches
        // TWinControl::Dispatch. Result 1 tells the sender that the character was taken.
        if (IsAccel(static_cast<unsigned>(m->WParam), Caption()) && CanFocus()) {
            SetFocus();
            Clicked();
            m->Result = 1;
        }
        return;
    }
    TWinControl::Dispatch(message);
}

TAccessibleInfo TButtonControl::AccessibleInfo() const {
    // The native button's own interface reads its caption and check mark; only the kind is
    // ours to say, since the group, not the widget, keeps radio buttons exclusive.
    TAccessibleInfo info = TWinControl::AccessibleInfo();
    info.Role = RadioStyle() ? arRadioButton : arCheckBox;
    return info;
}

void TButtonControl::Clicked() {
    // Clicking a checked radio button leaves it checked; a check box flips.
    SetChecked(RadioStyle() ? true : !checked_);
    if (OnClick) OnClick(this);
}
