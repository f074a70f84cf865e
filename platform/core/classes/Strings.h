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
    // With Sorted, Add and AddObject put the string in its place (case-insensitive).
    int Add(const std::string& s) { return AddObject(s, nullptr); }
    int AddObject(const std::string& s, TObject* object);
    void Insert(int index, const std::string& s);  // refused while Sorted
    // The object held beside each string (not owned).
    TObject* Objects(int index) const;
    void SetObjects(int index, TObject* object);
    bool Sorted() const { return sorted_; }
    void SetSorted(bool v);
    void Delete(int index);
    void Clear();
    int IndexOf(const std::string& s) const;
    const std::vector<std::string>& List() const { return items_; }
    void SetList(const std::vector<std::string>& items);
    void Assign(const TStrings& other) {
        SetList(other.items_);
        objects_ = other.objects_;
    }

    std::function<void()> OnChange;

private:
    void Changed() {
        if (OnChange) OnChange();
    }
    void Sort();
    std::vector<std::string> items_;
    std::vector<TObject*> objects_;
    bool sorted_ = false;
};
