/*
 * Builds a TFormObject tree from live components and formats it as form text. Describe records
 * each component's name and class, has WriteProperties fill in its published properties, and
 * recurses into the children that GetChildren reports for the root. WriteComponentText hands the
 * finished tree to FormatFormText.
 */
#include "platform/core/classes/FormWriter.h"

#include "platform/core/classes/Component.h"
#include "platform/core/classes/FormText.h"

namespace {

void WriteProperties(TObject* obj, const std::string& prefix, TFormObject& out) {
    for (const TPropInfo* info : obj->ClassType().AllProperties()) {
        // The object header carries the top-level Name, so it is skipped here; a sub-object's
        // Name, reached with a prefix, is still written.
        if (info->name == "Name" && prefix.empty()) continue;
        if (info->stored && !info->stored(obj)) continue;
        const std::string path = prefix + info->name;
        const TPropAccess& access = *info->access;
        auto add = [&](TValue v) { out.properties.push_back({path, std::move(v), 0}); };
        switch (info->kind) {
            case TPropKind::Ordinal:
            case TPropKind::Enum:
            case TPropKind::Set: {
                const std::int64_t value = access.GetOrd(obj);
                // Without a declared default, 0 counts as the default, so False, an enum at 0 and
                // the empty set are left out.
                if (info->storedDefault ? value == *info->storedDefault : value == 0) break;
                if (info->kind == TPropKind::Set) {
                    TValue v;
                    v.kind = TValue::Set;
                    // Each named bit set in the mask becomes an element: with a at bit 0 and c at
                    // bit 2, mask 5 writes [a, c].
                    for (const auto& [name, bit] : info->idents->entries)
                        if (value & (std::int64_t{1} << bit)) v.items.push_back(name);
                    add(v);
                } else if (info->isBool) {
                    add(TValue::Ident(value ? "True" : "False"));
                } else if (auto ident = info->idents ? info->idents->ToIdent(value) : std::nullopt) {
                    add(TValue::Ident(*ident));
                } else {
                    add(TValue::Int(value));
                }
                break;
            }
            case TPropKind::Float: {
                const double value = access.GetFloat(obj);
                if (value == info->storedFloatDefault.value_or(0.0)) break;
                TValue v;
                v.kind = TValue::Float;
                v.real = value;
                add(v);
                break;
            }
            case TPropKind::String: {
                std::string s = access.GetStr(obj);
                if (!s.empty()) add(TValue::Str(s));
                break;
            }
            case TPropKind::List: {
                TValue v;
                v.kind = TValue::List;
                v.items = access.GetList(obj);
                if (!v.items.empty()) add(v);
                break;
            }
            case TPropKind::Binary: {
                TValue v;
                v.kind = TValue::Binary;
                v.bytes = access.GetBin(obj);
                if (!v.bytes.empty()) add(v);
                break;
            }
            case TPropKind::Reference:
                // A reference is written as the target's name; a target without a name cannot be
                // written, so the property is left out.
                if (TComponent* c = access.GetRef(obj); c && !c->Name().empty()) add(TValue::Ident(c->Name()));
                break;
            case TPropKind::Event:
                if (std::string m = access.GetEventName(obj); !m.empty()) add(TValue::Ident(m));
                break;
            case TPropKind::Object:
                // A sub-object's properties are written flat on the owner under a dotted prefix,
                // such as Font.Height, not as a nested object block.
                if (TObject* sub = access.GetObj(obj)) WriteProperties(sub, path + ".", out);
                break;
        }
    }
}

TFormObject Describe(TComponent* c, TComponent* root) {
    TFormObject node;
    node.name = c->Name();
    node.className = c->ClassType().Name();
    WriteProperties(c, "", node);
    c->GetChildren([&](TComponent* child) { node.children.push_back(Describe(child, root)); }, root);
    return node;
}

}  // namespace

std::string WriteComponentText(TComponent* root) { return FormatFormText(Describe(root, root)); }
