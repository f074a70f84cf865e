/*
 * Gives the flat drop-down edit its class info, with the flat edit's info as parent and the
 * properties that Publish adds, and puts it on the Zuvex page.
 */
#include "controls/dropdown/ZuvexFlatComboForm.h"

#include "platform/core/classes/ClassRegistry.h"

const TClassInfo& TZuvexFlatComboForm::StaticClass() {
    using T = TZuvexFlatComboForm;
    static const TClassInfo info = MakeClassInfo<T>("TZuvexFlatComboForm", TZuvexFlatEdit::StaticClass(),
                                                    [](TClassBuilder<T>& c) { Publish(c); });
    return info;
}

namespace Zuvexflatcomboform {
void Register() { RegisterComponents("Zuvex", {&TZuvexFlatComboForm::StaticClass()}); }
}
