#pragma once
// Which native peer a component class gets. A widget set registers one factory per
// class; a component gets the factory of its own class or of its nearest registered
// ancestor, so a new control needs no change to the widget-set interface.
#include <functional>
#include <map>
#include <memory>

#include "platform/core/classes/ClassInfo.h"
#include "platform/core/widgetset/ComponentPeer.h"

class TComponent;

class TPeerRegistry {
public:
    using Factory = std::function<std::unique_ptr<IComponentPeer>(TComponent&)>;

    void Register(const TClassInfo& cls, Factory factory);
    // Peer class P for component class C (P is constructed from a C&).
    template <class C, class P>
    void Register() {
        Register(C::StaticClass(), [](TComponent& c) -> std::unique_ptr<IComponentPeer> {
            return std::make_unique<P>(static_cast<C&>(c));
        });
    }
    // The peer of the nearest registered class on the component's class chain; none when
    // no class on it is registered.
    std::unique_ptr<IComponentPeer> Create(TComponent& component) const;
    // The same, as the peer interface the caller needs; none when the peer made does not
    // offer it.
    template <class P>
    std::unique_ptr<P> CreateAs(TComponent& component) const {
        std::unique_ptr<IComponentPeer> peer = Create(component);
        auto* typed = dynamic_cast<P*>(peer.get());
        if (!typed) return nullptr;
        peer.release();
        return std::unique_ptr<P>(typed);
    }

private:
    std::map<const TClassInfo*, Factory> factories_;
};
