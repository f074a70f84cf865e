#pragma once
// Components: ownership, names and free notification.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/rtl/Set.h"
#include "platform/core/classes/ClassBuilder.h"

enum TComponentStateFlag { csLoading, csDestroying, csReading };
using TComponentState = TSet<TComponentStateFlag>;
enum TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    DECLARE_CLASS_INFO

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<size_t>(index)); }
    TComponent* FindComponent(const std::string& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    TComponentState ComponentState() const { return state_; }
    void SetLoading(bool loading);  // the form reader marks what it builds
    virtual void Loaded();

    // Asks to be told (through Notification) when other is destroyed.
    void FreeNotification(TComponent* other);
    void RemoveFreeNotification(TComponent* other);

    // Form files: the components written nested inside this one (those owned by root),
    // and taking one read nested inside it (false: it cannot hold such a component).
    virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root);
    virtual bool InsertChild(TComponent* child);
    // Whether a form file writes this component inside another one rather than at its owner.
    virtual bool HasParent() const { return false; }

    // Frees the owned components, last inserted first.
    void DestroyComponents();

protected:
    virtual void Notification(TComponent* component, TOperation operation);
    // From here on the components go: none is found by name any longer, and none is looked
    // for in the index as it goes.
    void MarkDestroying() {
        state_.Include(csDestroying);
        byName_.clear();
    }

private:
    static std::string NameKey(const std::string& name);
    void Index(TComponent* component);
    void Unindex(TComponent* component);

private:
    TComponent* owner_ = nullptr;
    std::string name_;
    std::vector<TComponent*> components_;
    // The owned components by name, in lower case: a lookup does not grow with their number.
    std::unordered_multimap<std::string, TComponent*> byName_;
    std::vector<TComponent*> freeNotifies_;
    TComponentState state_;
};
