/*
 * Converts the core's colours, fonts, pictures, rectangles and cursors into Qt's values, and Qt's
 * modifiers, mouse buttons, keys and event stamps into the core's. The functions stand alone; the
 * only state is the constant family table. Every rectangle and widget geometry passes through the
 * same clamp to Qt's widget size limit, and font sizes are clamped to a pixel range. Out-of-range
 * core values therefore reach Qt bounded.
 */
#include "platform/qt/QtConvert.h"

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImageReader>
#include <QWidget>
#include <algorithm>

#include "platform/core/kernel/InputMoment.h"
#include "platform/core/rtl/Clock.h"
#include "platform/core/rtl/Saturated.h"

namespace {

// Both ends of the range are clamped, so a large negative position is bounded as well as a large
// positive one.
int QtCoordinate(int v) { return std::clamp(v, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }

}  // namespace

QColor ToQColor(TColor color) {
    const auto rgb = static_cast<std::uint32_t>(ColorToRGB(color));
    // The channels are taken from ColorToRGB's value, and the resulting QColor is always fully
    // opaque.
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

QString FontFamilyFor(const std::string& name) {
    // Metric-compatible stand-ins for the families the window layouts were drawn with.
    static const QHash<QString, QString> map{
        {"ms sans serif", "Liberation Sans"}, {"arial", "Liberation Sans"}, {"times new roman", "Liberation Serif"},
        {"courier new", "Liberation Mono"},   {"tahoma", "DejaVu Sans"},    {"verdana", "DejaVu Sans"},
    };
    // The lookup ignores case. A family that is not in the table is returned as given, in its
    // original case.
    const QString key = QString::fromStdString(name).toLower();
    return map.value(key, QString::fromStdString(name));
}

QImage ImageFromPng(const void* data, std::size_t size) {
    // fromRawData does not copy, so data must stay valid until read() returns, which happens
    // inside this call.
    QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "png");
    // The format is fixed to PNG, so data in any other format fails to read. A failed read returns
    // a null QImage.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QFont ToQFont(const TFont& font) {
    QFont f(FontFamilyFor(font.Name()));
    // The height is widened to 64 bits so that negating the smallest int cannot overflow.
    const std::int64_t h = font.Height();
    // A negative height is the character height; a positive one includes the leading.
    f.setPixelSize(static_cast<int>(std::clamp<std::int64_t>(h < 0 ? -h : h * 4 / 5, 1, LargestFontPixels)));
    f.setBold(font.Style().Contains(fsBold));
    f.setItalic(font.Style().Contains(fsItalic));
    f.setUnderline(font.Style().Contains(fsUnderline));
    f.setStrikeOut(font.Style().Contains(fsStrikeOut));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QRect ToQRect(const TRect& r) {
    const int left = QtCoordinate(r.Left), top = QtCoordinate(r.Top);
    // The edges are clamped before subtracting, so the difference fits in an int. An inverted
    // rectangle, such as Left 10 with Right 5, gets width 0.
    return QRect(left, top, std::max(0, QtCoordinate(r.Right) - left), std::max(0, QtCoordinate(r.Bottom) - top));
}

QRect ToQGeometry(int left, int top, int width, int height) {
    // This takes a size rather than a right edge; a negative size becomes 0.
    return QRect(QtCoordinate(left), QtCoordinate(top), std::clamp(width, 0, QWIDGETSIZE_MAX),
                 std::clamp(height, 0, QWIDGETSIZE_MAX));
}

Qt::CursorShape ToQtCursor(TCursor cursor) {
    // crNoDrop and crNo share one Qt shape, and any cursor not listed becomes the arrow.
    switch (cursor) {
        case crNone: return Qt::BlankCursor;
        case crCross: return Qt::CrossCursor;
        case crIBeam: return Qt::IBeamCursor;
        case crSizeNESW: return Qt::SizeBDiagCursor;
        case crSizeNS: return Qt::SizeVerCursor;
        case crSizeNWSE: return Qt::SizeFDiagCursor;
        case crSizeWE: return Qt::SizeHorCursor;
        case crUpArrow: return Qt::UpArrowCursor;
        case crHourGlass: return Qt::WaitCursor;
        case crDrag: return Qt::DragCopyCursor;
        case crNoDrop:
        case crNo: return Qt::ForbiddenCursor;
        case crHandPoint: return Qt::PointingHandCursor;
        default: return Qt::ArrowCursor;
    }
}

// Each Qt modifier or held button adds its own member. Modifiers other than shift, alt and
// control, such as keypad and meta, are not carried over.
TShiftState ShiftFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState s;
    if (modifiers & Qt::ShiftModifier) s << ssShift;
    if (modifiers & Qt::AltModifier) s << ssAlt;
    if (modifiers & Qt::ControlModifier) s << ssCtrl;
    if (buttons & Qt::LeftButton) s << ssLeft;
    if (buttons & Qt::RightButton) s << ssRight;
    if (buttons & Qt::MiddleButton) s << ssMiddle;
    return s;
}

bool MouseButtonFromQt(Qt::MouseButton button, TMouseButton& out) {
    // For any other button the function returns false and leaves out as it was.
    switch (button) {
        case Qt::LeftButton: out = mbLeft; return true;
        case Qt::RightButton: out = mbRight; return true;
        case Qt::MiddleButton: out = mbMiddle; return true;
        default: return false;
    }
}

Word VirtualKeyFromQt(const QKeyEvent& event) {
    const int key = event.key();
    // Letters give their capital character code whatever the shift state, so a and A share one
    // key.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<Word>('A' + (key - Qt::Key_A));
    // Keypad keys are told apart by the keypad modifier and checked first. Otherwise plus, minus,
    // comma, period, slash and the digits would fall through to the main-block codes below.
    if (event.modifiers() & Qt::KeypadModifier) {
        if (key == Qt::Key_Plus) return VK_ADD;
        if (key == Qt::Key_Minus) return VK_SUBTRACT;
        if (key == Qt::Key_Asterisk) return 0x6A;
        if (key == Qt::Key_Period || key == Qt::Key_Comma) return 0x6E;
        if (key == Qt::Key_Slash) return 0x6F;
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<Word>(0x60 + (key - Qt::Key_0));
    }
    // Main-block digits give their character code, so Key_5 gives '5'.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<Word>('0' + (key - Qt::Key_0));
    // F1 to F24 are consecutive in both numberings, so Key_F3 gives VK_F1 + 2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<Word>(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        case Qt::Key_Menu: return VK_APPS;
        // The punctuation keys of the main block, shifted or not (the US layout's pairs).
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return 0xBA;
        case Qt::Key_Equal:
        case Qt::Key_Plus: return 0xBB;
        case Qt::Key_Comma:
        case Qt::Key_Less: return 0xBC;
        case Qt::Key_Minus:
        case Qt::Key_Underscore: return 0xBD;
        case Qt::Key_Period:
        case Qt::Key_Greater: return 0xBE;
        case Qt::Key_Slash:
        case Qt::Key_Question: return 0xBF;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return 0xC0;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return 0xDB;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return 0xDC;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return 0xDD;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return 0xDE;
        // Shifted digits of the main block.
        case Qt::Key_Exclam: return '1';
        case Qt::Key_At: return '2';
        case Qt::Key_NumberSign: return '3';
        case Qt::Key_Dollar: return '4';
        case Qt::Key_Percent: return '5';
        case Qt::Key_AsciiCircum: return '6';
        case Qt::Key_Ampersand: return '7';
        // Only a main-block asterisk reaches this case, because a keypad asterisk has already
        // returned above.
        case Qt::Key_Asterisk: return '8';
        case Qt::Key_ParenLeft: return '9';
        case Qt::Key_ParenRight: return '0';
        default: return 0;
    }
}

std::optional<std::int64_t> InputMomentFromQt(const QEvent& event) {
    // Only these three event types carry a moment. All three are QInputEvent types, which the cast
    // below relies on.
    switch (event.type()) {
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: break;
        default: return std::nullopt;
    }
    // The event's stamp is passed together with the clock's current reading. An empty answer is
    // passed on as no moment; otherwise the system moment is converted by FromSystemMonotonic.
    const auto systemNs = StampedMomentNs(static_cast<const QInputEvent&>(event).timestamp(), SystemMonotonicNs());
    if (!systemNs) return std::nullopt;
    return FromSystemMonotonic(*systemNs);
}
