#pragma once
// Values of the core turned into Qt's, and Qt's input turned into the core's.
#include <cstddef>
#include <cstdint>
#include <optional>

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>

#include "platform/core/graphics/Color.h"
#include "platform/core/graphics/Cursor.h"
#include "platform/core/classes/Event.h"
#include "platform/core/graphics/Font.h"
#include "platform/core/rtl/Types.h"

QColor ToQColor(TColor color);
// The installed family that stands in for a family the layouts were made for.
QString FontFamilyFor(const std::string& name);
QFont ToQFont(const TFont& font);
// A picture stored as PNG, read by Qt's own reader: no image-format plug-in is loaded to ask
// whether it reads the data better.
QImage ImageFromPng(const void* data, std::size_t size);
// Qt keeps a widget within QWIDGETSIZE_MAX and takes a rectangle's right edge as
// left + width - 1 in int: positions and sizes beyond that are clamped before they reach
// it. An inverted rectangle comes out empty.
QRect ToQRect(const TRect& r);
QRect ToQGeometry(int left, int top, int width, int height);
Qt::CursorShape ToQtCursor(TCursor cursor);

TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = Qt::NoButton);
bool MouseButtonFromQt(Qt::MouseButton button, TMouseButton& out);
// The virtual-key number of a key, or 0 when it has none.
Word VirtualKeyFromQt(const QKeyEvent& event);
// When a mouse button's release or a key, the moments a control is clicked, happened, on the
// clock MonotonicNs reads: the event's stamp, where it is on this machine's monotonic clock
// (an X server or a Wayland compositor here); none for other events and other stamps.
std::optional<std::int64_t> InputMomentFromQt(const QEvent& event);
