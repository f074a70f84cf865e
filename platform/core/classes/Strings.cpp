#include "platform/core/classes/Strings.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Exceptions.h"

const TClassInfo& TStrings::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TStrings>("TStrings", TPersistent::StaticClass(), [](TClassBuilder<TStrings>& c) {
        c.List("Strings", &TStrings::List, &TStrings::SetList);
    });
    return info;
}

const std::string& TStrings::operator[](int index) const {
    if (index < 0 || index >= Count()) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<size_t>(index)];
}

int TStrings::Add(const std::string& s) {
    items_.push_back(s);
    Changed();
    return Count() - 1;
}

void TStrings::Insert(int index, const std::string& s) {
    if (index < 0 || index > Count()) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, s);
    Changed();
}

void TStrings::Delete(int index) {
    if (index < 0 || index >= Count()) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    items_.erase(items_.begin() + index);
    Changed();
}

void TStrings::Clear() {
    if (items_.empty()) return;
    items_.clear();
    Changed();
}

int TStrings::IndexOf(const std::string& s) const {
    auto it = std::find(items_.begin(), items_.end(), s);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TStrings::SetList(const std::vector<std::string>& items) {
    items_ = items;
    Changed();
}
