/*
 * Checks the ownership rules of TComponent. An owner deletes the components it owns when it goes,
 * last inserted first. A deleted component leaves its owner's list. FreeNotification lets a
 * component that does not own another hear of that component's deletion. Logged and Watcher write
 * each deletion and each forgotten pointer to gLog, so every test can compare the exact order of
 * events. The last two tests check that a name is unique among one owner's components, ignoring
 * case, and that a name must be an identifier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/kernel/Control.h"
#include "platform/core/rtl/Exceptions.h"
#include "platform/core/kernel/PopupMenu.h"

namespace {

// Holds its entries across tests, so each test that compares it clears it first.
std::vector<std::string> gLog;

class Logged : public TComponent {
public:
    using TComponent::TComponent;
    // This body runs before the TComponent base destructor, so an owner logs its own deletion
    // before the components it owns log theirs.
    ~Logged() override { gLog.push_back("free " + Name()); }
};

class Watcher : public TComponent {
public:
    using TComponent::TComponent;
    TComponent* watched = nullptr;
    void Watch(TComponent* c) {
        watched = c;
        // Registers this watcher with c, so that c's deletion reaches Notification below with
        // opRemove.
        FreeNotification(c);
    }

protected:
    void Notification(TComponent* c, TOperation op) override {
        // Acts only on the component it watches: any other notification it receives is ignored.
        if (op == opRemove && c == watched) {
            gLog.push_back("forget " + c->Name());
            watched = nullptr;
        }
    }
};

}  // namespace

TEST(Component, OwnerFreesWhatItOwnsLastInsertedFirst) {
    gLog.clear();
    auto* owner = new Logged(nullptr);
    owner->SetName("owner");
    for (const char* n : {"a", "b", "c"}) (new Logged(owner))->SetName(n);
    EXPECT_EQ(owner->ComponentCount(), 3);
    delete owner;
    // "free owner" comes first because Logged's destructor body runs before the base frees c, b
    // and a in reverse order of insertion.
    EXPECT_EQ(gLog, (std::vector<std::string>{"free owner", "free c", "free b", "free a"}));
}

TEST(Component, FreeingAnOwnedComponentTakesItOffItsOwnersList) {
    Logged owner(nullptr);
    auto* child = new Logged(&owner);
    child->SetName("child");
    delete child;
    EXPECT_EQ(owner.ComponentCount(), 0);
    // The name goes with the component, so a lookup after the deletion finds nothing.
    EXPECT_EQ(owner.FindComponent("child"), nullptr);
}

TEST(Component, FreeNotificationLetsOthersForgetAComponentBeingDestroyed) {
    gLog.clear();
    TComponent owner(nullptr);
    auto* watcher = new Watcher(&owner);
    auto* other = new Logged(nullptr);  // owned by nobody: its lifetime is independent
    other->SetName("menu");
    watcher->Watch(other);
    delete other;
    EXPECT_EQ(watcher->watched, nullptr);
    // The component's own destructor body logs before the watcher is notified, and the
    // notification clears the watcher's pointer.
    EXPECT_EQ(gLog, (std::vector<std::string>{"free menu", "forget menu"}));
}

TEST(Component, AControlForgetsItsPopupMenuWhenTheMenuIsFreed) {
    TComponent owner(nullptr);
    auto* control = new TControl(&owner);
    auto* menu = new TPopupMenu(&owner);
    control->SetPopupMenu(menu);
    delete menu;
    EXPECT_EQ(control->PopupMenu(), nullptr);
}

TEST(Component, NamesAreUniqueAmongOneOwnersComponentsIgnoringCase) {
    TComponent owner(nullptr);
    (new TComponent(&owner))->SetName("Panel1");
    auto* second = new TComponent(&owner);
    // "PANEL1" differs from "Panel1" only in case, so it collides with the sibling's name and is
    // refused.
    EXPECT_THROW(second->SetName("PANEL1"), EComponentError);
    second->SetName("Panel2");
    EXPECT_EQ(owner.FindComponent("panel2"), second);
}

TEST(Component, NamesAreIdentifiers) {
    TComponent owner(nullptr);
    auto* c = new TComponent(&owner);
    for (const char* good : {"_", "a", "Panel_1", "_2nd"}) {
        c->SetName(good);
        EXPECT_EQ(c->Name(), good);
    }
    c->SetName("");
    EXPECT_EQ(c->Name(), "") << "no name at all is allowed";
    // Each of these has a space, a leading digit, punctuation, a byte outside ASCII, or leading or
    // trailing whitespace, and must be refused with a message quoting the name.
    for (const char* bad : {"A B", "1st", "a-b", "a.b", "caf\xc3\xa9", " a", "a\n"}) {
        try {
            c->SetName(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const EComponentError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + std::string(bad) + "' is not a valid component name");
        }
    }
    // Every refused SetName throws before it changes the name, so the empty name set earlier
    // survives all seven tries.
    EXPECT_EQ(c->Name(), "") << "a refused name leaves the old one";
}
