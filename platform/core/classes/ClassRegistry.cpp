/*
 * Keeps one process-wide map from class name to class information and palette page, filled by
 * RegisterClass and RegisterComponents and read in name order by OnPage and All.
 */
#include "platform/core/classes/ClassRegistry.h"

TClassRegistry& TClassRegistry::Instance() {
    // A function-local static is built on first use, so registration during other static
    // initialization finds it ready.
    static TClassRegistry registry;
    return registry;
}

// Registering a name again replaces its class but keeps the earlier page when page is empty.
void TClassRegistry::Register(const TClassInfo& info, const std::string& page) {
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
    for (const auto& [name, entry] : classes_)
        if (entry.second == page) result.push_back(entry.first);
    return result;
}

std::vector<const TClassInfo*> TClassRegistry::All() const {
    std::vector<const TClassInfo*> result;
    for (const auto& [name, entry] : classes_) result.push_back(entry.first);
    return result;
}

void RegisterClass(const TClassInfo& info) { TClassRegistry::Instance().Register(info); }

void RegisterComponents(const std::string& page, std::initializer_list<const TClassInfo*> classes) {
    for (const TClassInfo* c : classes) TClassRegistry::Instance().Register(*c, page);
}
