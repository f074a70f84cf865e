/*
 * Answers lookups on runtime class descriptions: each TClassInfo links to its parent, and
 * property, field and method searches walk that chain from the class itself up to TObject,
 * matching names case-insensitively. TIdentMap converts between names and numbers with the same
 * name matching. TClassRegistry is one lazily created table of class infos by name, each
 * optionally with a page, filled through RegisterClass and RegisterComponents.
 */
#include "platform/core/classes/TypeInfo.h"

#include <algorithm>
#include <cctype>

#include "platform/core/classes/Component.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/classes/Value.h"

namespace {
// Compares sizes first, then each byte lowercased, so "ClWhite" equals "clwhite".
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::optional<std::int64_t> TIdentMap::ToValue(const std::string& ident) const {
    // Returns the value of the first entry whose name matches.
    for (const auto& [name, value] : entries)
        if (SameText(name, ident)) return value;
    return std::nullopt;
}

std::optional<std::string> TIdentMap::ToIdent(std::int64_t value) const {
    // When several names share a value, the first listed name wins.
    for (const auto& [name, v] : entries)
        if (v == value) return name;
    return std::nullopt;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    // A class counts as inheriting from itself; the walk ends at TObject, whose parent is null.
    for (const TClassInfo* c = this; c; c = c->parent_)
        if (c == &other) return true;
    return false;
}

const TPropInfo* TClassInfo::FindProperty(const std::string& name) const {
    // A class's own entries are searched before its ancestors', so a redeclared name hides the
    // inherited one.
    for (const TClassInfo* c = this; c; c = c->parent_)
        for (const TPropInfo& p : c->props)
            if (SameText(p.name, name)) return &p;
    return nullptr;
}

const TFieldInfo* TClassInfo::FindField(const std::string& name) const {
    for (const TClassInfo* c = this; c; c = c->parent_)
        for (const TFieldInfo& f : c->fields)
            if (SameText(f.name, name)) return &f;
    return nullptr;
}

const TMethodInfo* TClassInfo::FindMethod(const std::string& name) const {
    for (const TClassInfo* c = this; c; c = c->parent_)
        for (const TMethodInfo& m : c->methods)
            if (SameText(m.name, name)) return &m;
    return nullptr;
}

std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
    std::vector<const TClassInfo*> chain;
    for (const TClassInfo* c = this; c; c = c->parent_) chain.push_back(c);
    std::vector<const TPropInfo*> result;
    // Walks from the root down, so ancestor properties come first; a descendant's property with
    // the same name replaces the ancestor's pointer in place: TPersistent [A] and a child [B, a]
    // give [child's a, B].
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (const TPropInfo& p : (*it)->props) {
            auto same = std::find_if(result.begin(), result.end(),
                                     [&](const TPropInfo* q) { return SameText(q->name, p.name); });
            if (same != result.end())
                *same = &p;
            else
                result.push_back(&p);
        }
    }
    return result;
}

// Returns a phrase with its article for use inside messages; a kind outside the enum reads "a
// value".
const char* TValue::KindName() const {
    switch (kind) {
        case Integer: return "an integer";
        case Float: return "a number";
        case String: return "a string";
        case Identifier: return "an identifier";
        case Set: return "a set";
        case List: return "a string list";
        case Binary: return "binary data";
    }
    return "a value";
}

TClassRegistry& TClassRegistry::Instance() {
    // Created on first call, so registrations made from other static initialisers find it ready.
    static TClassRegistry registry;
    return registry;
}

void TClassRegistry::Register(const TClassInfo& info, const std::string& page) {
    // Registering a name again replaces its info; an empty page keeps any page given before, so
    // RegisterClass after RegisterComponents does not drop it.
    auto& entry = classes_[info.Name()];
    entry.first = &info;
    if (!page.empty()) entry.second = page;
}

const TClassInfo* TClassRegistry::Find(const std::string& className) const {
    auto it = classes_.find(className);
    return it == classes_.end() ? nullptr : it->second.first;
}

std::vector<const TClassInfo*> TClassRegistry::OnPage(const std::string& page) const {
    std::vector<const TClassInfo*> result;
    // Results come in the table's own iteration order.
    for (const auto& [name, entry] : classes_)
        if (entry.second == page) result.push_back(entry.first);
    return result;
}

void RegisterClass(const TClassInfo& info) { TClassRegistry::Instance().Register(info); }

void RegisterComponents(const std::string& page, std::initializer_list<const TClassInfo*> classes) {
    for (const TClassInfo* c : classes) TClassRegistry::Instance().Register(*c, page);
}

const TClassInfo& TObject::StaticClass() {
    // Root of every chain: its null parent ends the walks above.
    static const TClassInfo info("TObject", nullptr);
    return info;
}

bool TObject::InheritsFrom(const TClassInfo& info) const { return ClassType().InheritsFrom(info); }

const TClassInfo& TPersistent::StaticClass() {
    static const TClassInfo info("TPersistent", &TObject::StaticClass());
    return info;
}
