#include "platform/core/rtl/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The extent of a number without its sign, and where its value lies in powers of ten: from_chars leaves the value
// untouched when the result is out of range, so we need to tell overflow (order > 0) from underflow (order < 0)
// ourselves.
struct Extent {
    std::size_t length = 0;  // 0: no number here
    long long order = 0;     // the exponent of the leading significant digit
};

// Adds a digit to an exponent, saturating far beyond any double's range.
long long AddExponentDigit(long long e, char c) { return e > 100000000 ? e : e * 10 + (c - '0'); }

// Reads digits[.digits][e[sign]digits].
Extent Scan(std::string_view s) {
    std::size_t i = 0;
    long long intDigits = 0, leadingInt = -1;
    for (; i < s.size() && IsDigit(s[i]); ++i, ++intDigits)
        if (leadingInt < 0 && s[i] != '0') leadingInt = intDigits;
    long long fracDigits = 0, leadingFrac = -1;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        for (; j < s.size() && IsDigit(s[j]); ++j, ++fracDigits)
            if (leadingFrac < 0 && s[j] != '0') leadingFrac = fracDigits;
        if (intDigits + fracDigits > 0) i = j;
    }
    if (intDigits + fracDigits == 0) return {};
    Extent result;
    result.length = i;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
        if (j < s.size() && IsDigit(s[j])) {
            for (; j < s.size() && IsDigit(s[j]); ++j) exponent = AddExponentDigit(exponent, s[j]);
            if (negative) exponent = -exponent;
            result.length = j;
        }
    }
    if (leadingInt >= 0)
        result.order = (intDigits - leadingInt - 1) + exponent;
    else if (leadingFrac >= 0)
        result.order = -(leadingFrac + 1) + exponent;
    return result;
}

double Convert(std::string_view digits, long long order) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) return order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return ec == std::errc{} ? value : 0.0;
}

}  // namespace

double TextToFloat(const std::string& text) {
    std::string_view s(text);
    std::size_t i = 0;
    while (i < s.size() && IsSpace(s[i])) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    s.remove_prefix(i);
    const double sign = negative ? -1.0 : 1.0;
    const Extent number = Scan(s);
    if (number.length == 0) return 0.0;
    return sign * Convert(s.substr(0, number.length), number.order);
}
