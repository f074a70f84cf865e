/*
 * Decides which form properties hold text the user reads, and puts such text into the catalog's
 * language as the reader sets it. The domain is a single pointer shared by all callers; while it
 * is null, TranslatedFormProperty returns each property unchanged.
 */
#include "platform/core/classes/FormTranslation.h"

#include <algorithm>
#include <cctype>

#include "platform/core/classes/Component.h"
#include "platform/core/rtl/Translation.h"

namespace {

// Kept as given, not copied, so the caller's string must stay alive while it is set.
const char* formTextDomain = nullptr;

// "Items.Strings" gives "Strings"; a path with no dot comes back whole.
std::string LastSegment(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace

void SetFormTextDomain(const char* domain) { formTextDomain = domain; }

const char* FormTextDomain() { return formTextDomain; }

// Only the last segment counts, so "Caption" and "Items.Strings" qualify but "Font.Name" does not.
bool IsFormTextProperty(const std::string& path) {
    const std::string last = LastSegment(path);
    return last == "Caption" || last == "Hint" || last == "Text" || last == "AccessibleName" ||
           last == "AccessibleDescription" || last == "Strings";
}

bool IsTranslatableFormText(const std::string& text, const std::string& componentName) {
    // Any byte of a multi-byte character counts as a letter: form files are UTF-8.
    const bool hasLetter = std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || std::isalpha(byte) != 0;
    });
    // "123", which has no letter, and "Button1" on a component named Button1 are both left as they
    // are.
    return hasLetter && text != componentName;
}

std::string FormTextContext(const TComponent& root, const TComponent& component, const std::string& path) {
    // For a root of class TMainForm, the form's own caption gets "TMainForm.Caption" and a child
    // named OK gets "TMainForm.OK.Caption".
    const std::string owner = &component == &root ? "" : component.Name() + ".";
    return root.ClassType().Name() + "." + owner + path;
}

TFormProperty TranslatedFormProperty(const TComponent& root, const TComponent& component, const TFormProperty& p) {
    if (!formTextDomain || !IsFormTextProperty(p.path)) return p;
    const auto translate = [&](const std::string& text) {
        if (!IsTranslatableFormText(text, component.Name())) return text;
        const std::string context = FormTextContext(root, component, p.path);
        return DomainTextInContext(formTextDomain, context.c_str(), text.c_str());
    };
    TFormProperty out = p;
    // Only String and List values are looked up; an identifier value passes through unchanged.
    if (out.value.kind == TValue::String)
        out.value.text = translate(out.value.text);
    else if (out.value.kind == TValue::List)
        for (std::string& item : out.value.items) item = translate(item);
    return out;
}
