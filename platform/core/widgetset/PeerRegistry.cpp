/*
 * Stores one peer factory per class info and creates a component's peer from its nearest
 * registered class.
 */
#include "platform/core/widgetset/PeerRegistry.h"

#include "platform/core/classes/Component.h"

// Registering the same class again replaces its factory.
void TPeerRegistry::Register(const TClassInfo& cls, Factory factory) { factories_[&cls] = std::move(factory); }

std::unique_ptr<IComponentPeer> TPeerRegistry::Create(TComponent& component) const {
    for (const TClassInfo* cls = &component.ClassType(); cls; cls = cls->Parent()) {
        const auto found = factories_.find(cls);
        if (found != factories_.end()) return found->second(component);
    }
    return nullptr;
}
