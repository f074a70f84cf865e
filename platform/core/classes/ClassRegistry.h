#pragma once
// The registry of classes that form files may name, by palette page.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/classes/ClassInfo.h"

// The registry of classes that form files may name.
class TClassRegistry {
public:
    static TClassRegistry& Instance();
    void Register(const TClassInfo& info, const std::string& page = {});
    const TClassInfo* Find(const std::string& className) const;
    std::vector<const TClassInfo*> OnPage(const std::string& page) const;
    std::vector<const TClassInfo*> All() const;  // by name

private:
    std::map<std::string, std::pair<const TClassInfo*, std::string>> classes_;
};

void RegisterClass(const TClassInfo& info);
void RegisterComponents(const std::string& page, std::initializer_list<const TClassInfo*> classes);
