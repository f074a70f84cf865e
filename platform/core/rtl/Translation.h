#pragma once
// Messages in the user's language, from GNU gettext catalogs (the C library's run-time):
// the languages are chosen by LANGUAGE, LC_ALL, LC_MESSAGES and LANG as usual, and the C
// and POSIX locales keep the English of the source. Each library or program has a domain
// of its own; the platform and the flat controls share kControlsDomain.
#include <initializer_list>
#include <string>

inline constexpr const char* kControlsDomain = "zuvex";

// Where domain's catalogs lie (<directory>/<lang>/LC_MESSAGES/<domain>.mo); they are read
// as UTF-8 whatever the locale's character set.
void BindTextDomain(const char* domain, const std::string& directory);

// The catalog's text for msgid, or msgid itself.
std::string DomainText(const char* domain, const char* msgid);
// The singular or a plural form, as the language chooses for count.
std::string DomainPluralText(const char* domain, const char* singular, const char* plural, unsigned long count);
// The same for msgid in context, so that equal English words in two places may differ.
std::string DomainTextInContext(const char* domain, const char* context, const char* msgid);

// The platform's and the controls' texts; the marks are what scripts/update_po.py extracts.
inline std::string ControlsText(const char* msgid) { return DomainText(kControlsDomain, msgid); }
inline std::string ControlsTextInContext(const char* context, const char* msgid) {
    return DomainTextInContext(kControlsDomain, context, msgid);
}

// Puts the arguments in place of %1 ... %9 ("%%" is a percent sign), so that a catalog may
// put them in its own order.
std::string FormatText(const std::string& pattern, std::initializer_list<std::string> args);
