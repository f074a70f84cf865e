#pragma once
// The flat masked edit: a flat panel holding a platform masked edit whose sunken border
// is clipped by an inner panel (the edit sits at (-2, -2), four pixels larger than the
// panel), republishing the mask, the text and the edit properties, with the edit
// operations as methods.
#include "controls/edit/FlatMaskBox.h"
#include "controls/flat/ZuFlatPanel.h"

class TZuFlatMaskEdit : public TFlatMaskBox<TZuFlatPanel> {
public:
    explicit TZuFlatMaskEdit(TComponent* Owner);
    DECLARE_CLASS_INFO
};

namespace Zuflatmaskedit {
void Register();
}
