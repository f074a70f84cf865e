/*
 * Looks up class metadata by walking a class and then its parents, with names compared regardless
 * of letter case. Each Find method returns the match nearest the class itself, so a redeclared
 * member hides its base's. AllProperties lists the whole chain from the root class down. TIdentMap
 * converts between enumeration names and values by linear search.
 */
#include "platform/core/classes/ClassInfo.h"

#include <algorithm>
#include <cctype>

namespace {
// Lengths are compared first so std::equal never reads past b's end; each char goes through
// unsigned char because tolower is undefined for negative values.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

std::optional<std::int64_t> TIdentMap::ToValue(const std::string& ident) const {
    for (const auto& [name, value] : entries)
        if (SameText(name, ident)) return value;
    return std::nullopt;
}

// Returns the first name listed for value, so when two names share a value the earlier entry wins.
std::optional<std::string> TIdentMap::ToIdent(std::int64_t value) const {
    for (const auto& [name, v] : entries)
        if (v == value) return name;
    return std::nullopt;
}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    for (const TClassInfo* c = this; c; c = c->parent_)
        if (c == &other) return true;
    return false;
}

const TPropInfo* TClassInfo::FindProperty(const std::string& name) const {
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
    // Walks from the root class down, so a redeclared property overwrites its base's slot and
    // keeps that position: base [Left, Top] and child [Top, Caption] give [Left, child's Top,
    // Caption].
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
