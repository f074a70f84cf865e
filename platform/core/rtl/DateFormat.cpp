/*
 * Formats a TDateTime by a picture string: the constructor decodes the value once into year,
 * month, day, weekday and time fields, and Append scans the format, turning each run of one letter
 * into a number or a name and copying other characters. Named formats such as ShortDateFormat are
 * expanded by calling Append again one level deeper, and the separators come from DateSeparator
 * and TimeSeparator. use12Hour_ is shared across that whole run: once an am/pm marker is seen,
 * every later hour in the result prints on the 12-hour clock. FormatDateTime treats an empty
 * format as "c".
 */
#include "platform/core/rtl/DateFormat.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/core/rtl/DateParts.h"

namespace {

class TDateFormatter {
public:
    explicit TDateFormatter(TDateTime dt) {
        long long dayNumber = 0, ms = 0;
        // When SplitDateTime fails, the fields stay 0 and dayOfWeek_ -1: numbers print as zeros
        // and names as nothing.
        if (SplitDateTime(dt, dayNumber, ms)) {
            DayNumberToDate(dayNumber, year_, month_, day_);
            dayOfWeek_ = static_cast<int>(dayNumber % 7);
            MsToTime(ms, hour_, min_, sec_, msec_);
        }
    }

    // Formats nested in formats (ddddd, c, t) are expanded one level deep only.
    void Append(std::string_view f, int level = 0) {
        // FormatDateTime calls at level 0 and named formats run at 1; a named format inside those
        // produces nothing.
        if (level >= 2) return;
        char lastToken = ' ';
        std::size_t i = 0;
        while (i < f.size()) {
            const char starter = f[i++];
            char token = Upper(starter);
            // Only letters update lastToken, so the ':' in "h:m" does not stop m from meaning
            // minutes.
            if (token >= 'A' && token <= 'Z') {
                if (token == 'M' && lastToken == 'H') token = 'N';  // "hh:mm" means minutes
                lastToken = token;
            }
            // count consumes the rest of a run of the exact starter character, so case matters:
            // "Mm" is two one-letter tokens, printing the month twice.
            const auto count = [&] {
                std::size_t n = 1;
                for (; i < f.size() && f[i] == starter; ++i) ++n;
                return n;
            };
            switch (token) {
                case 'Y':
                    // One or two y give the year mod 100, three or more the full year: 2024 as
                    // "yy" is 24, as "yyy" 2024, and Number pads 987 to 0987.
                    if (count() <= 2)
                        Number(year_ % 100, 2);
                    else
                        Number(year_, 4);
                    break;
                case 'M':
                    switch (const std::size_t n = count()) {
                        case 1:
                        case 2: Number(month_, n); break;
                        case 3: Name(ShortMonthNames, month_ - 1); break;
                        // Four or more m give the long name; month 0 from a failed decode gives
                        // index -1, which Name skips.
                        default: Name(LongMonthNames, month_ - 1); break;
                    }
                    break;
                case 'D':
                    switch (const std::size_t n = count()) {
                        case 1:
                        case 2: Number(day_, n); break;
                        case 3: Name(ShortDayNames, dayOfWeek_); break;
                        case 4: Name(LongDayNames, dayOfWeek_); break;
                        case 5: Append(ShortDateFormat, level + 1); break;
                        // Five d insert the short date format, six or more the long one.
                        default: Append(LongDateFormat, level + 1); break;
                    }
                    break;
                case 'H': {
                    const std::size_t n = count();
                    // The 12-hour clock is chosen by looking ahead for a marker: at 13:05 "h
                    // am/pm" gives "1 pm", and hour 0 prints as 12.
                    if (AmPmFollows(f, i)) use12Hour_ = true;
                    unsigned short h = hour_;
                    if (use12Hour_) h = h == 0 ? 12 : h > 12 ? h - 12 : h;
                    // The width is capped at 2, so "hhh" prints like "hh".
                    Number(h, std::min<std::size_t>(n, 2));
                    break;
                }
                case 'N': Number(min_, std::min<std::size_t>(count(), 2)); break;
                case 'S': Number(sec_, std::min<std::size_t>(count(), 2)); break;
                // One z prints the milliseconds unpadded, two or more three digits: 7 ms as "zzz"
                // is 007.
                case 'Z': Number(msec_, count() > 1 ? 3 : 1); break;
                // One t inserts the short time format, two or more the long one.
                case 'T': Append(count() == 1 ? ShortTimeFormat : LongTimeFormat, level + 1); break;
                case 'C':
                    count();
                    Append(ShortDateFormat, level + 1);
                    // The time is left out only at exactly midnight; milliseconds do not count.
                    if (hour_ != 0 || min_ != 0 || sec_ != 0) {
                        out_ += ' ';
                        Append(LongTimeFormat, level + 1);
                    }
                    break;
                case 'A': {
                    // The marker keeps the format's own letters: "am/pm" gives am or pm, "A/P"
                    // gives A or P, and only "AMPM" prints uppercase AM or PM. A marker also turns
                    // on the 12-hour clock for hours after it; any other a is copied.
                    const std::size_t at = i - 1;
                    const bool pm = hour_ >= 12;
                    if (MatchesNoCase(f, at, "AM/PM")) {
                        out_ += f.substr(at + (pm ? 3 : 0), 2);  // in the case the format has
                        i = at + 5;
                        use12Hour_ = true;
                    } else if (MatchesNoCase(f, at, "A/P")) {
                        out_ += f[at + (pm ? 2 : 0)];
                        i = at + 3;
                        use12Hour_ = true;
                    } else if (MatchesNoCase(f, at, "AMPM")) {
                        out_ += pm ? "PM" : "AM";
                        i = at + 4;
                        use12Hour_ = true;
                    } else {
                        out_ += starter;
                    }
                    break;
                }
                // The separators come from the settings, not the format's own characters.
                case '/': out_ += DateSeparator; break;
                case ':': out_ += TimeSeparator; break;
                case '\'':
                case '"': {
                    // Quoted text is copied as it is up to the same quote character; an unclosed
                    // quote runs to the end of the format.
                    const std::size_t close = f.find(starter, i);
                    const std::size_t end = close == std::string_view::npos ? f.size() : close;
                    out_ += f.substr(i, end - i);
                    i = close == std::string_view::npos ? f.size() : close + 1;
                    break;
                }
                default: out_ += starter; break;
            }
        }
    }

