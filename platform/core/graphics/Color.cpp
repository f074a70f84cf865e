/*
 * Holds the system colour table as a changeable copy of a fixed default, read and written by
 * index, and resolves colour references through it. Also builds the table of colour names that
 * form files use.
 */
#include "platform/core/graphics/Color.h"

#include <array>

namespace {
// The classic desktop scheme, as RGB values with red in the low byte.
constexpr std::array<std::uint32_t, SYS_COLOR_COUNT> kDefaultSysColors = {
    0xC0C0C0, 0x808000, 0x800000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0x808080, 0x800000, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x808080,
    0x000000, 0xC0C0C0, 0xFFFFFF, 0x000000, 0xDFDFDF, 0x000000, 0xE1FFFF,
};
// One entry per TSysColorIndex, in that enum's order; SetSysColor edits it and ResetSysColors
// copies the defaults back.
std::array<std::uint32_t, SYS_COLOR_COUNT> gSysColors = kDefaultSysColors;
}  // namespace

std::uint32_t GetSysColor(int index) {
    // An index outside the table reads as 0, which is black.
    if (index < 0 || index >= SYS_COLOR_COUNT) return 0;
    return gSysColors[static_cast<size_t>(index)];
}

void SetSysColor(int index, std::uint32_t rgb) {
    // Only the low 24 bits are kept; an index outside the table is ignored.
    if (index >= 0 && index < SYS_COLOR_COUNT) gSysColors[static_cast<size_t>(index)] = rgb & 0xFFFFFF;
}

void ResetSysColors() { gSysColors = kDefaultSysColors; }

TColor ColorToRGB(TColor color) {
    // Only system-colour references are negative, since SysColor sets the top bit, and their low
    // byte is the index: clBtnFace is SysColor(15), so it resolves to table entry 15. clNone and
    // clDefault are positive and pass through.
    if (color < 0) return static_cast<TColor>(GetSysColor(color & 0xFF));
    return color;
}

const TIdentMap& ColorIdents() {
    // Built once on first call; ToValue matches these names case-insensitively, and ToIdent
    // returns the first name listed for a value.
    static const TIdentMap map{{
        {"clBlack", clBlack},
        {"clMaroon", clMaroon},
        {"clGreen", clGreen},
        {"clOlive", clOlive},
        {"clNavy", clNavy},
        {"clPurple", clPurple},
        {"clTeal", clTeal},
        {"clGray", clGray},
        {"clSilver", clSilver},
        {"clRed", clRed},
        {"clLime", clLime},
        {"clYellow", clYellow},
        {"clBlue", clBlue},
        {"clFuchsia", clFuchsia},
        {"clAqua", clAqua},
        {"clWhite", clWhite},
        {"clNone", clNone},
        {"clDefault", clDefault},
        {"clScrollBar", clScrollBar},
        {"clBackground", clBackground},
        {"clActiveCaption", clActiveCaption},
        {"clInactiveCaption", clInactiveCaption},
        {"clMenu", clMenu},
        {"clWindow", clWindow},
        {"clWindowFrame", clWindowFrame},
        {"clMenuText", clMenuText},
        {"clWindowText", clWindowText},
        {"clCaptionText", clCaptionText},
        {"clActiveBorder", clActiveBorder},
        {"clInactiveBorder", clInactiveBorder},
        {"clAppWorkSpace", clAppWorkSpace},
        {"clHighlight", clHighlight},
        {"clHighlightText", clHighlightText},
        {"clBtnFace", clBtnFace},
        {"clBtnShadow", clBtnShadow},
        {"clGrayText", clGrayText},
        {"clBtnText", clBtnText},
        {"clInactiveCaptionText", clInactiveCaptionText},
        {"clBtnHighlight", clBtnHighlight},
        {"cl3DDkShadow", cl3DDkShadow},
        {"cl3DLight", cl3DLight},
        {"clInfoText", clInfoText},
        {"clInfoBk", clInfoBk},
    }};
    return map;
}
