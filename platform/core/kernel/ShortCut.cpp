/*
 * Converts between shortcut values, the key's low byte with modifier flag bits, and text such as
 * Ctrl+Shift+F5. KeyName gives each key one name, used to write text and, by a reverse search, to
 * read it back; a key without a name is written as # and its decimal code, which TextToShortCut
 * also accepts, so the text it writes reads back to the same value.
 */
#include "platform/core/kernel/ShortCut.h"

#include <cctype>
#include <cstdlib>

#include "platform/core/classes/Message.h"

namespace {

// The name of each key a shortcut or the hot-key control can show.
std::string KeyName(int key) {
    switch (key) {
        case VK_BACK: return "BkSp";
        case VK_TAB: return "Tab";
        case VK_RETURN: return "Enter";
        case VK_ESCAPE: return "Esc";
        case VK_SPACE: return "Space";
        case VK_PRIOR: return "PgUp";
        case VK_NEXT: return "PgDn";
        case VK_END: return "End";
        case VK_HOME: return "Home";
        case VK_LEFT: return "Left";
        case VK_UP: return "Up";
        case VK_RIGHT: return "Right";
        case VK_DOWN: return "Down";
        case VK_INSERT: return "Ins";
        case VK_DELETE: return "Del";
        case VK_APPS: return "Menu";
        case 0x6A: return "Num *";
        case VK_ADD: return "Num +";
        case VK_SUBTRACT: return "Num -";
        case 0x6E: return "Num .";
        case 0x6F: return "Num /";
        case 0xBA: return ";";
        case 0xBB: return "=";
        case 0xBC: return ",";
        case 0xBD: return "-";
        case 0xBE: return ".";
        case 0xBF: return "/";
        case 0xC0: return "`";
        case 0xDB: return "[";
        case 0xDC: return "\\";
        case 0xDD: return "]";
        case 0xDE: return "'";
        default: break;
    }
    // F keys up to F24 are named by their offset from VK_F1; codes 0x60 to 0x69 become Num 0 to
    // Num 9.
    if (key >= VK_F1 && key < VK_F1 + 24) return "F" + std::to_string(key - VK_F1 + 1);
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
    if (key >= 0x60 && key <= 0x69) return "Num " + std::to_string(key - 0x60);
    return {};
}

// ASCII case-insensitive equality that also needs equal length, so "ctrl" matches "Ctrl" but "Ctr"
// does not.
bool SameText(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

}  // namespace

TShortCut ShortCut(Word key, TShiftState shift) {
    TShortCut s = key & 0xFF;
    if (shift.Contains(ssShift)) s |= scShift;
    if (shift.Contains(ssCtrl)) s |= scCtrl;
    if (shift.Contains(ssAlt)) s |= scAlt;
    return s;
}

std::string ShortCutToText(TShortCut shortCut) {
    if (!shortCut) return {};
    std::string text;
    if (shortCut & scCtrl) text += "Ctrl+";
    if (shortCut & scAlt) text += "Alt+";
    if (shortCut & scShift) text += "Shift+";
    const int key = shortCut & 0xFF;
    // Modifiers with no key end at their last +, as in "Ctrl+".
    if (!key) return text;
    const std::string name = KeyName(key);
    return text + (name.empty() ? "#" + std::to_string(key) : name);
}

TShortCut TextToShortCut(const std::string& text) {
    TShortCut bits = 0;
    std::string rest = text;
    // Modifier prefixes; a "+" that ends the text is the key "+" of no name, so stop there.
    for (;;) {
        // A + at position 0 stops the loop and leaves the rest of the text to the key lookup
        // below.
        const size_t plus = rest.find('+');
        if (plus == std::string::npos || plus == 0) break;
        const std::string word = rest.substr(0, plus);
        TShortCut flag = 0;
        if (SameText(word, "Ctrl"))
            flag = scCtrl;
        else if (SameText(word, "Alt"))
            flag = scAlt;
        else if (SameText(word, "Shift"))
            flag = scShift;
        else
            break;
        // A modifier given twice makes the whole text invalid, so "Ctrl+Ctrl+A" gives 0.
        if (bits & flag) return 0;
        bits |= flag;
        rest = rest.substr(plus + 1);
    }
    if (rest.empty()) return bits;  // modifiers alone, as the hot-key control shows them
    // "#65" reads as key 65; trailing characters, 0 or values above 255 give 0, and a lone "#"
    // falls through to the name search.
    if (rest.size() > 1 && rest[0] == '#') {
        char* end = nullptr;
        const long key = std::strtol(rest.c_str() + 1, &end, 10);
        if (*end || key <= 0 || key > 0xFF) return 0;
        return static_cast<TShortCut>(bits | key);
    }
    // Names match case-insensitively and the lowest key code with a matching name wins, so
    // "ctrl+shift+f5" gives scCtrl | scShift | (VK_F1 + 4).
    for (int key = 1; key <= 0xFF; ++key)
        if (SameText(rest, KeyName(key).c_str()) && !KeyName(key).empty()) return static_cast<TShortCut>(bits | key);
    return 0;
}
