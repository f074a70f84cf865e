/*
 * Win32-named calls over the program's resources and the widget set: a bitmap handle is built from
 * a named resource only for the program's own module handle, and the cursor position comes from
 * the widget set when there is one.
 */
#include "platform/core/kernel/User32.h"

#include "platform/core/classes/Resources.h"
#include "platform/core/graphics/Bitmap.h"
#include "platform/core/widgetset/WidgetSet.h"

const HINSTANCE HInstance = 0x400000;

HBITMAP LoadBitmapA(HINSTANCE instance, const char* name) {
    if (instance != HInstance || !name) return 0;
    const auto data = FindResource(name);
    return data ? TBitmap::NewHandle(*data) : 0;
}

bool GetCursorPos(TPoint* point) {
    if (!point || !WidgetSet()) return false;
    *point = WidgetSet()->CursorPos();
    return true;
}
