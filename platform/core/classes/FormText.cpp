/*
 * Turns form-file text into a TFormObject tree and turns a tree back into text. Parser keeps one
 * cursor (pos_) and a line counter over text it borrows. Root reads object headers, "path = value"
 * lines and "end", holding the open objects on a list, and Value picks a reader by the value's
 * first character. Every error throws EReadError carrying the line the cursor has reached. Writing
 * runs the other way: Write lays out each object block, FormatFormValue spells single values, and
 * Quote makes the quoted and #n pieces that StringValue reads back.
 */
#include "platform/core/classes/FormText.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "platform/core/rtl/Exceptions.h"
#include "platform/core/rtl/Identifier.h"

namespace {

class Parser {
public:
    // Keeps a reference to text, not a copy, so the string must outlive the parser; ParseFormText
    // uses the parser only within its own call.
    explicit Parser(const std::string& text) : s_(text) {}

    // The objects open at any moment are kept on a list of our own rather than on the
    // call stack, so that no file can exhaust the stack; their depth is capped.
    TFormObject Root() {
        // Blank lines and "//" comments may come before the first header.
        SkipSpace();
        TFormObject root;
        Header(root);
        std::vector<TFormObject*> open{&root};
        while (!open.empty()) {
            TFormObject& obj = *open.back();
            SkipSpace();
            // The file ended with an object still open; the message uses the line Header recorded
            // for the innermost one.
            if (AtEnd()) Fail("missing 'end' of object '" + obj.name + "' begun on line " + std::to_string(obj.line));
            const size_t save = pos_;
            const int saveLine = line_;
            // Every statement begins with a dotted name: "end", a header keyword, or a property
            // path such as Font.Height.
            const std::string word = DottedIdent();
            if (word == "end") {
                open.pop_back();
                continue;
            }
            if (word == "object" || word == "inherited" || word == "inline") {
                // Rewinds to the start of the keyword so that Header reads it again and records
                // the header's own line.
                pos_ = save;
                line_ = saveLine;
                // open holds the root too. With kMaxFormNesting at 10000, a child may still be
                // added when 10000 objects are open, landing 10000 deep below the root, but any
                // header inside that child fails.
                if (open.size() > kMaxFormNesting)
                    Fail("objects nested more than " + std::to_string(kMaxFormNesting) + " deep");
                // Only the innermost open object gains children, so the pointers to the
                // objects around it stay valid.
                obj.children.emplace_back();
                Header(obj.children.back());
                open.push_back(&obj.children.back());
                continue;
            }
            TFormProperty prop;
            prop.path = word;
            prop.line = saveLine;
            // Only blanks may stand between the name and "=", so "=" must be on the same line;
            // SkipSpace after it lets the value begin on a later line.
            SkipBlanks();
            if (Peek() != '=') Fail("expected '=' after '" + word + "'");
            Advance();
            SkipSpace();
            prop.value = Value();
            EndOfLine("the value of " + word);
            obj.properties.push_back(std::move(prop));
        }
        SkipSpace();
        if (pos_ < s_.size()) Fail("text after the final 'end'");
        return root;
    }

private:
    // line_ is where the cursor stopped, which can be past the start of the statement at fault.
    [[noreturn]] void Fail(const std::string& what) const {
        throw EReadError("Form file line " + std::to_string(line_) + ": " + what);
    }

    bool AtEnd() const { return pos_ >= s_.size(); }
    // Returning '\0' at the end matches none of the readers' tests, so they can peek without
    // checking AtEnd first.
    char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }
    void Advance() {
        // Lines are counted here, in the one place the cursor moves forward, and each rewind
        // restores pos_ and line_ together, so line_ stays right for every error.
        if (s_[pos_] == '\n') ++line_;
        ++pos_;
    }

