/*
 * Links a label to the control it names. It keeps the label registered for that control's free
 * notification, turns the label's accelerator into a focus move, and fills in the label's
 * accessible description.
 */
#include "platform/core/stdctrls/FocusControlLink.h"

#include "platform/core/classes/Message.h"
#include "platform/core/kernel/Accelerator.h"

void TFocusControlLink::SetTarget(TWinControl* v) {
    // The old target's notification is dropped first, so the label stops hearing of a control it
    // no longer names.
    if (target_) label_.RemoveFreeNotification(target_);
    target_ = v;
    if (v) label_.FreeNotification(v);
}

bool TFocusControlLink::Dispatch(void* message, bool showAccelChar) const {
    auto* m = static_cast<TMessage*>(message);
    if (m->Msg != CM_DIALOGCHAR) return false;
    if (target_ && showAccelChar && label_.Answering() && IsAccel(static_cast<unsigned>(m->WParam), label_.Caption()) &&
        target_->CanFocus()) {
        target_->SetFocus();
        m->Result = 1;
    }
    // Returns true even when the character is not this label's, since the message belongs to the
    // link.
    return true;
}

void TFocusControlLink::Describe(TAccessibleInfo& info, bool showAccelChar) const {
    info.Role = arStaticText;
    info.Name = ReadCaption(label_.Caption(), showAccelChar);
    info.LabelFor = target_;
    if (showAccelChar && target_) info.Accelerator = AcceleratorText(label_.Caption());
}
