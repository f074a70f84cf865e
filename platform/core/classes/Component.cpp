#include "platform/core/classes/Component.h"

#include <algorithm>

#include "platform/core/classes/ClassBuilder.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/rtl/Identifier.h"

namespace {

// Components go in the reverse order they came in, so the one going is looked for from the
// end of a list: freeing a form then finds each at once. Each appears once at most.
void EraseFromTop(std::vector<TComponent*>& list, TComponent* component) {
    const auto it = std::find(list.rbegin(), list.rend(), component);
    if (it != list.rend()) list.erase(std::next(it).base());
}

}  // namespace

const TClassInfo& TComponent::StaticClass() {
    static const TClassInfo info = MakeClassInfo<TComponent>(
        "TComponent", TPersistent::StaticClass(),
        [](TClassBuilder<TComponent>& c) { c.Str("Name", &TComponent::Name, &TComponent::SetName); });
    return info;
}

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
    MarkDestroying();
    // Tell everyone who asked; they may remove themselves from our list meanwhile.
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        freeNotifies_.pop_back();
        EraseFromTop(other->freeNotifies_, this);
        other->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::SetName(const std::string& name) {
    if (name == name_) return;
    // A form file names components in its object lines, and reads nothing else back there.
    if (!name.empty() && !IsValidIdent(name)) throw EComponentError("'" + name + "' is not a valid component name");
    if (owner_ && !name.empty()) {
        TComponent* same = owner_->FindComponent(name);
        if (same && same != this) throw EComponentError("A component named " + name + " already exists");
    }
    if (owner_) owner_->Unindex(this);
    name_ = name;
    if (owner_) owner_->Index(this);
}

std::string TComponent::NameKey(const std::string& name) {
    std::string key = name;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

void TComponent::Index(TComponent* component) {
    if (!component->name_.empty()) byName_.emplace(NameKey(component->name_), component);
}

void TComponent::Unindex(TComponent* component) {
    if (component->name_.empty()) return;
    auto [first, last] = byName_.equal_range(NameKey(component->name_));
    for (auto it = first; it != last; ++it)
        if (it->second == component) {
            byName_.erase(it);
            return;
        }
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) return nullptr;
    const auto it = byName_.find(NameKey(name));
    return it == byName_.end() ? nullptr : it->second;
}

void TComponent::InsertComponent(TComponent* component) {
    if (component->owner_) component->owner_->RemoveComponent(component);
    components_.push_back(component);
    component->owner_ = this;
    Index(component);
    // Only the owner hears of an insertion: no component acts on a sibling's arrival, and
    // telling every sibling would make building n components cost n * n.
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    Notification(component, opRemove);
    // While the owner goes, its components all go with it: telling each of them of every
    // other one would make freeing n components cost n * n.
    if (!state_.Contains(csDestroying))
        for (TComponent* c : std::vector<TComponent*>(components_))
            if (c != component) c->Notification(component, opRemove);
    EraseFromTop(components_, component);
    Unindex(component);
    component->owner_ = nullptr;
}

void TComponent::SetLoading(bool loading) {
    if (loading)
        state_.Include(csLoading);
    else
        state_.Exclude(csLoading);
}

void TComponent::Loaded() { SetLoading(false); }

void TComponent::FreeNotification(TComponent* other) {
    if (!other || other == this) return;
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), other) == freeNotifies_.end()) {
        freeNotifies_.push_back(other);
        other->freeNotifies_.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* other) {
    EraseFromTop(freeNotifies_, other);
    if (other) EraseFromTop(other->freeNotifies_, this);
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* c = components_.back();
        RemoveComponent(c);
        delete c;
    }
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
    if (root != this) return;
    for (TComponent* c : std::vector<TComponent*>(components_))
        if (!c->HasParent()) proc(c);
}

bool TComponent::InsertChild(TComponent*) { return false; }
