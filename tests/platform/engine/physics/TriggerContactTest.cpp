/*
 * Moves box colliders in and out of each other and checks which enter and exit calls arrive, in
 * what order, and how many contacts the world keeps. Make gives each object a box and a
 * ContactLog, and the logs share one list, so the order across objects shows. Contacts are worked
 * out while frames run: after a move, a layer change or a switch, Frames must be called before the
 * events are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Writes what reaches it: "+name" on enter, "-name" on exit (name: the other collider's object).
class ContactLog : public Component {
public:
    // Make points this at the fixture's list; it has to be set before the first contact, as both
    // handlers write through it.
    std::vector<std::string>* out = nullptr;

protected:
    void OnTriggerEnter(Collider* other) override { out->push_back(gameObject()->name() + "+" + other->gameObject()->name()); }
    void OnTriggerExit(Collider* other) override { out->push_back(gameObject()->name() + "-" + other->gameObject()->name()); }
};

class TriggerContactTest : public noxtest::EngineTest {
protected:
    GameObject* Make(const std::string& name, Vector3 position, bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->AddComponent<BoxCollider>()->SetIsTrigger(trigger);
        go->AddComponent<ContactLog>()->out = &events;
        return go;
    }
    std::vector<std::string> events;
};

TEST_F(TriggerContactTest, EnterAndExitReachBothObjectsOnceEach) {
    GameObject* zone = Make("zone", {0, 0, 0}, true);
    GameObject* walker = Make("walker", {5, 0, 0}, false);
    Frames(2);
    EXPECT_TRUE(events.empty());
    walker->transform()->SetPosition({0.5f, 0, 0});
    Frames(3);
    // Unit boxes at 0 and 0.5 overlap by half. Three frames of overlap still give one enter per
    // object, the zone's first.
    EXPECT_EQ(events, (std::vector<std::string>{"zone+walker", "walker+zone"}));
    // Both calls belong to a single contact.
    EXPECT_EQ(engine->physics().triggerContactCount(), 1u);
    events.clear();
    walker->transform()->SetPosition({5, 0, 0});
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"zone-walker", "walker-zone"}));
    (void)zone;
}

TEST_F(TriggerContactTest, SolidPairsIgnoredLayersAndDisabledCollidersMakeNoContact) {
    Make("a", {0, 0, 0}, false);
    Make("b", {0.5f, 0, 0}, false);  // two solid colliders: no trigger events
    // These two share one spot far from a and b, so the ignored layer pair is what keeps them
    // silent.
    GameObject* zone = Make("zone", {20, 0, 0}, true);
    zone->SetLayer(8);
    GameObject* other = Make("other", {20, 0, 0}, false);
    other->SetLayer(9);
    engine->physics().IgnoreLayerCollision(8, 9);
    Frames(2);
    EXPECT_TRUE(events.empty());
    engine->physics().IgnoreLayerCollision(8, 9, false);
    Frames(1);
    // Nothing moved: the overlap that was already there counts as an enter once the pair is
    // allowed again.
    EXPECT_EQ(events.size(), 2u);
    events.clear();
    // A collider switched off leaves without an exit; switched on again it enters anew.
    other->GetComponent<BoxCollider>()->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine->physics().triggerContactCount(), 0u);
    other->GetComponent<BoxCollider>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"zone+other", "other+zone"}));
}

// Destroys whatever walks in.
class Trap : public Component {
protected:
    void OnTriggerEnter(Collider* other) override { Object::Destroy(other->gameObject()); }
};

TEST_F(TriggerContactTest, AnObjectDestroyedByATriggerHandlerGetsNoFurtherCallsAndLeavesNoContact) {
    GameObject* zone = Make("zone", {0, 0, 0}, true);
    zone->AddComponent<Trap>();
    // The walker starts inside the zone, so the first frame both finds the contact and springs the
    // trap.
    Make("walker", {0, 0, 0}, false);
    Frames(1);
    // The zone's log saw the walker; the walker, destroyed by the trap before its turn, saw nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"zone+walker"}));
    // Further frames add no exit for the destroyed walker, and its contact is dropped.
    Frames(2);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(engine->physics().triggerContactCount(), 0u);
}

}  // namespace
