#include "platform/core/rtl/DateLocale.h"

#include <vector>

#include "platform/core/rtl/DateTime.h"

bool SetShortDateFormatFromLocale(const std::string& pattern) {
    // Three numeric fields (one or two letters, the year two or four) and the character
    // after the first of them; quoted text and other decorations are left out.
    std::vector<std::string> fields;
    char separator = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == '\'') {
            const std::size_t close = pattern.find('\'', i + 1);
            i = close == std::string::npos ? pattern.size() : close + 1;
        } else if (c == 'd' || c == 'M' || c == 'y') {
            std::size_t n = 1;
            while (i + n < pattern.size() && pattern[i + n] == c) ++n;
            for (const std::string& f : fields)
                if (f[0] == c) return false;
            if (c == 'y' ? n != 2 && n != 4 : n > 2) return false;
            fields.push_back(pattern.substr(i, n));
            i += n;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            return false;
        } else {
            if (fields.size() == 1 && separator == 0 && c != ' ') separator = c;
            ++i;
        }
    }
    if (fields.size() != 3 || separator == 0) return false;
    // In the platform's formats '/' stands for DateSeparator.
    ShortDateFormat = fields[0] + '/' + fields[1] + '/' + fields[2];
    DateSeparator = separator;
    return true;
}
