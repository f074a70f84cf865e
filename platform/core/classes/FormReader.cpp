/*
 * Builds a component tree from form text: ParseFormText yields a tree of objects, and Reader
 * checks the root's class, names the root, creates each nested component through its registered
 * factory and assigns properties in file order. Reference properties are deferred as fixups and
 * resolved only after the whole tree exists, so a property may name a component declared later in
 * the file. Each component built is marked as loading, and Loaded runs on each in reverse creation
 * order whether reading succeeds or throws.
 */
#include "platform/core/classes/FormReader.h"

#include <functional>
#include <vector>

#include "platform/core/classes/Component.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/classes/FormText.h"
#include "platform/core/classes/FormTranslation.h"
#include "platform/core/classes/ClassRegistry.h"

namespace {

class Reader {
public:
    explicit Reader(TComponent* root) : root_(root) {}

    // The file's class may be the root's own class or any ancestor, matched by exact name.
    void Read(const TFormObject& tree) {
        const TClassInfo& rootClass = root_->ClassType();
        if (tree.className != rootClass.Name() && !InheritsByName(rootClass, tree.className))
            Fail(tree.line, "the file describes a " + tree.className + ", not a " + rootClass.Name());
        loaded_.push_back(root_);
        root_->SetLoading(true);
        try {
            if (!tree.name.empty()) root_->SetName(tree.name);
            ReadBody(root_, tree);
            // Fixups run after the whole body is read, in the order their properties were read.
            for (const Fixup& f : fixups_) f();
        } catch (...) {
            // On failure Loaded still runs on everything built so far, and then the exception goes
            // on.
            FinishLoading();
            throw;
        }
        FinishLoading();
    }

private:
    using Fixup = std::function<void()>;

    [[noreturn]] static void Fail(int line, const std::string& what) {
        throw EReadError("Form file line " + std::to_string(line) + ": " + what);
    }

    static bool InheritsByName(const TClassInfo& c, const std::string& name) {
        for (const TClassInfo* p = &c; p; p = p->Parent())
            if (p->Name() == name) return true;
        return false;
    }

    void FinishLoading() {
        // Children first, so that a parent's alignment runs with its children ready.
        for (auto it = loaded_.rbegin(); it != loaded_.rend(); ++it) (*it)->Loaded();
        loaded_.clear();
    }

    // Depth first, in file order; the path from the root is kept on a list of our own, as
    // deep as the file nests.
    void ReadBody(TComponent* target, const TFormObject& node) {
        struct Open {
            TComponent* component;
            const TFormObject* node;
            size_t nextChild;
        };
        for (const TFormProperty& p : node.properties) SetProperty(target, p);
        // An explicit stack replaces recursion, and nextChild counts the children of each open
        // node already created. Each component gets its properties before its own children are
        // built. For example, a root with children A (holding A1) and B builds A, A1, then B.
        std::vector<Open> open{{target, &node, 0}};
        while (!open.empty()) {
            Open& top = open.back();
            if (top.nextChild == top.node->children.size()) {
                open.pop_back();
                continue;
            }
            const TFormObject& child = top.node->children[top.nextChild++];
            TComponent* c = CreateChild(top.component, child);
            for (const TFormProperty& p : child.properties) SetProperty(c, p);
            open.push_back({c, &child, 0});
        }
    }

    // Every component is owned by root_, however deeply it nests; the nesting parent only receives
    // InsertChild, and its refusal is an error unless that parent is the root. A root field of the
    // same name, if any, is then pointed at the new component.
    TComponent* CreateChild(TComponent* parent, const TFormObject& node) {
        const TClassInfo* cls = TClassRegistry::Instance().Find(node.className);
        if (!cls) Fail(node.line, "class " + node.className + " not found");
        if (!cls->GetFactory()) Fail(node.line, "class " + node.className + " cannot be created from a form file");
        // Checked before anything is created; an empty name finds nothing, so unnamed components
        // pass.
        if (root_->FindComponent(node.name)) Fail(node.line, "a component named " + node.name + " already exists");
        TComponent* c = cls->GetFactory()(root_);
        c->SetLoading(true);
        loaded_.push_back(c);
        c->SetName(node.name);
        if (!parent->InsertChild(c) && parent != root_)
            Fail(node.line, parent->Name() + " (" + parent->ClassType().Name() + ") cannot hold " + node.name + " (" +
                                node.className + ")");
        if (const TFieldInfo* field = root_->ClassType().FindField(node.name)) {
            if (!field->set(root_, c)) Fail(node.line, "field " + node.name + " is not of class " + node.className);
        }
        return c;
    }

    void SetProperty(TComponent* target, const TFormProperty& p) {
        // Walk the dotted path through nested persistent objects.
        TObject* obj = target;
        std::string rest = p.path;
        // For example, the path Font.Style reads the Font object through GetObj and then sets
        // Style on it; each segment before the last must be an Object property holding a non-null
        // object.
        for (size_t dot; (dot = rest.find('.')) != std::string::npos;) {
            const std::string head = rest.substr(0, dot);
            const TPropInfo* info = obj->ClassType().FindProperty(head);
            if (!info || info->kind != TPropKind::Object)
                Fail(p.line, obj->ClassType().Name() + " has no object property " + head);
            obj = info->access->GetObj(obj);
            if (!obj) Fail(p.line, head + " is not set");
            rest = rest.substr(dot + 1);
        }
        const TPropInfo* info = obj->ClassType().FindProperty(rest);
        if (!info) Fail(p.line, obj->ClassType().Name() + " has no property " + rest);
        try {
            // The value is translated against root and target first. Read errors pass through
            // unchanged, and any other exception is rethrown as a read error carrying the line and
            // path.
            Assign(obj, *info, TranslatedFormProperty(*root_, *target, p));
        } catch (const EReadError&) {
            throw;
        } catch (const std::exception& e) {
            Fail(p.line, "error setting " + p.path + ": " + e.what());
        }
    }

