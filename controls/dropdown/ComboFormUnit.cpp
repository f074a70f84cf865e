/*
 * Gives TComboForm its class info under TForm's, reads each instance from the TCOMBOFORM resource,
 * and adds the tool-window style to the form's usual window parameters.
 */
#include "controls/dropdown/ComboFormUnit.h"

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/classes/Resources.h"

const TClassInfo& TComboForm::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TComboForm>("TComboForm", TForm::StaticClass());
    return info;
}

TComboForm::TComboForm(TComponent* Owner) : TForm(Owner) { ReadFormResource(this, "TCOMBOFORM"); }

void TComboForm::CreateParams(TCreateParams& Params) {
    TCustomForm::CreateParams(Params);
    Params.ExStyle |= WS_EX_TOOLWINDOW;
}
