#include "controls/edit/ZuFlatMaskEdit.h"

#include "platform/core/classes/ClassRegistry.h"

const TClassInfo& TZuFlatMaskEdit::StaticClass() {
    using T = TZuFlatMaskEdit;
    static const TClassInfo info = MakeClassInfo<T>("TZuFlatMaskEdit", TZuFlatPanel::StaticClass(),
                                                    [](TClassBuilder<T>& c) {
                                                        PublishMaskEdit(c);
                                                        // The key events the inner edit raises are the windowed
                                                        // control's, for code only: a panel does not publish them.
                                                        c.Event("OnChange", &T::OnChange, &T::OnChange);
                                                    });
    return info;
}

TZuFlatMaskEdit::TZuFlatMaskEdit(TComponent* Owner) : TFlatMaskBox(Owner) { Resize(); }

namespace Zuflatmaskedit {
void Register() { RegisterComponents("Zuvex", {&TZuFlatMaskEdit::StaticClass()}); }
}
