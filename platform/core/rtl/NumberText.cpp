#include "platform/core/rtl/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>
#include <system_error>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lower(s[i]) != prefix[i]) return false;
    return true;
}

// The extent of a number without its sign, and where its value lies in powers of the
// radix: from_chars leaves the value untouched when the result is out of range, so we
// need to tell overflow (order > 0) from underflow (order < 0) ourselves.
struct Extent {
    std::size_t length = 0;  // 0: no number here
    long long order = 0;     // the exponent of the leading significant digit
};

// Adds a digit to an exponent, saturating far beyond any double's range.
long long AddExponentDigit(long long e, char c) {
    return e > 100000000 ? e : e * 10 + (c - '0');
}

// Reads digits[.digits][<exp>[sign]digits]; isDigit tells the mantissa's digits, expChar
// the exponent letter, and digitWeight the exponent's worth of one digit position.
template <class IsMantissaDigit>
Extent Scan(std::string_view s, IsMantissaDigit isDigit, char expChar, long long digitWeight) {
    std::size_t i = 0;
    long long intDigits = 0, leadingInt = -1;
    for (; i < s.size() && isDigit(s[i]); ++i, ++intDigits)
        if (leadingInt < 0 && s[i] != '0') leadingInt = intDigits;
    long long fracDigits = 0, leadingFrac = -1;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1;
        for (; j < s.size() && isDigit(s[j]); ++j, ++fracDigits)
            if (leadingFrac < 0 && s[j] != '0') leadingFrac = fracDigits;
        if (intDigits + fracDigits > 0) i = j;
    }
    if (intDigits + fracDigits == 0) return {};
    Extent result;
    result.length = i;
    long long exponent = 0;
    if (i < s.size() && Lower(s[i]) == expChar) {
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
        result.order = (intDigits - leadingInt - 1) * digitWeight + exponent;
    else if (leadingFrac >= 0)
        result.order = -(leadingFrac + 1) * digitWeight + exponent;
    return result;
}

double Convert(std::string_view digits, std::chars_format format, long long order) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, format);
    (void)end;
    if (ec == std::errc::result_out_of_range)
        return order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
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

    if (StartsWithNoCase(s, "inf")) return sign * std::numeric_limits<double>::infinity();
    if (StartsWithNoCase(s, "nan")) return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);

    if (s.size() > 2 && s[0] == '0' && Lower(s[1]) == 'x') {
        // from_chars' hex format takes neither the "0x" nor the sign; the exponent is binary.
        const std::string_view rest = s.substr(2);
        const Extent hex = Scan(rest, IsHexDigit, 'p', 4);
        if (hex.length > 0) return sign * Convert(rest.substr(0, hex.length), std::chars_format::hex, hex.order);
        // "0x" without hex digits: like atof, only the "0" is a number.
    }
    const Extent dec = Scan(s, IsDigit, 'e', 1);
    if (dec.length == 0) return 0.0;
    return sign * Convert(s.substr(0, dec.length), std::chars_format::general, dec.order);
}
