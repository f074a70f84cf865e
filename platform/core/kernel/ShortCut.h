#pragma once
// Keyboard shortcuts: a virtual-key number with the Shift, Ctrl and Alt flags.
#include <string>

#include "platform/core/classes/Event.h"

using TShortCut = Word;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
TShortCut ShortCut(Word key, TShiftState shift);
// "Alt+F4", "Ctrl+S", "Shift+Del", "Ctrl+Num 5": how a menu shows a shortcut. A key
// without a name shows as "#" and its number. Modifiers alone end in "+".
std::string ShortCutToText(TShortCut shortCut);
// The reverse, for every text ShortCutToText gives; 0 for anything else. Modifier names
// are read in any order and case.
TShortCut TextToShortCut(const std::string& text);
