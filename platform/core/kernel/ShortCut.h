#pragma once
// Keyboard shortcuts: a virtual-key number with the Shift, Ctrl and Alt flags.
#include <string>

#include "platform/core/classes/Event.h"

using TShortCut = Word;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
TShortCut ShortCut(Word key, TShiftState shift);
// "Alt+F4", "Ctrl+S": how a menu shows a shortcut.
std::string ShortCutToText(TShortCut shortCut);
