#include "platform/core/StandardNativeClasses.h"

#include "platform/core/Edit.h"
#include "platform/core/RadioGroup.h"
#include "platform/core/StaticText.h"
#include "platform/core/TrayIcon.h"

void RegisterNativeStandardClasses() {
    RegisterClass(TEdit::StaticClass());
    RegisterClass(TStaticText::StaticClass());
    RegisterClass(TRadioGroup::StaticClass());
    RegisterClass(TTrayIcon::StaticClass());
}
