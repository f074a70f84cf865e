#pragma once
// A control that paints itself through its Canvas, holds no children and takes no focus.
// Its peer is still a painted widget of its own, so it clips, stacks and receives the
// mouse like any other control.
#include "platform/core/kernel/Control.h"

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner) : TControl(owner) {}
    DECLARE_CLASS_INFO
};
