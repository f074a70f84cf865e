#pragma once
// A list of strings that tells its owner when it changes.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/classes/Object.h"
#include "platform/core/classes/ClassInfo.h"

class TStrings : public TPersistent {
public:
    TStrings() = default;
    DECLARE_CLASS_INFO

    int Count() const { return static_cast<int>(items_.size()); }
    const std::string& operator[](int index) const;
    int Add(const std::string& s);
    void Insert(int index, const std::string& s);
    void Delete(int index);
    void Clear();
    int IndexOf(const std::string& s) const;
    const std::vector<std::string>& List() const { return items_; }
    void SetList(const std::vector<std::string>& items);
    void Assign(const TStrings& other) { SetList(other.items_); }

    std::function<void()> OnChange;

private:
    void Changed() {
        if (OnChange) OnChange();
    }
    std::vector<std::string> items_;
};
