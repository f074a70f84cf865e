/*
 * Parses a mask string once into a list of Positions, one for each mask character that is not a
 * directive, each with its kind, whether it is required, and the case rule in force. Every text is
 * decoded from UTF-8 to code points, so indexes count characters, and is encoded back for the
 * result. EditTextOf is the normalising step: TextOf and FirstMissing pass their input through it
 * first. Date and time separators are read each time a text is built.
 */
#include "platform/core/rtl/MaskEngine.h"

#include <algorithm>

#include "platform/core/rtl/DateUtils.h"

namespace {

// C0 and C1 control code points; Accepts refuses them at every position, and the constructor will
// not take one as the blank character.
bool IsControl(char32_t ch) { return ch < 0x20 || (ch >= 0x7F && ch < 0xA0); }

// Letters of the scripts the program's users write in: Latin with its accented forms,
// Greek and Cyrillic.
bool IsLetter(char32_t ch) {
    if ((ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z')) return true;
    if (ch >= 0xC0 && ch <= 0x24F) return ch != 0xD7 && ch != 0xF7;
    return (ch >= 0x386 && ch <= 0x3FF && ch != 0x387) || (ch >= 0x400 && ch <= 0x481) || (ch >= 0x48A && ch <= 0x52F);
}

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// Maps only the lower-case ranges of the scripts IsLetter accepts, by fixed offsets; anything else
// comes back unchanged.
char32_t Upper(char32_t ch) {
    if (ch >= U'a' && ch <= U'z') return ch - 32;
    if (ch >= 0xE0 && ch <= 0xFE && ch != 0xF7) return ch - 32;
    if (ch >= 0x3B1 && ch <= 0x3C9 && ch != 0x3C2) return ch - 32;
    if (ch >= 0x430 && ch <= 0x44F) return ch - 32;
    // This block lies 80 below its upper-case forms rather than 32: 0x450 maps to 0x400.
    if (ch >= 0x450 && ch <= 0x45F) return ch - 80;
    return ch;
}

char32_t Lower(char32_t ch) {
    if (ch >= U'A' && ch <= U'Z') return ch + 32;
    if (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7) return ch + 32;
    if (ch >= 0x391 && ch <= 0x3A9 && ch != 0x3A2) return ch + 32;
    if (ch >= 0x410 && ch <= 0x42F) return ch + 32;
    if (ch >= 0x400 && ch <= 0x40F) return ch + 80;
    return ch;
}

}  // namespace

std::u32string TMaskEngine::Decode(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : 0;
        char32_t ch = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
        bool ok = b < 0x80 || extra > 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80)
                ok = false;
            else
                ch = (ch << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        // For the bytes C3 A9, extra is 1 and ch becomes (0x03 << 6) | 0x29 = 0xE9; without the
        // A9, C3 alone yields 0xC3 and decoding resumes at the next byte.
        if (!ok) {
            // A stray byte stands for itself, as in an 8-bit text.
            out += static_cast<char32_t>(b);
            ++i;
            continue;
        }
        out += ch;
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string TMaskEngine::Encode(const std::u32string& text) {
    std::string out;
    for (char32_t ch : text) {
        if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else if (ch < 0x800) {
            out += static_cast<char>(0xC0 | (ch >> 6));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        } else if (ch < 0x10000) {
            out += static_cast<char>(0xE0 | (ch >> 12));
            out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (ch >> 18));
            out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (ch & 0x3F));
        }
    }
    return out;
}

// Example: "!>LL/99;0;*" sets blanksLeft_, gives two required upper-cased letters, a date
// separator and two optional digits, keeps literals out of Text and shows '*' in empty positions.
TMaskEngine::TMaskEngine(const std::string& mask) {
    const std::u32string m = Decode(mask);
    // The mask field ends at the first ';' that is not escaped.
    size_t end = 0;
    // An escaped character is skipped, so "\;" stays in the mask field; a trailing backslash can
    // carry end past the last character, which the clamp undoes.
    for (; end < m.size() && m[end] != U';'; ++end)
        if (m[end] == U'\\') ++end;
    end = std::min(end, m.size());
    if (end < m.size()) {
        const size_t save = end + 1;
        // The save field runs to the next ';' regardless of escapes; only the exact text "0" turns
        // saving off.
        const size_t saveEnd = m.find(U';', save);
        const std::u32string saveField = m.substr(
            save, saveEnd == std::u32string::npos ? std::u32string::npos : saveEnd - save);
        saveLiterals_ = saveField != U"0";
        if (saveEnd != std::u32string::npos && saveEnd + 1 < m.size() && !IsControl(m[saveEnd + 1]))
            blank_ = m[saveEnd + 1];
    }
    // Conversion is carried along the mask, and add captures it by reference, so each Position
    // records the case rule in force when it was added.
    Case conversion = Case::None;
    for (size_t i = 0; i < end; ++i) {
        const char32_t ch = m[i];
        auto add = [&](Kind kind, bool required, char32_t literal = 0) {
            positions_.push_back({kind, required, conversion, literal});
        };
        switch (ch) {
            // Directives add no position, so Length() can be shorter than the mask field.
            case U'!': blanksLeft_ = true; break;
            case U'>': conversion = Case::Upper; break;
            case U'<':
                if (i + 1 < end && m[i + 1] == U'>') {
                    conversion = Case::None;
                    ++i;
                } else {
                    conversion = Case::Lower;
                }
                break;
            case U'\\':
                // The escaped character becomes a literal even if it is a directive; a backslash
                // ending the field is dropped.
                if (i + 1 < end) add(Kind::Literal, false, m[++i]);
                break;
            case U'L': add(Kind::Letter, true); break;
            case U'l': add(Kind::Letter, false); break;
            case U'A': add(Kind::Alnum, true); break;
            case U'a': add(Kind::Alnum, false); break;
            case U'C': add(Kind::Any, true); break;
            case U'c': add(Kind::Any, false); break;
            case U'0': add(Kind::Digit, true); break;
            case U'9': add(Kind::Digit, false); break;
            case U'#': add(Kind::DigitSign, false); break;
            case U':': add(Kind::TimeSep, false); break;
            case U'/': add(Kind::DateSep, false); break;
            case U'_': add(Kind::Literal, false, U' '); break;
            default: add(Kind::Literal, false, ch);
        }
    }
}

bool TMaskEngine::IsInput(int pos) const {
    if (pos < 0 || pos >= Length()) return false;
    const Kind k = positions_[static_cast<size_t>(pos)].kind;
    return k != Kind::Literal && k != Kind::DateSep && k != Kind::TimeSep;
}

bool TMaskEngine::IsRequired(int pos) const { return IsInput(pos) && positions_[static_cast<size_t>(pos)].required; }

bool TMaskEngine::Accepts(int pos, char32_t& ch) const {
    if (!IsInput(pos) || IsControl(ch)) return false;
    const Position& p = positions_[static_cast<size_t>(pos)];
    bool fits = false;
    switch (p.kind) {
        case Kind::Letter: fits = IsLetter(ch); break;
        case Kind::Alnum: fits = IsLetter(ch) || IsDigit(ch); break;
        case Kind::Any: fits = true; break;
        case Kind::Digit: fits = IsDigit(ch); break;
        case Kind::DigitSign: fits = IsDigit(ch) || ch == U'+' || ch == U'-'; break;
        default: break;
    }
    // Conversion comes only after the fit test, so it cannot make a misfit fit.
    if (!fits) return false;
    if (p.conversion == Case::Upper) ch = Upper(ch);
    if (p.conversion == Case::Lower) ch = Lower(ch);
    return true;
}

// The start is clamped into range: NextInput(-5) searches from 0, PrevInput past the end from the
// last position.
int TMaskEngine::NextInput(int pos) const {
    for (int i = std::max(pos, 0); i < Length(); ++i)
        if (IsInput(i)) return i;
    return -1;
}

int TMaskEngine::PrevInput(int pos) const {
    for (int i = std::min(pos, Length() - 1); i >= 0; --i)
        if (IsInput(i)) return i;
    return -1;
}

char32_t TMaskEngine::Shown(const Position& p) const {
    switch (p.kind) {
        // The separators are bytes widened through unsigned char, so a byte of 0x80 or more shows
        // as the code point of the same value.
        case Kind::DateSep: return static_cast<unsigned char>(DateSeparator);
        case Kind::TimeSep: return static_cast<unsigned char>(TimeSeparator);
        case Kind::Literal: return p.literal;
        default: return blank_;
    }
}

std::string TMaskEngine::EmptyEditText() const { return EditTextOf(std::string()); }

// Example: mask "00/00", blank '_', shown "1x/3" gives "1_", the date separator, "3_": 'x' fails
// its digit position, a literal position always shows the mask's character, and the missing fifth
// character is blank.
std::string TMaskEngine::EditTextOf(const std::string& shown) const {
    const std::u32string in = Decode(shown);
    std::u32string out;
    for (int i = 0; i < Length(); ++i) {
        const Position& p = positions_[static_cast<size_t>(i)];
        char32_t ch = static_cast<size_t>(i) < in.size() ? in[static_cast<size_t>(i)] : blank_;
        out += IsInput(i) && ch != blank_ && Accepts(i, ch) ? ch : Shown(p);
    }
    return Encode(out);
}

std::vector<std::pair<int, int>> TMaskEngine::Fields() const {
    std::vector<std::pair<int, int>> fields;
    for (int i = 0; i < Length();) {
        if (!IsInput(i)) {
            ++i;
            continue;
        }
        int j = i;
        while (j < Length() && IsInput(j)) ++j;
        fields.emplace_back(i, j - i);
        i = j;
    }
    return fields;
}

std::string TMaskEngine::EditTextFromText(const std::string& text) const {
    const std::u32string in = Decode(text);
    std::u32string out;
    for (int i = 0; i < Length(); ++i) out += Shown(positions_[static_cast<size_t>(i)]);
    // Puts chars into the input positions given, right-aligned under "!".
    auto place = [&](const std::vector<int>& slots, const std::u32string& chars) {
        // With "!", four slots and chars "12", pad is 2 and the characters land in the last two
        // slots; otherwise they fill from the first.
        const size_t pad = blanksLeft_ && chars.size() < slots.size() ? slots.size() - chars.size() : 0;
        for (size_t k = 0; k < chars.size() && k + pad < slots.size(); ++k) {
            const int pos = slots[k + pad];
            char32_t ch = chars[k];
            // A space or the blank character leaves its position blank, matching TextOf; a misfit
            // is dropped without shifting later characters.
            if (ch != U' ' && ch != blank_ && Accepts(pos, ch)) out[static_cast<size_t>(pos)] = ch;
        }
    };
    if (!saveLiterals_) {
        std::vector<int> slots;
        for (int i = 0; i < Length(); ++i)
            if (IsInput(i)) slots.push_back(i);
        // Without saved literals, all input positions act as one field and surplus text is cut
        // off.
        place(slots, in.substr(0, slots.size()));
        return Encode(out);
    }
    size_t at = 0;
    for (int i = 0; i < Length();) {
        if (!IsInput(i)) {
            // A literal in the text is consumed only when it matches the one shown, so a text that
            // omits literals still fits.
            if (at < in.size() && in[at] == out[static_cast<size_t>(i)]) ++at;
            ++i;
            continue;
        }
        std::vector<int> slots;
        while (i < Length() && IsInput(i)) slots.push_back(i++);
        // The field's characters run to the literal that follows it, or fill it.
        const bool literalFollows = i < Length();
        const char32_t stop = literalFollows ? out[static_cast<size_t>(i)] : 0;
        std::u32string chars;
        while (at < in.size() && chars.size() < slots.size() && !(literalFollows && in[at] == stop)) chars += in[at++];
        place(slots, chars);
    }
    return Encode(out);
}

std::string TMaskEngine::TextOf(const std::string& editText) const {
    // Passing the input through EditTextOf turns misfits into blanks and makes shown exactly
    // Length() characters, so the indexing below stays in range.
    const std::u32string shown = Decode(EditTextOf(editText));
    auto gather = [&](const std::vector<int>& slots) {
        std::u32string chars;
        size_t blanks = 0;
        for (int pos : slots) {
            const char32_t ch = shown[static_cast<size_t>(pos)];
            if (ch == blank_)
                ++blanks;
            else
                chars += ch;
        }
        const std::u32string spaces(blanks, U' ');
        // Example: a field shown as "1_3" gives "13 ", or " 13" under "!".
        return blanksLeft_ ? spaces + chars : chars + spaces;
    };
    if (!saveLiterals_) {
        std::vector<int> slots;
        for (int i = 0; i < Length(); ++i)
            if (IsInput(i)) slots.push_back(i);
        return Encode(gather(slots));
    }
    std::u32string out;
    for (int i = 0; i < Length();) {
        if (!IsInput(i)) {
            out += shown[static_cast<size_t>(i++)];
            continue;
        }
        std::vector<int> slots;
        while (i < Length() && IsInput(i)) slots.push_back(i++);
        out += gather(slots);
    }
    return Encode(out);
}

int TMaskEngine::FirstMissing(const std::string& editText) const {
    const std::u32string shown = Decode(EditTextOf(editText));
    // Example: mask "00" and edit text "1" give 1, since the missing second character becomes
    // blank.
    for (int i = 0; i < Length(); ++i)
        if (IsRequired(i) && shown[static_cast<size_t>(i)] == blank_) return i;
    return -1;
}
