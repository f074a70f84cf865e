#include "platform/core/StandardClasses.h"

#include "platform/core/ImageList.h"
#include "platform/core/Panel.h"
#include "platform/core/PopupMenu.h"
#include "platform/core/StandardNativeClasses.h"
#include "platform/core/StandardPaintedClasses.h"
#include "platform/core/Timer.h"

void RegisterStandardClasses() {
    for (const TClassInfo* c : {&TPanel::StaticClass(), &TTimer::StaticClass(), &TPopupMenu::StaticClass(),
                                &TMenuItem::StaticClass(), &TImageList::StaticClass()})
        RegisterClass(*c);
    RegisterNativeStandardClasses();
    RegisterPaintedStandardClasses();
}
