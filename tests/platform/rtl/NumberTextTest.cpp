/*
 * Tests TextToFloat, which reads the leading decimal number of a text into a double and ignores
 * whatever follows. A table fixes exact results for edge cases, a second test checks the sign of
 * zero, and a third compares bit for bit with strtod on random texts while the numeric locale is
 * "C". The last test switches to a comma-decimal German locale, restored afterwards by
 * LocaleGuard, to show the result does not depend on the locale.
 */
#include "platform/core/rtl/NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// EXPECT_EQ compares with ==, so the -0.0 entry also passes for +0.0; the sign is checked in
// KeepsTheSignOfZero.
struct Case {
    const char* text;
    double expected;
};

TEST(TextToFloat, ReadsTheLeadingNumberAndIgnoresTheRest) {
    const Case cases[] = {
        {"1.5", 1.5},
        {"  2x", 2},
        {"abc", 0},
        {"", 0},
        {"-3", -3},
        {"+4.25e1", 42.5},
        {"1e", 1},
        {"1e+", 1},
        {"1E-2", 0.01},
        {".5", 0.5},
        {"5.", 5},
        {".", 0},
        {"-.", 0},
        {"+", 0},
        {"\t\n\v\f\r 7", 7},
        {"1,5", 1},
        {"1.2.3", 1.2},
        {"12:30", 12},
        {" - 3", 0},
        {"0012", 12},
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0},
        {"1e99999999999999999999", kInf},
        // Decimal only: no hexadecimal, infinity or not-a-number words.
        {"0x10", 0},
        {"0X1.8p1", 0},
        {"-0x10", -0.0},
        {"12x3", 12},
        {"inf", 0},
        {"-Infinity", 0},
        {"nan", 0},
        {" NaN", 0},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
    };
    // The text is printed in quotes so leading or only whitespace stays visible in a failure.
    for (const Case& c : cases) EXPECT_EQ(TextToFloat(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextToFloat, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(TextToFloat("-0")));
    EXPECT_TRUE(std::signbit(TextToFloat("-1e-400")));
    EXPECT_FALSE(std::signbit(TextToFloat("-x")));  // no number, so no sign either
}

// strtod in the "C" locale reads decimal numbers as the original run-time does; compare bit
// for bit on random decimal-like texts and on long mantissas with large exponents.
TEST(TextToFloat, AgreesWithTheCRunTimeInTheCLocale) {
    // strtod is only a fair reference in the "C" locale, so the test asserts it rather than
    // setting it.
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    // A fixed seed makes a failing text come back on every run.
    std::mt19937 random(12345);
    const auto pick = [&](const char* from) { return from[random() % std::strlen(from)]; };
    const auto same = [](double a, double b) {
        // Bitwise so that +0 and -0 count as different; any two NaNs are accepted because their
        // bit patterns may differ.
        return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
    };
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        // Up to 13 characters, mixing number characters with signs, spaces, commas and colons that
        // must end or prevent a number.
        for (int i = static_cast<int>(random() % 14); i > 0; --i) text += pick(" \t+-.0123456789eE,:");
        ASSERT_TRUE(same(TextToFloat(text), std::strtod(text.c_str(), nullptr))) << '"' << text << '"';
    }
    for (int n = 0; n < 200000; ++n) {
        std::string text;
        // Repeating '0' in the alphabet makes zeros a quarter of the digits, giving leading and
        // trailing zero runs.
        for (int i = static_cast<int>(random() % 30); i > 0; --i) text += pick("000123456789");
        text += '.';
        for (int i = static_cast<int>(random() % 30); i > 0; --i) text += pick("000123456789");
        text += 'e';
        text += pick("+-");
        // Exponents up to 399 with up to 29 integer digits reach past the largest double, for
        // example 29 digits with e+399, so overflow and underflow are compared too.
        text += std::to_string(random() % 400);
        ASSERT_TRUE(same(TextToFloat(text), std::strtod(text.c_str(), nullptr))) << '"' << text << '"';
    }
}

class LocaleGuard {
public:
    // The name is copied because the pointer setlocale returns may be overwritten by a later
    // setlocale call.
    LocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    // Restores the saved locale even when the test skips or fails.
    ~LocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

// The system's de_DE.UTF-8, or else the one the build made.
bool SetGermanLocale() {
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
#ifdef RTL_LOCALE_DIR
    ::setenv("LOCPATH", RTL_LOCALE_DIR, 1);
    // LOCPATH points the C library at the build's locale directory for this one lookup and is
    // removed right after.
    const bool found = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    ::unsetenv("LOCPATH");
    return found;
#else
    return false;
#endif
}

TEST(TextToFloat, IgnoresACommaDecimalLocale) {
    LocaleGuard guard;
    // The guard is made first so a locale half-set before the skip is still restored.
    if (!SetGermanLocale()) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    // Make sure the locale really changes what the C run-time reads.
    ASSERT_EQ(std::strtod("1,5", nullptr), 1.5);
    EXPECT_EQ(TextToFloat("1.5"), 1.5);
    // TextToFloat keeps '.' as its decimal point, so the comma ends the number after 1.
    EXPECT_EQ(TextToFloat("1,5"), 1.0);
    EXPECT_EQ(TextToFloat("-2.5e1"), -25.0);
}

}  // namespace
