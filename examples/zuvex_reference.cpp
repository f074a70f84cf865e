// Prints, in Markdown, the published properties and events of every class on the "Zuvex"
// palette page, as the form reader knows them: the lists in docs/controls.md.
#include <iostream>
#include <sstream>
#include <string>

#include "controls/dropdown/DropDownRegistration.h"
#include "controls/edit/EditRegistration.h"
#include "controls/flat/FlatRegistration.h"
#include "platform/core/classes/ClassInfo.h"
#include "platform/core/classes/ClassRegistry.h"

namespace {

// The stored default as a form file would spell it, or nothing when there is none.
std::string DefaultText(const TPropInfo& p) {
    if (p.storedFloatDefault) {
        std::ostringstream text;
        text << *p.storedFloatDefault;
        return text.str();
    }
    if (!p.storedDefault) return {};
    const std::int64_t value = *p.storedDefault;
    if (p.isBool) return value ? "True" : "False";
    if (p.idents)
        if (auto ident = p.idents->ToIdent(value)) return *ident;
    return std::to_string(value);
}

void PrintClass(const TClassInfo& info) {
    std::string properties, events;
    for (const TPropInfo* p : info.AllProperties()) {
        std::string& list = p->kind == TPropKind::Event ? events : properties;
        if (!list.empty()) list += ", ";
        list += "`" + p->name + "`";
        if (const std::string def = DefaultText(*p); !def.empty()) list += " (" + def + ")";
    }
    std::cout << "### " << info.Name() << "\n\n"
              << "Properties: " << properties << ".\n\n"
              << "Events: " << (events.empty() ? std::string("none") : events) << ".\n\n";
}

}  // namespace

int main() {
    RegisterFlatControls();
    RegisterEditControls();
    RegisterDropDownControls();
    for (const TClassInfo* info : TClassRegistry::Instance().OnPage("Zuvex")) PrintClass(*info);
    return 0;
}
