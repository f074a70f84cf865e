/*
 * Keeps strings and their object pointers in two parallel vectors that every edit changes at the
 * same index, so position i of each always belongs together. Sorted mode orders case-insensitively
 * and is kept by AddObject, Sort and SetList, while Insert is refused. Each content change calls
 * Changed, which runs OnChange when it is set.
 */
#include "platform/core/classes/Strings.h"

#include <algorithm>
#include <cctype>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Exceptions.h"

const TClassInfo& TStrings::StaticClass() {
    // Publishes the whole string vector as the "Strings" list property, so a form file reads and
    // writes it through List and SetList.
    static const TClassInfo info = MakeClassInfo<TStrings>(
        "TStrings", TPersistent::StaticClass(),
        [](TClassBuilder<TStrings>& c) { c.List("Strings", &TStrings::List, &TStrings::SetList); });
    return info;
}

const std::string& TStrings::operator[](int index) const {
    if (index < 0 || index >= Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<size_t>(index)];
}

namespace {
// Lowercases each byte with std::tolower; Before compares these copies, so "apple" sorts before
// "Beta".
std::string Folded(const std::string& s) {
    std::string f = s;
    for (char& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return f;
}
bool Before(const std::string& a, const std::string& b) { return Folded(a) < Folded(b); }
void CheckIndex(int index, int count) {
    if (index < 0 || index >= count) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}
}  // namespace

int TStrings::AddObject(const std::string& s, TObject* object) {
    // upper_bound puts a new string after any that compare equal when folded: adding "beta" to
    // ["apple", "Beta"] returns index 2. Unsorted lists append at the end.
    auto at = sorted_ ? std::upper_bound(items_.begin(), items_.end(), s, Before) : items_.end();
    const auto index = at - items_.begin();
    items_.insert(at, s);
    objects_.insert(objects_.begin() + index, object);
    Changed();
    return static_cast<int>(index);
}

void TStrings::Insert(int index, const std::string& s) {
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
    // An index equal to Count is allowed and appends; any other index must be in range.
    if (index != Count()) CheckIndex(index, Count());
    items_.insert(items_.begin() + index, s);
    objects_.insert(objects_.begin() + index, nullptr);
    Changed();
}

TObject* TStrings::Objects(int index) const {
    CheckIndex(index, Count());
    return objects_[static_cast<size_t>(index)];
}

void TStrings::SetObjects(int index, TObject* object) {
    CheckIndex(index, Count());
    objects_[static_cast<size_t>(index)] = object;
}

void TStrings::SetSorted(bool v) {
    // Turning Sorted off keeps the current order and fires no change.
    if (v == sorted_) return;
    sorted_ = v;
    if (sorted_) {
        Sort();
        Changed();
    }
}

void TStrings::Sort() {
    std::vector<size_t> order(items_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorting a permutation of indexes instead of the strings lets each object follow its string;
    // stable_sort keeps strings that differ only in case in their previous order.
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) { return Before(items_[a], items_[b]); });
    std::vector<std::string> items;
    std::vector<TObject*> objects;
    for (size_t i : order) {
        items.push_back(items_[i]);
        objects.push_back(objects_[i]);
    }
    items_.swap(items);
    objects_.swap(objects);
}

void TStrings::Delete(int index) {
    CheckIndex(index, Count());
    items_.erase(items_.begin() + index);
    objects_.erase(objects_.begin() + index);
    Changed();
}

void TStrings::Clear() {
    // Clearing an empty list fires no change.
    if (items_.empty()) return;
    items_.clear();
    objects_.clear();
    Changed();
}

int TStrings::IndexOf(const std::string& s) const {
    // Exact, case-sensitive search even when the list is sorted case-insensitively; returns the
    // first match or -1.
    auto it = std::find(items_.begin(), items_.end(), s);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TStrings::SetList(const std::vector<std::string>& items) {
    items_ = items;
    // Every new string starts with a null object.
    objects_.assign(items_.size(), nullptr);
    if (sorted_) Sort();
    Changed();
}
