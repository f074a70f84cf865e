/*
 * Checks that ShortCutToText and TextToShortCut undo each other. A shortcut is written as its
 * modifier names joined by "+" and then the key's name; a key with no name is written "#" and its
 * number, and 0 is written as nothing. Reading ignores case and the order of the modifiers, and
 * any text it refuses reads as 0.
 */
#include <gtest/gtest.h>

#include "platform/core/classes/Message.h"
#include "platform/core/kernel/ShortCut.h"

TEST(ShortCutText, NamesTheKeysAMenuOrAHotKeyBoxShows) {
    const struct {
        TShortCut shortCut;
        const char* text;
    } cases[] = {
        {scAlt | 'A', "Alt+A"},
        {scCtrl | scShift | 'K', "Ctrl+Shift+K"},
        {scCtrl | scAlt | scShift | VK_DELETE, "Ctrl+Alt+Shift+Del"},
        {VK_F1 + 23, "F24"},
        {scShift | VK_INSERT, "Shift+Ins"},
        {VK_PRIOR, "PgUp"},
        {VK_RETURN, "Enter"},
        {VK_SPACE, "Space"},
        {scCtrl | 0x65, "Ctrl+Num 5"},
        {VK_ADD, "Num +"},
        {scCtrl | 0xBD, "Ctrl+-"},
        {0xDC, "\\"},
        {scCtrl, "Ctrl+"},
        {scCtrl | scShift, "Ctrl+Shift+"},
        {0xE7, "#231"},
        {0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortCutToText(c.shortCut), c.text);
        // Each text must also parse back to the same value, so the table checks both directions.
        EXPECT_EQ(TextToShortCut(c.text), c.shortCut) << c.text;
    }
}

TEST(ShortCutText, EveryKeyWithEveryModifierReadsBackAsItself) {
    for (int key = 1; key <= 0xFF; ++key)
        for (int mods : {0, 0x2000, 0x4000, 0x8000, 0xE000}) {
            const auto shortCut = static_cast<TShortCut>(mods | key);
            EXPECT_EQ(TextToShortCut(ShortCutToText(shortCut)), shortCut) << ShortCutToText(shortCut);
        }
}

TEST(ShortCutText, ReadsModifiersInAnyOrderAndCaseAndRefusesTheRest) {
    EXPECT_EQ(TextToShortCut("shift+ctrl+k"), scCtrl | scShift | 'K');
    EXPECT_EQ(TextToShortCut("ALT+f4"), scAlt | VK_F4);
    // A modifier given twice is refused.
    EXPECT_EQ(TextToShortCut("Ctrl+Ctrl+K"), 0);
    EXPECT_EQ(TextToShortCut("Hyper+K"), 0);
    EXPECT_EQ(TextToShortCut("Ctrl+F25"), 0);
    EXPECT_EQ(TextToShortCut("#0"), 0);
    // "#" takes only 1..255, with nothing after the digits.
    EXPECT_EQ(TextToShortCut("#256"), 0);
    EXPECT_EQ(TextToShortCut("#12x"), 0);
    EXPECT_EQ(TextToShortCut("KK"), 0);
}
