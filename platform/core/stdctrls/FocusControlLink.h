#pragma once
// What a label (TLabel, TStaticText) says of the control it names: its accelerator focuses
// that control, and assistive technology reads the label as that control's.
#include "platform/core/kernel/WinControl.h"

class TFocusControlLink {
public:
    explicit TFocusControlLink(TControl& label) : label_(label) {}

    // Not owned: the label hears when it goes and forgets it (Forget, from Notification).
    TWinControl* Target() const { return target_; }
    void SetTarget(TWinControl* v);
    void Forget(const TComponent* gone) {
        if (gone == target_) target_ = nullptr;
    }
    // A message to the label: CM_DIALOGCHAR is the link's, answered when the label answers
    // input and its caption's accelerator is the character. True when it was that message.
    bool Dispatch(void* message, bool showAccelChar) const;
    // The label to assistive technology: static text read as its caption, naming the control.
    void Describe(TAccessibleInfo& info, bool showAccelChar) const;

private:
    TControl& label_;
    TWinControl* target_ = nullptr;
};
