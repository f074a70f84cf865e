#include "platform/core/stdctrls/StandardClasses.h"

#include "platform/core/graphics/ImageList.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/kernel/PopupMenu.h"
#include "platform/core/stdctrls/StandardNativeClasses.h"
#include "platform/core/stdctrls/StandardPaintedClasses.h"
#include "platform/core/stdctrls/Timer.h"

void RegisterStandardClasses() {
    for (const TClassInfo* c : {&TPanel::StaticClass(), &TTimer::StaticClass(), &TPopupMenu::StaticClass(),
                                &TMenuItem::StaticClass(), &TImageList::StaticClass()})
        RegisterClass(*c);
    RegisterNativeStandardClasses();
    RegisterPaintedStandardClasses();
}