    void Assign(TObject* obj, const TPropInfo& info, const TFormProperty& p) {
        const TValue& v = p.value;
        const TPropAccess& access = *info.access;
        auto wrongKind = [&]() { Fail(p.line, std::string(v.KindName()) + " is not a valid value for " + p.path); };
        switch (info.kind) {
            case TPropKind::Ordinal:
                if (v.kind == TValue::Integer) {
                    access.SetOrd(obj, v.integer);
                } else if (v.kind == TValue::Identifier) {
                    // True and False match case-sensitively and only on boolean properties; other
                    // identifiers go to the ident map, if there is one.
                    if (info.isBool && (v.text == "True" || v.text == "False")) {
                        access.SetOrd(obj, v.text == "True");
                        return;
                    }
                    auto value = info.idents ? info.idents->ToValue(v.text) : std::nullopt;
                    if (!value) Fail(p.line, "'" + v.text + "' is not a valid value for " + p.path);
                    access.SetOrd(obj, *value);
                } else if (v.kind == TValue::String && v.text.size() == 1) {
                    // A one-character string sets that character's code, 0 to 255.
                    access.SetOrd(obj, static_cast<unsigned char>(v.text[0]));  // a character
                } else {
                    wrongKind();
                }
                return;
            case TPropKind::Enum: {
                if (v.kind != TValue::Identifier) wrongKind();
                auto value = info.idents->ToValue(v.text);
                if (!value) Fail(p.line, "'" + v.text + "' is not a value of " + p.path);
                access.SetOrd(obj, *value);
                return;
            }
            case TPropKind::Set: {
                if (v.kind != TValue::Set) wrongKind();
                // Each element name gives a bit index, so elements with values 0 and 3 give mask
                // 9.
                std::int64_t mask = 0;
                for (const std::string& item : v.items) {
                    auto bit = info.idents->ToValue(item);
                    if (!bit) Fail(p.line, "'" + item + "' is not an element of " + p.path);
                    mask |= std::int64_t{1} << *bit;
                }
                access.SetOrd(obj, mask);
                return;
            }
            case TPropKind::Float:
                if (v.kind == TValue::Float)
                    access.SetFloat(obj, v.real);
                else if (v.kind == TValue::Integer)
                    access.SetFloat(obj, static_cast<double>(v.integer));
                else
                    wrongKind();
                return;
            case TPropKind::String:
                if (v.kind != TValue::String) wrongKind();
                access.SetStr(obj, v.text);
                return;
            case TPropKind::List:
                if (v.kind != TValue::List) wrongKind();
                access.SetList(obj, v.items);
                return;
            case TPropKind::Binary:
                if (v.kind != TValue::Binary) wrongKind();
                access.SetBin(obj, v.bytes);
                return;
            case TPropKind::Reference: {
                if (v.kind != TValue::Identifier) wrongKind();
                const std::string name = v.text;
                const int line = p.line;
                const TPropInfo* pi = &info;
                // Copies the name and line and keeps obj and the property info by pointer. At
                // fixup time the root matches by its exact name, and other components match
                // through the root's case-insensitive name index.
                fixups_.push_back([this, obj, pi, name, line] {
                    TComponent* c = root_->Name() == name ? root_ : root_->FindComponent(name);
                    if (!c) Fail(line, "component " + name + " not found");
                    if (!c->InheritsFrom(*pi->refClass)) Fail(line, name + " is not a " + pi->refClass->Name());
                    pi->access->SetRef(obj, c);
                });
                return;
            }
            case TPropKind::Event: {
                if (v.kind != TValue::Identifier) wrongKind();
                // Methods are looked up only on the root's class and bound to the root, whatever
                // object holds the event. SetEvent returning false means the bound method does not
                // fit the event.
                const TMethodInfo* m = root_->ClassType().FindMethod(v.text);
                if (!m) Fail(p.line, "method " + v.text + " not found in " + root_->ClassType().Name());
                if (!access.SetEvent(obj, m->bind(root_)))
                    Fail(p.line, "method " + v.text + " does not fit the event " + p.path);
                return;
            }
            // An Object property cannot take a value itself; its sub-properties are set through
            // dotted paths.
            case TPropKind::Object: Fail(p.line, p.path + " is an object; set its properties instead");
        }
    }

    TComponent* root_;
    std::vector<TComponent*> loaded_;
    std::vector<Fixup> fixups_;
};

}  // namespace

// Parsing works on the text alone and finishes before the reader touches root.
void ReadComponentText(TComponent* root, const std::string& text) {
    const TFormObject tree = ParseFormText(text);
    Reader(root).Read(tree);
}
