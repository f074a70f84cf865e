// The hot-track colour rule on its own, without any window system.
#include <gtest/gtest.h>

#include "controls/flat/Hottrackcolor.h"

namespace {

struct Case {
    const char* name;
    TColor in;
    TColor out;
};

// Channels equal to the largest are raised by step times ten and capped at 255, the others are
// kept, and the high byte becomes 0x02; navy's blue 0x80 becomes 0xA8, and black's three tied
// zeros all become 0x28.
TEST(CalcHotTrackColor, BrightensTheStrongestChannelsByFortyAndFlagsPaletteRelative) {
    const Case cases[] = {
        {"black ties on all three", 0x000000, 0x02282828},
        {"navy: blue alone", clNavy, 0x02A80000},
        {"green and blue tie, red stays", RGB(100, 200, 200), 0x02F0F064},
        {"maroon: red alone", clMaroon, 0x020000A8},
        {"white is already at the cap", clWhite, 0x02FFFFFF},
        {"230 caps at 255, not 270", RGB(10, 230, 20), 0x0214FF0A},
        {"215 reaches exactly 255", RGB(215, 0, 0), 0x020000FF},
        {"high byte of the input is dropped", 0x02000080, 0x020000A8},
    };
    for (const Case& c : cases) EXPECT_EQ(CalcHotTrackColor(c.in, 4), c.out) << c.name;
}

TEST(CalcHotTrackColor, StepScalesTheIncrease) {
    // Step 1 raises blue 100 to 110 (0x6E); step 0 leaves it at 100 but still sets the high byte.
    EXPECT_EQ(CalcHotTrackColor(RGB(0, 0, 100), 1), 0x026E0000);
    EXPECT_EQ(CalcHotTrackColor(RGB(0, 0, 100), 0), 0x02640000);
}

TEST(CalcHotTrackColor, ResolvesSystemColoursAsTheSystemReportsThemNow) {
    // The classic scheme's active caption is navy.
    EXPECT_EQ(CalcHotTrackColor(clActiveCaption, 4), 0x02A80000);
    // Green 120 is now the largest channel and becomes 160 (0xA0); as a plain test with no fixture
    // teardown, it resets the system colours itself.
    SetSysColor(COLOR_ACTIVECAPTION, RGB(0, 120, 30));
    EXPECT_EQ(CalcHotTrackColor(clActiveCaption, 4), 0x021EA000);
    ResetSysColors();
    EXPECT_EQ(CalcHotTrackColor(clActiveCaption, 4), 0x02A80000);
}

}  // namespace
