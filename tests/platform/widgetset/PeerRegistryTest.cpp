// The peer a component gets: its own class's, else the nearest registered ancestor's.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/stdctrls/Edit.h"
#include "platform/core/stdctrls/Panel.h"
#include "platform/core/stdctrls/Timer.h"
#include "platform/core/widgetset/PeerRegistry.h"
#include "platform/core/widgetset/TimerPeer.h"

namespace {

// A peer that only says which factory made it.
class NamedPeer : public IComponentPeer {
public:
    // Carries the label of the factory that built it, so a test can tell which registration a
    // lookup reached.
    explicit NamedPeer(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Implements ITimerPeer with empty scheduling, so that a CreateAs<ITimerPeer> asking for it
// succeeds, unlike with NamedPeer.
class NamedTimerPeer : public ITimerPeer {
public:
    explicit NamedTimerPeer(TTimer&) {}
    void ScheduleAt(std::int64_t, bool) override {}
    void Cancel() override {}
};

// The lambda captures the pointer itself, not a copy of the text; the tests pass only string
// literals.
TPeerRegistry::Factory Named(const char* name) {
    return [name](TComponent&) { return std::make_unique<NamedPeer>(name); };
}

// CreateAs gives null both when no factory is found and when the peer is not a NamedPeer; either
// case reads as "none".
std::string MadeBy(const TPeerRegistry& registry, TComponent& component) {
    auto peer = registry.CreateAs<NamedPeer>(component);
    return peer ? peer->name : "none";
}

TEST(PeerRegistry, AClassGetsItsOwnPeerElseTheNearestAncestorsElseNone) {
    TPanel panel(nullptr);
    TEdit edit(nullptr);
    TTimer timer(nullptr);

    TPeerRegistry registry;
    EXPECT_EQ(MadeBy(registry, panel), "none");

    // One entry on TControl reaches every descendant through the ancestor walk.
    registry.Register(TControl::StaticClass(), Named("painted"));
    EXPECT_EQ(MadeBy(registry, panel), "painted") << "TPanel -> TCustomControl -> ... -> TControl";
    EXPECT_EQ(MadeBy(registry, edit), "painted");
    EXPECT_EQ(MadeBy(registry, timer), "none") << "a timer is no control";

    // The walk stops at the nearest registered class, so TEdit now stops at TCustomEdit while
    // TPanel still reaches TControl.
    registry.Register(TCustomEdit::StaticClass(), Named("edit"));
    EXPECT_EQ(MadeBy(registry, edit), "edit") << "TEdit takes its base TCustomEdit's peer";
    EXPECT_EQ(MadeBy(registry, panel), "painted");

    registry.Register(TControl::StaticClass(), Named("replaced"));
    EXPECT_EQ(MadeBy(registry, panel), "replaced") << "a second registration replaces the first";
}

TEST(PeerRegistry, APeerWithoutTheInterfaceAskedForIsNone) {
    TTimer timer(nullptr);
    TPeerRegistry registry;
    // The factory for TTimer does run, but its NamedPeer lacks ITimerPeer, so CreateAs yields null
    // instead of a peer of the wrong type.
    registry.Register(TTimer::StaticClass(), Named("not a timer peer"));
    EXPECT_EQ(registry.CreateAs<ITimerPeer>(timer), nullptr);

    registry.Register<TTimer, NamedTimerPeer>();
    EXPECT_NE(registry.CreateAs<ITimerPeer>(timer), nullptr);
}

}  // namespace
