#pragma once
// The edit-mask language of the masked edit, apart from any control: what each position
// of a mask accepts, how a text is fitted to the mask, and how the text shown (EditText)
// turns into the text kept (Text). Texts are UTF-8; every position is one character,
// never one byte.
//
// A mask is "mask[;save[;blank]]". In the mask field: L/l letter required/optional,
// A/a letter or digit, C/c any character, 0/9 digit required/optional, # digit or sign
// (optional), > upper-cases what follows, < lower-cases, <> stops converting, \ makes the
// next character a literal, : and / are the time and date separators (read when a text is
// made, so a later change of separator shows in the next text), _ is a literal space,
// ! puts the blanks of optional positions at the left of Text; anything else is a literal.
// save "0" keeps the literals out of Text (any other value, or none, keeps them); blank is
// the character shown in an empty position ('_' when absent).
#include <string>
#include <vector>

class TMaskEngine {
public:
    TMaskEngine() = default;
    explicit TMaskEngine(const std::string& mask);

    bool IsMasked() const { return !positions_.empty(); }
    int Length() const { return static_cast<int>(positions_.size()); }
    bool SavesLiterals() const { return saveLiterals_; }
    char32_t BlankChar() const { return blank_; }
    bool BlanksLeft() const { return blanksLeft_; }

    bool IsInput(int pos) const;
    bool IsRequired(int pos) const;
    // Whether ch may stand at an input position; on success ch is case-converted.
    bool Accepts(int pos, char32_t& ch) const;
    // The nearest input position at or after pos (-1 when none); at or before pos.
    int NextInput(int pos) const;
    int PrevInput(int pos) const;

    // Every position blank, literals in place.
    std::string EmptyEditText() const;
    // Position by position: a character that fits its position is kept, anything else
    // (the blank character, a misfit, a missing character) leaves the position blank.
    std::string EditTextOf(const std::string& shown) const;
    // Fits a Text (as Text() gives it) to the mask: literals in the text are matched
    // where the mask saves them, and a short field is right-aligned under "!".
    std::string EditTextFromText(const std::string& text) const;
    // The Text of an EditText: blanks become spaces, moved to the right of each field
    // (to the left under "!"); without saved literals only the input positions count.
    std::string TextOf(const std::string& editText) const;
    // The first required position left blank, or -1 when the text satisfies the mask.
    int FirstMissing(const std::string& editText) const;

    // UTF-8 helpers shared with the masked edit.
    static std::u32string Decode(const std::string& utf8);
    static std::string Encode(const std::u32string& text);

private:
    enum class Kind { Literal, DateSep, TimeSep, Letter, Alnum, Any, Digit, DigitSign };
    enum class Case { None, Upper, Lower };
    struct Position {
        Kind kind;
        bool required;
        Case conversion;
        char32_t literal;
    };
    char32_t Shown(const Position& p) const;
    // Input positions in runs between literals: the fields of Text.
    std::vector<std::pair<int, int>> Fields() const;

    std::vector<Position> positions_;
    bool saveLiterals_ = true;
    bool blanksLeft_ = false;
    char32_t blank_ = U'_';
};
