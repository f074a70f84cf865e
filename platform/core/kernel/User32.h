#pragma once
// The few window-system calls the controls make by their Win32 names.
#include <cstdint>

#include "platform/core/rtl/Types.h"

using HINSTANCE = std::intptr_t;
using HBITMAP = std::uintptr_t;

// The program's module; its resources are the program's and the libraries' it links.
extern const HINSTANCE HInstance;

// A picture resource of that name as a handle for TBitmap::SetHandle; 0 when there is none.
HBITMAP LoadBitmapA(HINSTANCE instance, const char* name);
// The mouse position on the screen; false without a window system.
bool GetCursorPos(TPoint* point);