    // Each property stands on a line of its own: a value run into the next one ("5.Name")
    // would otherwise read as two properties, or as a number the file never held.
    void EndOfLine(const std::string& after) {
        SkipBlanks();
        // A trailing "//" comment is allowed after a value; the newline itself is left for
        // SkipSpace.
        if (AtEnd() || Peek() == '\n' || AtComment()) return;
        Fail("expected the end of the line after " + after + ", found '" + Peek() + "'");
    }
    bool AtComment() const { return Peek() == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/'; }

    // Spaces, line breaks and "//" comments.
    void SkipSpace() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                Advance();
            } else if (AtComment()) {
                while (!AtEnd() && Peek() != '\n') Advance();
            } else {
                break;
            }
        }
    }
    // Unlike SkipSpace, this stops at line breaks and comments, for places where the statement
    // must go on on the same line.
    void SkipBlanks() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r')) Advance();
    }

    std::string Ident(const char* what) {
        if (!IsIdentStart(Peek())) Fail(std::string("expected ") + what);
        const size_t start = pos_;
        while (!AtEnd() && IsIdentChar(Peek())) Advance();
        return s_.substr(start, pos_ - start);
    }

    std::string DottedIdent() {
        std::string name = Ident("a property name");
        // "Font.Height" comes back as one name; an identifier must follow each dot at once, so
        // "Font." fails.
        while (Peek() == '.') {
            Advance();
            name += "." + Ident("a property name after '.'");
        }
        return name;
    }

    // "object Name: TClass", or "object TClass" for a component without a name.
    void Header(TFormObject& obj) {
        obj.line = line_;
        // All three keywords are read alike, and the rest of the parser ignores which one it was;
        // Write always writes "object".
        const std::string keyword = Ident("'object'");
        if (keyword != "object" && keyword != "inherited" && keyword != "inline")
            Fail("expected 'object', found '" + keyword + "'");
        SkipBlanks();
        obj.name = Ident("a component name");
        SkipBlanks();
        // With no colon the single identifier is the class: "object TLabel" gives className
        // "TLabel" and an empty name.
        if (Peek() == ':') {
            Advance();
            SkipBlanks();
            obj.className = Ident("a class name");
        } else {
            obj.className = obj.name;
            obj.name.clear();
        }
    }

    TValue Value() {
        const char c = Peek();
        // A '#' also starts a string, as in #13#10.
        if (c == '\'' || c == '#') return TValue::Str(StringValue());
        // A leading sign means a number: "-11" becomes Integer -11.
        if (c == '-' || c == '+' || std::isdigit(static_cast<unsigned char>(c))) return Number();
        if (c == '[') return SetValue();
        if (c == '(') return ListValue();
        if (c == '{') return BinaryValue();
        if (IsIdentStart(c)) return TValue::Ident(DottedIdent());
        if (AtEnd()) Fail("expected a value, found the end of the file");
        Fail(std::string("unexpected character '") + c + "' where a value should be");
    }

    TValue Number() {
        const size_t start = pos_;
        if (Peek() == '-' || Peek() == '+') Advance();
        if (!std::isdigit(static_cast<unsigned char>(Peek()))) Fail("expected digits after the sign");
        bool real = false;
        // Takes digits, dots, e or E, and a sign only right after e or E, so "1.5e-3" is taken
        // whole while "3-4" stops at the '-'. Any non-digit taken marks the value real.
        while (!AtEnd() &&
               (std::isdigit(static_cast<unsigned char>(Peek())) || Peek() == '.' || Peek() == 'e' || Peek() == 'E' ||
                ((Peek() == '-' || Peek() == '+') && (s_[pos_ - 1] == 'e' || s_[pos_ - 1] == 'E')))) {
            if (!std::isdigit(static_cast<unsigned char>(Peek()))) real = true;
            Advance();
        }
        std::string text = s_.substr(start, pos_ - start);
        // from_chars takes a leading '-' but not '+', so "+5" is trimmed to "5".
        if (!text.empty() && text[0] == '+') text.erase(0, 1);
        TValue v;
        if (real) {
            v.kind = TValue::Float;
            auto r = std::from_chars(text.data(), text.data() + text.size(), v.real);
            // from_chars must use the whole run: "1.2.3" stops at the second dot and fails.
            if (r.ec != std::errc() || r.ptr != text.data() + text.size()) Fail("'" + text + "' is not a number");
        } else {
            v.kind = TValue::Integer;
            auto r = std::from_chars(text.data(), text.data() + text.size(), v.integer);
            // A value outside the range of v.integer reports result_out_of_range and fails rather
            // than wrapping.
            if (r.ec != std::errc() || r.ptr != text.data() + text.size())
                Fail("'" + text + "' is not an integer in range");
        }
        return v;
    }

    // 'quoted' pieces with '' for a quote, #nn characters, joined by '+' across lines.
    std::string StringValue() {
        std::string result;
        // Trace: 'It''s'#13#10'two' gives It's, bytes 13 and 10, then two, as one string.
        for (;;) {
            if (Peek() == '\'') {
                Advance();
                for (;;) {
                    // A quoted piece cannot span a line; longer texts come as pieces joined by
                    // '+'.
                    if (AtEnd() || Peek() == '\n') Fail("unterminated string");
                    if (Peek() == '\'') {
                        Advance();
                        // A doubled quote adds one quote and the piece goes on; a single quote
                        // ends it.
                        if (Peek() == '\'') {
                            result += '\'';
                            Advance();
                            continue;
                        }
                        break;
                    }
                    result += Peek();
                    Advance();
                }
            } else if (Peek() == '#') {
                Advance();
                const size_t start = pos_;
                while (!AtEnd() && std::isdigit(static_cast<unsigned char>(Peek()))) Advance();
                int code = 0;
                auto r = std::from_chars(s_.data() + start, s_.data() + pos_, code);
                // Accepts #0 through #255 as one byte each, so multi-byte characters arrive byte
                // by byte; a bare "#" or #256 fails.
                if (start == pos_ || r.ec != std::errc() || code > 255) Fail("bad character code after '#'");
                result += static_cast<char>(code);
            } else {
                break;
            }
            const size_t save = pos_;
            const int saveLine = line_;
            // A '+' after a piece, on the same line, continues the string; line breaks and
            // comments may follow it before the next piece.
            SkipBlanks();
            if (Peek() == '+') {
                Advance();
                SkipSpace();
                if (Peek() != '\'' && Peek() != '#') Fail("expected a string after '+'");
            } else {
                // Without '+', the blanks just skipped are given back, so only a piece that
                // touches this one ('a'#10) joins it. Anything else is left to the caller,
                // EndOfLine or the list reader.
                pos_ = save;
                line_ = saveLine;
                if (Peek() != '\'' && Peek() != '#') break;
            }
        }
        return result;
    }

    TValue SetValue() {
        TValue v;
        v.kind = TValue::Set;
        Advance();
        SkipSpace();
        // "[]" is the empty set. Otherwise elements are plain identifiers separated by commas, so
        // "[a,]" fails at the ']'.
        if (Peek() == ']') {
            Advance();
            return v;
        }
        for (;;) {
            SkipSpace();
            v.items.push_back(Ident("a set element"));
            SkipSpace();
            if (Peek() == ',') {
                Advance();
                continue;
            }
            if (Peek() == ']') {
                Advance();
                return v;
            }
            Fail("expected ',' or ']' in a set");
        }
    }

    // A list holds only strings, each read whole by StringValue, so pieces joined by '+' make one
    // item. Items need only white space between them, which is how Write lays them out one per
    // line.
    TValue ListValue() {
        TValue v;
        v.kind = TValue::List;
        Advance();
        for (;;) {
            SkipSpace();
            if (Peek() == ')') {
                Advance();
                return v;
            }
            if (Peek() != '\'' && Peek() != '#') Fail("expected a string or ')' in a list");
            v.items.push_back(StringValue());
        }
    }

    TValue BinaryValue() {
        TValue v;
        v.kind = TValue::Binary;
        Advance();
        // nibble holds the first digit of a pair, or -1 between pairs. Space, line breaks and
        // comments may fall anywhere, even inside a pair: "{4A 0f}" gives 0x4A and 0x0F.
        int nibble = -1;
        for (;;) {
            SkipSpace();
            if (AtEnd()) Fail("missing '}' after binary data");
            const char c = Peek();
            if (c == '}') {
                Advance();
                break;
            }
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else
                Fail(std::string("bad hex digit '") + c + "' in binary data");
            Advance();
            if (nibble < 0) {
                nibble = d;
            } else {
                v.bytes.push_back(static_cast<std::uint8_t>(nibble * 16 + d));
                nibble = -1;
            }
        }
        if (nibble >= 0) Fail("odd number of hex digits in binary data");
        return v;
    }

    const std::string& s_;
    size_t pos_ = 0;
    int line_ = 1;
};

