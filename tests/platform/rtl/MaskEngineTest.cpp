#include <gtest/gtest.h>

#include <string>

#include "platform/core/rtl/DateUtils.h"
#include "platform/core/rtl/MaskEngine.h"

namespace {

// The separators are process-wide; each test puts back what it found.
class SeparatorGuard {
public:
    SeparatorGuard(char date, char time) : date_(DateSeparator), time_(TimeSeparator) {
        DateSeparator = date;
        TimeSeparator = time;
    }
    ~SeparatorGuard() {
        DateSeparator = date_;
        TimeSeparator = time_;
    }

private:
    char date_, time_;
};

struct TextCase {
    const char* mask;
    const char* text;      // written as Text
    const char* editText;  // what is then shown
    const char* readBack;  // Text read back
    int missing;           // first required blank position, -1 when valid
};

class TextTable : public ::testing::TestWithParam<TextCase> {};

}  // namespace

TEST_P(TextTable, TextIsFittedShownAndReadBack) {
    SeparatorGuard seps('.', ':');
    const TextCase& c = GetParam();
    const TMaskEngine mask(c.mask);
    const std::string shown = mask.EditTextFromText(c.text);
    EXPECT_EQ(shown, c.editText);
    EXPECT_EQ(mask.TextOf(shown), c.readBack);
    EXPECT_EQ(mask.FirstMissing(shown), c.missing);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, TextTable,
    ::testing::Values(
        // The date picker's mask: "!" right-aligns short fields, "/" shows the separator.
        TextCase{"!99/99/0000;1; ", "05.03.2000", "05.03.2000", "05.03.2000", -1},
        TextCase{"!99/99/0000;1; ", "5.3.2000", " 5. 3.2000", " 5. 3.2000", -1},
        TextCase{"!99/99/0000;1; ", "", "  .  .    ", "  .  .    ", 6},
        TextCase{"!99/99/0000;1; ", "12.10.99", "12.10.  99", "12.10.  99", 6},
        TextCase{"!99/99/0000;1; ", "ab.cd.efgh", "  .  .    ", "  .  .    ", 6},
        // Literals saved and not.
        TextCase{"(999) 000-0000;1;_", "(555) 123-4567", "(555) 123-4567", "(555) 123-4567", -1},
        TextCase{"(999) 000-0000;0;_", "5551234567", "(555) 123-4567", "5551234567", -1},
        TextCase{"(999) 000-0000;0;_", "55512", "(555) 12_-____", "55512     ", 8},
        TextCase{"(999) 000-0000;1;_", "(5) 123-4567", "(5__) 123-4567", "(5  ) 123-4567", -1},
        // No save field keeps literals; no blank field shows '_'.
        TextCase{"00:00", "12:30", "12:30", "12:30", -1}, TextCase{"00:00", "1", "1_:__", "1 :  ", 1},
        // Case conversion, and <> ending it.
        TextCase{">LL<ll<>ll;0", "abCDeF", "ABcdeF", "ABcdeF", -1}, TextCase{">llll;0", "äöüß", "ÄÖÜß", "ÄÖÜß", -1},
        TextCase{"<LLL;0", "ЖУК", "жук", "жук", -1},
        // Escaped literals are matched, not typed; "\;" does not end the mask field.
        TextCase{"\\A\\9-00;1;*", "A9-42", "A9-42", "A9-42", -1}, TextCase{"\\A\\9-00;0;*", "42", "A9-42", "42", -1},
        TextCase{"0\\;0;1;_", "1;2", "1;2", "1;2", -1},
        // "_" is a literal space.
        TextCase{"00_00;1;*", "12 34", "12 34", "12 34", -1},
        // Letters, letters or digits, any character, digits or sign.
        TextCase{"LAaCc#;0;_", "x1y!?-", "x1y!?-", "x1y!?-", -1},
        TextCase{"LAaCc#;0;_", "11y!?x", "_1y!?_", "1y!?  ", 0},
        // Hostile input: overlong, control characters, bytes that are no UTF-8.
        TextCase{"000;0;_", "123456789", "123", "123", -1}, TextCase{"CCC;0;_", "a\tb", "a_b", "ab ", 1},
        TextCase{"ccc;0;_", "\xff\xfe", "\xc3\xbf\xc3\xbe_", "\xc3\xbf\xc3\xbe ", -1},
        // Multi-byte characters count as one position each.
        TextCase{"LL-LL;1;_", "жё-ЖЁ", "жё-ЖЁ", "жё-ЖЁ", -1}, TextCase{"CC;1;_", "€€€", "€€", "€€", -1}));

TEST(MaskEngine, SeparatorsAreReadWhenTheTextIsMadeNotWhenTheMaskIsSet) {
    TMaskEngine mask("!99/99/0000;1; ");
    {
        SeparatorGuard seps('/', ':');
        EXPECT_EQ(mask.EditTextFromText("5/3/2000"), " 5/ 3/2000");
        // A text with another separator does not read as the date.
        EXPECT_NE(mask.EditTextFromText("05.03.2000"), "05/03/2000");
    }
    SeparatorGuard seps('.', '-');
    EXPECT_EQ(mask.EditTextFromText("5.3.2000"), " 5. 3.2000");
    EXPECT_EQ(TMaskEngine("00:00;1;_").EmptyEditText(), "__-__");
}

TEST(MaskEngine, EditTextIsFittedPositionByPosition) {
    SeparatorGuard seps('.', ':');
    const TMaskEngine mask("!99/99/0000;1; ");
    // Literals stay where they are whatever stands there; misfits become blanks.
    EXPECT_EQ(mask.EditTextOf("12x34y5678"), "12.34.5678");
    EXPECT_EQ(mask.EditTextOf("1a.b2.20x0"), "1 . 2.20 0");
    EXPECT_EQ(mask.EditTextOf(""), "  .  .    ");
    EXPECT_EQ(mask.EditTextOf("12.34.56789999"), "12.34.5678");
}

TEST(MaskEngine, FieldsAndDefaults) {
    EXPECT_FALSE(TMaskEngine("").IsMasked());
    EXPECT_FALSE(TMaskEngine(";1;_").IsMasked());
    const TMaskEngine plain("0000");
    EXPECT_TRUE(plain.SavesLiterals());
    EXPECT_EQ(plain.BlankChar(), U'_');
    EXPECT_FALSE(plain.BlanksLeft());
    const TMaskEngine date("!99/99/0000;1; ");
    EXPECT_TRUE(date.BlanksLeft());
    EXPECT_EQ(date.BlankChar(), U' ');
    EXPECT_EQ(date.Length(), 10);
    EXPECT_FALSE(TMaskEngine("00;0;*").SavesLiterals());
    EXPECT_EQ(TMaskEngine("00;0;*").BlankChar(), U'*');
    // A trailing backslash is dropped rather than read past the end.
    EXPECT_EQ(TMaskEngine("00\\").Length(), 2);
}

TEST(MaskEngine, CaretMovesOverLiterals) {
    const TMaskEngine mask("(999) 000");
    EXPECT_EQ(mask.NextInput(0), 1);
    EXPECT_EQ(mask.NextInput(4), 6);
    EXPECT_EQ(mask.NextInput(9), -1);
    EXPECT_EQ(mask.PrevInput(5), 3);
    EXPECT_EQ(mask.PrevInput(0), -1);
    EXPECT_TRUE(mask.IsRequired(6));
    EXPECT_FALSE(mask.IsRequired(1));
    EXPECT_FALSE(mask.IsInput(0));
}
