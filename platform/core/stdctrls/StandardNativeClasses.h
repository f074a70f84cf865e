#pragma once
// The standard controls on native peers, for form files: TEdit, TStaticText,
// TRadioGroup and TTrayIcon.
void RegisterNativeStandardClasses();
