#pragma once
// A windowed control that paints itself through its Canvas.
#include "platform/core/kernel/WinControl.h"

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner) : TWinControl(owner) {}
    DECLARE_CLASS_INFO
};
