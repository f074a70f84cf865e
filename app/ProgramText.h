#pragma once
// The program's texts in the user's language, from its own catalog domain; the marks are
// what scripts/update_po.py extracts (Tr, TrC with a context first, TrN for a count, TrNoop
// and TrCNoop where a text is only listed and translated where it is used).
#include <string>

#include "platform/core/rtl/Translation.h"

inline constexpr const char* kProgramDomain = "sonvara";

inline std::string Tr(const char* msgid) { return DomainText(kProgramDomain, msgid); }
inline std::string TrC(const char* context, const char* msgid) {
    return DomainTextInContext(kProgramDomain, context, msgid);
}
inline std::string TrN(const char* singular, const char* plural, unsigned long count) {
    return DomainPluralText(kProgramDomain, singular, plural, count);
}
inline constexpr const char* TrNoop(const char* msgid) { return msgid; }
inline constexpr const char* TrCNoop(const char* /*context*/, const char* msgid) { return msgid; }

// Reads the program's and the controls' catalogs from directory (<prefix>/share/locale)
// and lets the form files' texts follow them.
void UseProgramCatalogs(const std::string& directory);
