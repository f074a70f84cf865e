/*
 * Wraps the C library's gettext lookups so that each returns a std::string, and adds FormatText
 * for positional arguments. A domain's lookups use the catalogs that BindTextDomain named for it.
 */
#include "platform/core/rtl/Translation.h"

#include <libintl.h>

#include <vector>

void BindTextDomain(const char* domain, const std::string& directory) {
    bindtextdomain(domain, directory.c_str());
    bind_textdomain_codeset(domain, "UTF-8");
}

std::string DomainText(const char* domain, const char* msgid) { return dgettext(domain, msgid); }

std::string DomainPluralText(const char* domain, const char* singular, const char* plural, unsigned long count) {
    // With no catalog entry, gettext's own rule applies: a count of 1 gives the singular and any
    // other count gives the plural.
    return dngettext(domain, singular, plural, count);
}

std::string DomainTextInContext(const char* domain, const char* context, const char* msgid) {
    // A catalog keys a text in context as context, EOT, text; without a translation gettext
    // gives the key back, and the English is the text alone.
    const std::string key = std::string(context) + '\004' + msgid;
    const char* found = dgettext(domain, key.c_str());
    // Both tests mean no translation: gettext may hand back the key's own pointer, or an equal
    // string.
    return found == key.c_str() || key == found ? std::string(msgid) : std::string(found);
}

std::string FormatText(const std::string& pattern, std::initializer_list<std::string> args) {
    // The arguments are copied into a vector so that a digit can index them.
    const std::vector<std::string> list(args);
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == '%') {
                out += '%';
                ++i;
                continue;
            }
            // A single digit 1 to 9 that names a present argument is replaced. With args
            // {"a","b"}, "%2 of %1" gives "b of a". "%3", "%0" and a trailing "%" are kept as
            // written, and "%12" gives "a2".
            if (next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < list.size()) {
                out += list[static_cast<std::size_t>(next - '1')];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
