#pragma once
// A control without a window of its own that paints itself on its parent.
#include "platform/core/kernel/Control.h"

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner) : TControl(owner) {}
    DECLARE_CLASS_INFO
};
