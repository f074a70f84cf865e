/*
 * Registers the four standard controls that run on native peers, so form files can create them by
 * class name.
 */
#include "platform/core/stdctrls/StandardNativeClasses.h"

#include "platform/core/stdctrls/Edit.h"
#include "platform/core/stdctrls/RadioGroup.h"
#include "platform/core/stdctrls/StaticText.h"
#include "platform/core/stdctrls/TrayIcon.h"

void RegisterNativeStandardClasses() {
    RegisterClass(TEdit::StaticClass());
    RegisterClass(TStaticText::StaticClass());
    RegisterClass(TRadioGroup::StaticClass());
    RegisterClass(TTrayIcon::StaticClass());
}
