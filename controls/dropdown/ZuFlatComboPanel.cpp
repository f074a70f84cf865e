/*
 * Gives the drop-down panel its class info, with the flat panel's info as parent and the
 * properties that Publish adds, and puts it on the Zuvex page.
 */
#include "controls/dropdown/ZuFlatComboPanel.h"

#include "platform/core/classes/ClassRegistry.h"

const TClassInfo& TZuFlatComboPanel::StaticClass() {
    using T = TZuFlatComboPanel;
    static const TClassInfo info = MakeClassInfo<T>("TZuFlatComboPanel", TZuFlatPanel::StaticClass(),
                                                    [](TClassBuilder<T>& c) { Publish(c); });
    return info;
}

namespace Zuflatcombopanel {
void Register() { RegisterComponents("Zuvex", {&TZuFlatComboPanel::StaticClass()}); }
}