// Spells s so that StringValue reads it back unchanged. Runs of printable ASCII go inside quotes,
// with quotes doubled, and every other byte, UTF-8 included, becomes #n: "a", a line feed, "b"
// gives 'a'#10'b', and the empty string gives ''.
std::string Quote(const std::string& s) {
    std::string out;
    bool inQuotes = false;
    for (unsigned char c : s) {
        if (c >= 32 && c < 127) {
            if (!inQuotes) {
                out += '\'';
                inQuotes = true;
            }
            out += c == '\'' ? std::string("''") : std::string(1, static_cast<char>(c));
        } else {
            if (inQuotes) {
                out += '\'';
                inQuotes = false;
            }
            out += '#' + std::to_string(c);
        }
    }
    if (inQuotes) out += '\'';
    return out.empty() ? "''" : out;
}

void Write(const TFormObject& obj, int depth, std::string& out) {
    const std::string indent(static_cast<size_t>(depth) * 2, ' ');
    // An unnamed object gets no name and colon, which Header reads back as a class alone.
    out += indent + "object " + (obj.name.empty() ? "" : obj.name + ": ") + obj.className + "\n";
    for (const TFormProperty& p : obj.properties) {
        std::string value = FormatFormValue(p.value);
        // Lists are written one item per line instead of on one line, each indented two spaces
        // past the property, as in the header's example.
        if (p.value.kind == TValue::List) {
            value = "(";
            for (const std::string& item : p.value.items) value += "\n" + indent + "    " + Quote(item);
            value += ")";
        }
        out += indent + "  " + p.path + " = " + value + "\n";
    }
    // Recurses once per level of nesting in the tree.
    for (const TFormObject& child : obj.children) Write(child, depth + 1, out);
    out += indent + "end\n";
}

}  // namespace

