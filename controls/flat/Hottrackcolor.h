#pragma once
// The hot-track colour rule shared by the hot-tracking controls.
#include "platform/core/graphics/Color.h"

// Stored in a HotTrackColor property: derive the hot colour from the font colour.
constexpr TColor clHotTrackAuto = 0x7FFFFFFE;

// Brightens the strongest channel (or every channel tied for strongest) of Color by
// Step * 10, capped at 255. A system colour is resolved to its current value first.
// The result carries the palette-relative flag 0x02000000.
TColor CalcHotTrackColor(TColor Color, int Step);
