#pragma once
// The flat edit with a drop-down button and a drop-down window of the user's own.
#include "controls/dropdown/DropDownControl.h"
#include "controls/edit/ZuvexFlatEdit.h"

class TZuvexFlatComboForm : public TDropDownControl<TZuvexFlatEdit> {
public:
    explicit TZuvexFlatComboForm(TComponent* Owner) : TDropDownControl(Owner) {}
    DECLARE_CLASS_INFO
};

namespace Zuvexflatcomboform {
void Register();
}
