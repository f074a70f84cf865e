/*
 * Builds a subject component on one form, streams that form to text and reads the text into a
 * second form, then compares the subject with its copy one published property at a time. Show
 * turns each property into a comparable string according to its kind. Compare walks the class's
 * properties and recurses into sub-objects, adding a dotted prefix. Differences sets up both forms
 * and runs the steps in that order.
 */
#pragma once
// Writing a component and reading the text back: the published values that came back
// different, as "Path: before -> after".
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/classes/ClassInfo.h"
#include "platform/core/classes/ClassRegistry.h"
#include "platform/core/classes/Component.h"
#include "platform/core/classes/FormReader.h"
#include "platform/core/classes/FormWriter.h"
#include "platform/core/kernel/Control.h"
#include "platform/core/kernel/CustomForm.h"
#include "platform/core/kernel/MenuItem.h"
#include "platform/core/kernel/PopupMenu.h"

namespace roundtrip {

// Float uses %.17g so that doubles differing only in their last bits still print differently. List
// items each get a trailing "|", so ["a","b"] becomes "a|b|". Binary values are compared only by
// their size. Object gives an empty string because Compare recurses into sub-objects instead.
inline std::string Show(TObject* o, const TPropInfo& p) {
    switch (p.kind) {
        case TPropKind::Ordinal:
        case TPropKind::Enum:
        case TPropKind::Set: return std::to_string(p.access->GetOrd(o));
        case TPropKind::String: return "'" + p.access->GetStr(o) + "'";
        case TPropKind::Float: {
            char text[32];
            std::snprintf(text, sizeof text, "%.17g", p.access->GetFloat(o));
            return text;
        }
        case TPropKind::List: {
            std::string s;
            for (const std::string& item : p.access->GetList(o)) s += item + "|";
            return s;
        }
        case TPropKind::Binary: return std::to_string(p.access->GetBin(o).size()) + " bytes";
        case TPropKind::Reference: {
            TComponent* c = p.access->GetRef(o);
            return c ? c->Name() : "nil";
        }
        case TPropKind::Event: return p.access->GetEventName(o);
        case TPropKind::Object: return {};
    }
    // Reached only when kind holds a value that none of the cases above names.
    return {};
}

inline void Compare(TObject* a, TObject* b, const std::string& prefix, std::vector<std::string>& out) {
    for (const TPropInfo* p : a->ClassType().AllProperties()) {
        // Only the subject's own Name is skipped; Name properties inside sub-objects are still
        // compared.
        if (p->name == "Name" && prefix.empty()) continue;
        if (p->kind == TPropKind::Object) {
            TObject* sa = p->access->GetObj(a);
            TObject* sb = p->access->GetObj(b);
            // When either side's sub-object is null, the property is passed over without a report.
            if (sa && sb) Compare(sa, sb, prefix + p->name + ".", out);
            continue;
        }
        const std::string va = Show(a, *p), vb = Show(b, *p);
        if (va != vb) out.push_back(prefix + p->name + ": " + va + " -> " + vb);
    }
}

// A new instance of cls inside a plain form, changed by prepare, written and read back.
template <class Prepare>
std::vector<std::string> Differences(const TClassInfo& cls, Prepare prepare) {
    std::vector<std::string> out;
    TForm original(nullptr), copy(nullptr);
    TComponent* a = cls.GetFactory()(&original);
    // This is the name FindComponent later uses to locate the copy in the second form.
    a->SetName("Subject");
    if (auto* control = dynamic_cast<TControl*>(a)) control->SetParent(&original);
    // A menu item is inserted into a new popup menu owned by the original form.
    if (dynamic_cast<TMenuItem*>(a)) (new TPopupMenu(&original))->InsertChild(a);  // items live in menus
    prepare(a);
    ReadComponentText(&copy, WriteComponentText(&original));
    TComponent* b = copy.FindComponent("Subject");
    // Returns a single entry instead of comparing when the read-back form has no component named
    // Subject.
    if (!b) return {"not read back"};
    Compare(a, b, "", out);
    return out;
}

}  // namespace roundtrip