    const std::string& Result() const { return out_; }

private:
    // Whether an am/pm marker follows an hour, before the next hour, outside quotes.
    static bool AmPmFollows(std::string_view f, std::size_t from) {
        // A marker after a later h belongs to that hour, so the scan stops at the next h; either
        // quote character toggles the quoted state.
        bool quoted = false;
        for (std::size_t p = from; p < f.size(); ++p) {
            const char c = Upper(f[p]);
            if (c == 'A' && !quoted)
                return MatchesNoCase(f, p, "AM/PM") || MatchesNoCase(f, p, "A/P") || MatchesNoCase(f, p, "AMPM");
            if (c == 'H') return false;
            if (c == '\'' || c == '"') quoted = !quoted;
        }
        return false;
    }

    void Number(unsigned value, std::size_t width) {
        std::string digits = std::to_string(value);
        // Pads on the left to the width; a longer number is never cut.
        if (digits.size() < width) out_.append(width - digits.size(), '0');
        out_ += digits;
    }

    void Name(std::span<const std::string> names, int index) {
        // An index out of range adds nothing.
        if (index >= 0 && static_cast<std::size_t>(index) < names.size())
            out_ += names[static_cast<std::size_t>(index)];
    }

    unsigned short year_ = 0, month_ = 0, day_ = 0, hour_ = 0, min_ = 0, sec_ = 0, msec_ = 0;
    int dayOfWeek_ = -1;  // 0 = Sunday
    bool use12Hour_ = false;
    std::string out_;
};

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime dt) {
    TDateFormatter formatter(dt);
    formatter.Append(format.empty() ? std::string_view("c") : std::string_view(format));
    return formatter.Result();
}
