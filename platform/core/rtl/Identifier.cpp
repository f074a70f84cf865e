/*
 * Checks identifiers with ASCII character ranges only; IsValidIdent rejects an empty text and one
 * that begins with a digit.
 */
#include "platform/core/rtl/Identifier.h"

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

bool IsValidIdent(const std::string& text) {
    if (text.empty() || !IsIdentStart(text[0])) return false;
    for (const char c : text)
        if (!IsIdentChar(c)) return false;
    return true;
}
