#include "platform/core/rtl/Translation.h"

#include <gtest/gtest.h>

#include "tests/support/TestLanguage.h"

namespace {

constexpr const char* kDomain = "platform_test";

class Translation : public ::testing::Test {
protected:
    void SetUp() override { BindTextDomain(kDomain, TEST_LOCALE_DIR); }
};

TEST_F(Translation, ALanguageWithACatalogGetsItsTextsInContextAndPlural) {
    TestLanguage german("de");
    EXPECT_EQ(DomainText(kDomain, "Cancel"), "Abbrechen");
    // One English word, two translations by context; without a context it is not found.
    EXPECT_EQ(DomainTextInContext(kDomain, "button", "Open"), "Öffnen");
    EXPECT_EQ(DomainTextInContext(kDomain, "state", "Open"), "Offen");
    EXPECT_EQ(DomainText(kDomain, "Open"), "Open");
    EXPECT_EQ(DomainTextInContext(kDomain, "menu", "Open"), "Open") << "a context the catalog lacks";
    EXPECT_EQ(DomainTextInContext(kDomain, "button", "Close"), "Close");
    EXPECT_EQ(DomainPluralText(kDomain, "%1 file", "%1 files", 1), "%1 Datei");
    EXPECT_EQ(DomainPluralText(kDomain, "%1 file", "%1 files", 2), "%1 Dateien");
}

TEST_F(Translation, EnglishOtherLanguagesAndTheCLocaleKeepTheSource) {
    for (const char* language : {"", "en", "fr"}) {
        TestLanguage other(language);
        EXPECT_EQ(DomainText(kDomain, "Cancel"), "Cancel") << language;
        EXPECT_EQ(DomainTextInContext(kDomain, "button", "Open"), "Open") << language;
        EXPECT_EQ(DomainPluralText(kDomain, "%1 file", "%1 files", 1), "%1 file") << language;
        EXPECT_EQ(DomainPluralText(kDomain, "%1 file", "%1 files", 5), "%1 files") << language;
    }
    // LANGUAGE is passed over in the C locale, as gettext does everywhere.
    TestLanguage german("de");
    std::setlocale(LC_MESSAGES, "C");
    EXPECT_EQ(DomainText(kDomain, "Cancel"), "Cancel");
}

TEST(FormatText, PutsArgumentsWhereTheTextSaysInAnyOrder) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {"Sonvara cannot %1: %2", {"restart", "no"}, "Sonvara cannot restart: no"},
        {"%2, then %1", {"first", "second"}, "second, then first"},
        {"%1 and %1 again", {"x"}, "x and x again"},
        {"Sonvara process: %1%", {"42"}, "Sonvara process: 42%"},  // a per cent sign at the end
        {"100%% sure, %1", {"yes"}, "100% sure, yes"},
        {"%3 is missing", {"a"}, "%3 is missing"},  // an argument not given stays as written
        {"%1", {"%2"}, "%2"},                       // an argument's own text is not read again
        {"no arguments", {}, "no arguments"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatText(c.pattern, c.args), c.expected) << c.pattern;
}

}  // namespace
