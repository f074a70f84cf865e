#pragma once
// One property value as a form file spells it.
#include <cstdint>
#include <string>
#include <vector>

struct TValue {
    enum Kind { Integer, Float, String, Identifier, Set, List, Binary };
    Kind kind = Integer;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;                 // String and Identifier
    std::vector<std::string> items;   // Set elements, List strings
    std::vector<std::uint8_t> bytes;  // Binary

    static TValue Int(std::int64_t v) {
        TValue t;
        t.kind = Integer;
        t.integer = v;
        return t;
    }
    static TValue Str(std::string s) {
        TValue t;
        t.kind = String;
        t.text = std::move(s);
        return t;
    }
    static TValue Ident(std::string s) {
        TValue t;
        t.kind = Identifier;
        t.text = std::move(s);
        return t;
    }

    const char* KindName() const;
};
