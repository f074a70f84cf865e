/*
 * Reads dates and times from text with a scanner that moves one position forward, skipping blanks
 * before each number and separator. Separators are matched against DateSeparator and
 * TimeSeparator, and the order of day, month and year comes from the first d, m or y of a format
 * string. Each public reader scans, then requires that only blanks remain, and throws
 * EConvertError otherwise.
 */
#include "platform/core/rtl/DateScan.h"

#include <cstddef>
#include <string_view>

#include "platform/core/rtl/DateParts.h"
#include "platform/core/rtl/Exceptions.h"

namespace {

class TDateScanner {
public:
    TDateScanner(std::string_view s, std::string_view dateOrder) : s_(s), order_(dateOrder) {}

    void SkipBlanks() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }
    // Only blanks left.
    bool AtEnd() const { return s_.find_first_not_of(' ', pos_) == std::string_view::npos; }
    bool AtBlank() const { return pos_ < s_.size() && s_[pos_] == ' '; }

    // On a miss, pos_ goes back to before any blanks it skipped, so AtBlank can still see the
    // blank after a date such as "31.12 10:00".
    bool Char(char c) {
        const std::size_t start = pos_;
        SkipBlanks();
        if (pos_ < s_.size() && s_[pos_] == c) return ++pos_, true;
        pos_ = start;
        return false;
    }

    // At most four significant digits, as the platform reads; leading zeros are free.
    bool Number(unsigned short& value, std::size_t& digits) {
        SkipBlanks();
        const std::size_t start = pos_;
        unsigned n = 0;
        // Reading stops once the value reaches 1000: "12345" reads 1234 and leaves the 5, so AtEnd
        // fails.
        while (pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9' && n < 1000)
            n = n * 10 + static_cast<unsigned>(s_[pos_++] - '0');
        // Leading zeros count as digits, so a year written "05" counts as two digits and is
        // windowed.
        digits = pos_ - start;
        value = static_cast<unsigned short>(n);
        return digits > 0;
    }

    bool Date(TDateTime& date) {
        // The first D, M or Y of the order text decides, in any case; "dd.MM.yyyy" gives kDMY, and
        // a text with none of them gives month first.
        enum { kDMY, kMDY, kYMD } order = kMDY;
        for (const char c : order_) {
            const char u = Upper(c);
            if (u == 'D') {
                order = kDMY;
                break;
            }
            if (u == 'M') {
                order = kMDY;
                break;
            }
            if (u == 'Y') {
                order = kYMD;
                break;
            }
        }
        unsigned short n1 = 0, n2 = 0, n3 = 0;
        std::size_t l1 = 0, l2 = 0, l3 = 0;
        if (!(Number(n1, l1) && Char(DateSeparator) && Number(n2, l2))) return false;
        unsigned short y = 0, m = 0, d = 0;
        // A year taken from the clock is never windowed, so the default stays 4.
        std::size_t yearDigits = 4;
        if (Char(DateSeparator)) {
            if (!Number(n3, l3)) return false;
            switch (order) {
                case kDMY: d = n1, m = n2, y = n3, yearDigits = l3; break;
                case kMDY: m = n1, d = n2, y = n3, yearDigits = l3; break;
                case kYMD: y = n1, m = n2, d = n3, yearDigits = l1; break;
            }
        } else {
            y = CurrentYear();
            if (order == kDMY)
                d = n1, m = n2;
            else
                m = n1, d = n2;
        }
        if (yearDigits <= 2) y = WindowedYear(y);
        return TryEncodeDate(y, m, d, date);
    }

    // h:m or h:m:s, 24-hour.
    bool Time(TDateTime& time) {
        unsigned short h = 0, m = 0, s = 0;
        std::size_t digits = 0;
        if (!(Number(h, digits) && Char(TimeSeparator) && Number(m, digits))) return false;
        if (Char(TimeSeparator) && !Number(s, digits)) return false;
        return TryEncodeTime(h, m, s, 0, time);
    }

private:
    static unsigned short WindowedYear(unsigned short twoDigits) {
        const int base = CurrentYear() - TwoDigitYearCenturyWindow;
        // In 2024 with window 50, base is 1974: "30" gives 1930, which is below base, so 2030,
        // while "80" stays 1980. With window 0, every year lands in 2000..2099.
        int y = twoDigits + base / 100 * 100;
        if (TwoDigitYearCenturyWindow > 0 && y < base) y += 100;
        return static_cast<unsigned short>(y);
    }

    std::string_view s_;
    std::string_view order_;
    std::size_t pos_ = 0;
};

// The time is counted forwards from the day's midnight, also before 30.12.1899.
TDateTime Combine(TDateTime date, TDateTime time) { return date >= 0 ? date + time : date - time; }

[[noreturn]] void ThrowInvalid(const std::string& text, const char* what) {
    throw EConvertError("'" + text + "' is not a valid " + what);
}

}  // namespace

TDateTime StrToDate(const std::string& text) {
    TDateScanner scan(text, ShortDateFormat);
    TDateTime date = 0;
    if (!scan.Date(date) || !scan.AtEnd()) ThrowInvalid(text, "date");
    return date;
}

TDateTime StrToTime(const std::string& text) {
    // ShortDateFormat only fills order_, which Time never reads.
    TDateScanner scan(text, ShortDateFormat);
    TDateTime time = 0;
    if (!scan.Time(time) || !scan.AtEnd()) ThrowInvalid(text, "time");
    return time;
}

TDateTime StrToDateTime(const std::string& text) { return StrToDateTime(text, ShortDateFormat); }

TDateTime StrToDateTime(const std::string& text, const std::string& dateOrder) {
    {
        TDateScanner scan(text, dateOrder);
        TDateTime date = 0, time = 0;
        if (scan.Date(date)) {
            if (scan.AtEnd()) return date;
            // The date's last number stops at the first non-digit, so a time needs a blank right
            // after it: "31.12.2024 10:00" passes, while "31.12.2024T10:00" falls through and then
            // fails as a time too.
            if (scan.AtBlank() && scan.Time(time) && scan.AtEnd()) return Combine(date, time);
        }
    }
    // A fresh scanner starts again at position 0; a time alone has no whole part and lands on
    // 30.12.1899.
    TDateScanner scan(text, dateOrder);
    TDateTime time = 0;
    if (scan.Time(time) && scan.AtEnd()) return time;
    ThrowInvalid(text, "date and time");
}
