#pragma once
// The drop-down window: a borderless tool window with a one-pixel dark frame, read from
// the controls' own form resource, that a drop-down control shows under itself.
#include "platform/core/kernel/CustomForm.h"

class TComboForm : public TForm {
public:
    explicit TComboForm(TComponent* Owner);
    DECLARE_CLASS_INFO

protected:
    // A tool window: no taskbar entry and no place in the task switcher.
    void CreateParams(TCreateParams& Params) override;
};
