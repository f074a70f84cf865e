/*
 * Colours are 32-bit signed values: plain RGB with red in the low byte, two special values above
 * the 24-bit range, and system-colour references with the top bit set and a table index in the low
 * byte. The order of TSysColorIndex is the order of the system colour table, so the two must
 * change together.
 */
#pragma once
// Colours: RGB values (red in the low byte) and references to system colours.
#include <cstdint>

#include "platform/core/classes/ClassInfo.h"

using TColor = std::int32_t;

// Setting bit 31 makes every reference negative, which is how ColorToRGB tells it apart from RGB:
// SysColor(5) is 0x80000005.
constexpr TColor SysColor(int index) { return static_cast<TColor>(0x80000000u | static_cast<unsigned>(index)); }

// clNone and clDefault lie above 0xFFFFFF, so no RGB value equals them.
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000,
                 clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF, clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// Indexes into the system colour table; SYS_COLOR_COUNT, the last enumerator, is its size.
enum TSysColorIndex {
    COLOR_SCROLLBAR,
    COLOR_BACKGROUND,
    COLOR_ACTIVECAPTION,
    COLOR_INACTIVECAPTION,
    COLOR_MENU,
    COLOR_WINDOW,
    COLOR_WINDOWFRAME,
    COLOR_MENUTEXT,
    COLOR_WINDOWTEXT,
    COLOR_CAPTIONTEXT,
    COLOR_ACTIVEBORDER,
    COLOR_INACTIVEBORDER,
    COLOR_APPWORKSPACE,
    COLOR_HIGHLIGHT,
    COLOR_HIGHLIGHTTEXT,
    COLOR_BTNFACE,
    COLOR_BTNSHADOW,
    COLOR_GRAYTEXT,
    COLOR_BTNTEXT,
    COLOR_INACTIVECAPTIONTEXT,
    COLOR_BTNHIGHLIGHT,
    COLOR_3DDKSHADOW,
    COLOR_3DLIGHT,
    COLOR_INFOTEXT,
    COLOR_INFOBK,
    SYS_COLOR_COUNT
};

constexpr TColor clScrollBar = SysColor(COLOR_SCROLLBAR), clBackground = SysColor(COLOR_BACKGROUND),
                 clActiveCaption = SysColor(COLOR_ACTIVECAPTION), clInactiveCaption = SysColor(COLOR_INACTIVECAPTION),
                 clMenu = SysColor(COLOR_MENU), clWindow = SysColor(COLOR_WINDOW),
                 clWindowFrame = SysColor(COLOR_WINDOWFRAME), clMenuText = SysColor(COLOR_MENUTEXT),
                 clWindowText = SysColor(COLOR_WINDOWTEXT), clCaptionText = SysColor(COLOR_CAPTIONTEXT),
                 clActiveBorder = SysColor(COLOR_ACTIVEBORDER), clInactiveBorder = SysColor(COLOR_INACTIVEBORDER),
                 clAppWorkSpace = SysColor(COLOR_APPWORKSPACE), clHighlight = SysColor(COLOR_HIGHLIGHT),
                 clHighlightText = SysColor(COLOR_HIGHLIGHTTEXT), clBtnFace = SysColor(COLOR_BTNFACE),
                 clBtnShadow = SysColor(COLOR_BTNSHADOW), clGrayText = SysColor(COLOR_GRAYTEXT),
                 clBtnText = SysColor(COLOR_BTNTEXT), clInactiveCaptionText = SysColor(COLOR_INACTIVECAPTIONTEXT),
                 clBtnHighlight = SysColor(COLOR_BTNHIGHLIGHT), cl3DDkShadow = SysColor(COLOR_3DDKSHADOW),
                 cl3DLight = SysColor(COLOR_3DLIGHT), clInfoText = SysColor(COLOR_INFOTEXT),
                 clInfoBk = SysColor(COLOR_INFOBK);

// The RGB value of a system colour (index in the low byte).
std::uint32_t GetSysColor(int index);
// Changes the system colour table, as the desktop's colour scheme would.
void SetSysColor(int index, std::uint32_t rgb);
// Restores the default scheme after SetSysColor calls.
void ResetSysColors();

// Resolves a system-colour reference; every other value passes through unchanged.
TColor ColorToRGB(TColor color);

// Each takes one byte of an RGB value: GetRValue of 0x030201 is 1, GetBValue is 3.
constexpr std::uint8_t GetRValue(std::uint32_t c) { return c & 0xFF; }
constexpr std::uint8_t GetGValue(std::uint32_t c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t GetBValue(std::uint32_t c) { return (c >> 16) & 0xFF; }
// Expects each part in 0..255; RGB(1, 2, 3) gives 0x030201.
constexpr TColor RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// The colour names a form file may use.
const TIdentMap& ColorIdents();