TFormObject ParseFormText(const std::string& text) { return Parser(text).Root(); }

TFormObject::~TFormObject() {
    // Taken apart from a list rather than by nested destructors: the depth of a tree read
    // from a file must not decide how deep the stack goes.
    std::vector<TFormObject> pending = std::move(children);
    // pending holds the subtrees still to take apart. Each pass moves one node's children onto it,
    // so the node dies with no children and destruction never goes deeper than one level.
    while (!pending.empty()) {
        TFormObject last = std::move(pending.back());
        pending.pop_back();
        for (TFormObject& child : last.children) pending.push_back(std::move(child));
        last.children.clear();
    }
}

std::string FormatFormText(const TFormObject& object) {
    std::string out;
    Write(object, 0, out);
    return out;
}

std::string FormatFormValue(const TValue& v) {
    switch (v.kind) {
        case TValue::Integer: return std::to_string(v.integer);
        case TValue::Float: {
            char buf[64];
            // %.17g gives enough significant digits to read the same double back: 0.1 prints as
            // 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "%.17g", v.real);
            return buf;
        }
        case TValue::String: return Quote(v.text);
        case TValue::Identifier: return v.text;
        case TValue::Set: {
            std::string s = "[";
            for (size_t i = 0; i < v.items.size(); ++i) s += (i ? ", " : "") + v.items[i];
            return s + "]";
        }
        case TValue::List: {
            std::string s = "(";
            // The one-line form "( 'a' 'b')" parses too, since ListValue skips space before each
            // item.
            for (const std::string& item : v.items) s += " " + Quote(item);
            return s + ")";
        }
        case TValue::Binary: {
            static const char* hex = "0123456789ABCDEF";
            std::string s = "{";
            for (std::uint8_t b : v.bytes) {
                // Each byte becomes two upper-case hex digits, high nibble first: 0x4A gives "4A".
                s += hex[b >> 4];
                s += hex[b & 15];
            }
            return s + "}";
        }
    }
    // Reached only by a kind outside the switch, and gives an empty string.
    return {};
}
