#pragma once
// The drop-down host on a plain flat panel: the same button and drop-down window as the
// flat drop-down edit, with empty panel area left of the button for a descendant to fill.
#include "controls/dropdown/DropDownControl.h"
#include "controls/flat/ZuFlatPanel.h"

class TZuFlatComboPanel : public TDropDownControl<TZuFlatPanel> {
public:
    explicit TZuFlatComboPanel(TComponent* Owner) : TDropDownControl(Owner) {}
    DECLARE_CLASS_INFO
};

namespace Zuflatcombopanel {
void Register();
}
