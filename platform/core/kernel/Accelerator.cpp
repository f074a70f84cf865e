/*
 * Scans captions for the '&' accelerator mark. It matches a typed character against the mark,
 * builds the "Alt+" text, strips the marks, and flattens white space for screen readers. Each
 * scanner treats "&&" as a literal ampersand and acts on the first single mark only.
 */
#include "platform/core/kernel/Accelerator.h"

#include <cctype>

namespace {
int Folded(unsigned ch) { return std::toupper(static_cast<unsigned char>(ch)); }
}  // namespace

bool IsAccel(unsigned charCode, const std::string& caption) {
    // Zero and codes above one byte are refused, since they cannot equal a caption byte.
    if (charCode == 0 || charCode > 0xFF) return false;
    // The loop stops before the last character, so a trailing '&' marks nothing. In "A&&B&c", the
    // pair at 1 is skipped and the mark at 4 selects 'c'.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return Folded(static_cast<unsigned char>(caption[i + 1])) == Folded(charCode);
    }
    return false;
}

std::string AcceleratorText(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // The letter is upper-cased, so "&save" gives "Alt+S".
        return std::string("Alt+") + static_cast<char>(Folded(static_cast<unsigned char>(caption[i + 1])));
    }
    return {};
}

std::string StripAccelChars(const std::string& caption) {
    std::string text;
    for (size_t i = 0; i < caption.size(); ++i) {
        // A mark is dropped and the character after it is kept, so "a&&b" gives "a&b" and "&File"
        // gives "File". A lone '&' at the end is dropped.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        text += caption[i];
    }
    return text;
}

std::string ReadCaption(const std::string& caption, bool showAccelChar) {
    // When the marks do not show, they are read as typed characters.
    const std::string text = showAccelChar ? StripAccelChars(caption) : caption;
    std::string out;
    bool space = false;
    for (const char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
            // The flag is raised only once some text has been emitted, and a space is written only
            // before the next visible character. So "  a \n b " gives "a b".
            space = !out.empty();
            continue;
        }
        if (space) out += ' ';
        space = false;
        out += ch;
    }
    return out;
}
