#pragma once
// The text form-file format: nested object blocks of property assignments.
//
//   object Panel1: TPanel
//     Caption = 'It''s'#13#10'two lines'
//     Font.Height = -11
//     BorderIcons = [biSystemMenu, biMinimize]
//     Items.Strings = (
//       'first'
//       'second')
//     Picture.Data = {89504E47...}
//     OnClick = Panel1Click
//     object Child: TLabel
//     end
//   end
#include <string>
#include <vector>

#include "platform/core/classes/Value.h"

struct TFormProperty {
    std::string path;  // "Font.Height"
    TValue value;
    int line = 0;
};

struct TFormObject {
    std::string name;
    std::string className;
    int line = 0;
    std::vector<TFormProperty> properties;
    std::vector<TFormObject> children;

    TFormObject() = default;
    TFormObject(const TFormObject&) = default;
    TFormObject(TFormObject&&) noexcept = default;
    TFormObject& operator=(const TFormObject&) = default;
    TFormObject& operator=(TFormObject&&) noexcept = default;
    ~TFormObject();
};

// The deepest nesting of objects a form file may have below its outer object.
constexpr size_t kMaxFormNesting = 10000;

// Parses one object block; throws EReadError naming the line and what is wrong.
TFormObject ParseFormText(const std::string& text);
// Writes a tree back as text.
std::string FormatFormText(const TFormObject& object);
// A value as the format spells it (strings quoted, sets bracketed...).
std::string FormatFormValue(const TValue& value);
