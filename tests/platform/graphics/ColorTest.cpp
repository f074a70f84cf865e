/*
 * Checks colours and fonts. A system colour constant resolves through a global table, which
 * SetSysColor changes and ResetSysColors restores, while plain RGB and palette-relative values
 * pass through unchanged. The colour ident map converts in both directions. TFont keeps Height and
 * Size in step and calls OnChange only when a value really changes.
 */
#include <gtest/gtest.h>

#include "platform/core/graphics/Color.h"
#include "platform/core/graphics/Font.h"

TEST(Color, SystemColoursResolveThroughTheTableAndFollowItsChanges) {
    // The table is global and may have been changed elsewhere, so it is reset first.
    ResetSysColors();
    EXPECT_EQ(ColorToRGB(clBtnShadow), static_cast<TColor>(GetSysColor(COLOR_BTNSHADOW)));
    EXPECT_EQ(ColorToRGB(clNavy), clNavy) << "plain RGB passes through";
    EXPECT_EQ(ColorToRGB(0x02123456), 0x02123456) << "palette-relative passes through";
    SetSysColor(COLOR_ACTIVECAPTION, 0x00C8C864);
    EXPECT_EQ(ColorToRGB(clActiveCaption), 0x00C8C864);
    ResetSysColors();
    // After the reset the value set above is gone again.
    EXPECT_NE(ColorToRGB(clActiveCaption), 0x00C8C864);
}

TEST(Color, NamesAndValuesMapBothWays) {
    EXPECT_EQ(ColorIdents().ToValue("clBtnFace"), clBtnFace);
    EXPECT_EQ(ColorIdents().ToIdent(static_cast<TColor>(0x80000010)), "clBtnShadow");
    // A value with no name gives std::nullopt rather than a made-up identifier.
    EXPECT_EQ(ColorIdents().ToIdent(0x123456), std::nullopt);
}

TEST(Font, HeightAndSizeFollowThePlatformsRuleAndChangesAreAnnounced) {
    TFont f;
    int changes = 0;
    f.OnChange = [&] { ++changes; };
    f.SetHeight(-11);  // the default: no change
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(f.Size(), 8);
    f.SetSize(10);
    EXPECT_EQ(f.Height(), -13);
    f.SetColor(clRed);
    // Counts SetSize and SetColor. SetHeight(-11) added nothing because the height was already
    // -11.
    EXPECT_EQ(changes, 2);
}
