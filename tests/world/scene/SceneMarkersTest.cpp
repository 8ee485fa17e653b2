// The scene-authoring markers: waypoint and spawn-point lists, the air-wall and trigger-area
// angles, scales and box colliders made on first use, the editor-only drawing, and markers
// built from a scene description by type name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/data/TypeRegistry.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"
#include "world/scene/AStarWayPoint.h"
#include "world/scene/AirWallItem.h"
#include "world/scene/AirWallNode.h"
#include "world/scene/NavGizmos.h"
#include "world/scene/SceneAreaItem.h"
#include "world/scene/SceneAuthoringTypes.h"
#include "world/scene/SpawnPoint.h"
#include "world/scene/SpawnRoot.h"

namespace noxtest {
namespace {

using engine::GameObject;
using engine::Vector3;

class SceneMarkersTest : public EngineTest {
protected:
    // The drawing records are shared by all tests and are not part of the scene, so they are
    // cleared here; the next test can then count from zero.
    void TearDown() override {
        engine::Gizmos::Clear();
        EngineTest::TearDown();
    }
    template <class T>
    T* Make(const std::string& name) {
        // Each call makes a new object for the component, so markers made this way never share a
        // transform or a collider.
        return GameObject::Create(name)->AddComponent<T>();
    }
    template <class T>
    static std::vector<T*> Listed(const std::vector<engine::Ref<T>>& list) {
        std::vector<T*> out;
        for (const auto& r : list) out.push_back(r.get());
        return out;
    }
};

// The waypoint list operations, run the same over waypoints and spawn points.
template <class T>
void CheckListOperations(SceneMarkersTest* test, T* a, T* b, T* c, T* d) {
    // Needs four different live objects. The fourth is destroyed on the way and must not be used
    // after that. Both marker types go through the same calls, so a change to the list rules of
    // one alone shows up here.
    a->AddWayPoint(b);
    a->AddWayPoint(c);
    a->AddWayPoint(b);  // listed already: ignored
    EXPECT_EQ(a->getNeighdors().size(), 2u);
    // The links back to a are there for the detach at the end, which has to find them in both
    // neighbours.
    b->AddWayPoint(a);
    c->AddWayPoint(a);
    c->AddWayPoint(b);
    // A destroyed neighbour is an empty entry until the next add drops it.
    engine::Object::DestroyImmediate(d->gameObject());
    // The list is now b, c and an empty entry. Adding c drops the empty entry although c itself is
    // listed already, which leaves 2.
    a->Neighdors.emplace_back(nullptr);
    a->AddWayPoint(c);
    EXPECT_EQ(a->getNeighdors().size(), 2u);
    a->RemoveWayPoint(c);
    a->RemoveWayPoint(c);  // not listed: nothing
    ASSERT_EQ(a->getNeighdors().size(), 1u);
    EXPECT_EQ(a->getNeighdors()[0].get(), b);
    // Destroying a waypoint leaves no neighbour pointing at it.
    a->AddWayPoint(c);
    // Before this call a lists b and c, b lists a, and c lists a and b. Afterwards a and b list
    // nothing, and c lists only b. The detach therefore has to change the neighbours' lists as
    // well as its own.
    a->DoDestory();
    EXPECT_TRUE(a->getNeighdors().empty());
    for (T* other : {b, c})
        for (const auto& n : other->getNeighdors()) EXPECT_NE(n.get(), a);
    EXPECT_EQ(c->getNeighdors().size(), 1u);  // its link to b stays
    (void)test;
}

TEST_F(SceneMarkersTest, WaypointAndSpawnPointListsAddRemoveAndDetach) {
    CheckListOperations(this, Make<AStarWayPoint>("a"), Make<AStarWayPoint>("b"), Make<AStarWayPoint>("c"),
                        Make<AStarWayPoint>("d"));
    CheckListOperations(this, Make<SpawnPoint>("sa"), Make<SpawnPoint>("sb"), Make<SpawnPoint>("sc"),
                        Make<SpawnPoint>("sd"));
}

TEST_F(SceneMarkersTest, AirWallItemTurnsScalesAndMakesItsTriggerBoxOnFirstUse) {
    auto* item = Make<AirWallItem>("wall");
    // Adding the component does not make a box. The angle and scale setters come before the box is
    // checked again, and the first use of a box value, BoxY() below, makes it.
    EXPECT_EQ(item->GetComponent<engine::BoxCollider>(), nullptr);
    item->SetAngle(90);
    EXPECT_FLOAT_EQ(item->Angle(), 90);
    ExpectNear(item->transform()->localEulerAngles(), {0, 90, 0}, 1e-2f);
    item->SetLength(4);
    item->SetHight(3);
    item->SetWidth(0.5f);
    // Length goes to x, height to y and width to z of the object's scale. The box keeps its own
    // size, which the SetBox functions change.
    ExpectNear(item->transform()->localScale(), {4, 3, 0.5f});
    EXPECT_FLOAT_EQ(item->Hight(), 3);
    EXPECT_FLOAT_EQ(item->BoxY(), 1);  // made now: the default size
    auto* box = item->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    // With a height of 1, a centre at 0.5 puts the box between 0 and 1, so it stands on the
    // object's origin.
    ExpectNear(box->center(), {0, 0.5f, 0});
    item->SetBoxX(2);
    item->SetBoxY(20);
    item->SetBoxZ(1.5f);
    ExpectNear(box->size(), {2, 20, 1.5f});
    // Reading and setting box values several times must go on using the one box.
    EXPECT_EQ(item->gameObject()->GetComponents<engine::BoxCollider>().size(), 1u);

    // An object that has its box already keeps it.
    GameObject* other = GameObject::Create("walled");
    // This box is added by hand before the wall item, so it is an ordinary solid collider of the
    // default size.
    auto* own = other->AddComponent<engine::BoxCollider>();
    EXPECT_FLOAT_EQ(other->AddComponent<AirWallItem>()->BoxZ(), 1);
    // Only a box the item makes itself becomes a trigger; one it finds is used without being
    // changed.
    EXPECT_FALSE(own->isTrigger());
}

TEST_F(SceneMarkersTest, SceneAreaItemSizesItsTriggerBox) {
    auto* area = Make<SceneAreaItem>("area");
    area->SetAngle(-45);
    // Angles read back between 0 and 360, so -45 comes out as 360 - 45 = 315.
    ExpectNear(area->transform()->localEulerAngles(), {0, 315, 0}, 1e-2f);
    area->SetLength(6);
    area->SetHight(2);
    area->SetWidth(3);
    auto* box = area->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    // Here length, height and width set the box on x, y and z, unlike the air wall, where the
    // setters of the same names change the scale.
    ExpectNear(box->size(), {6, 2, 3});
    ExpectNear(area->transform()->localScale(), {1, 1, 1});  // the scale is not the size
    EXPECT_FLOAT_EQ(area->Width(), 3);
}

class EditorMarkersTest : public SceneMarkersTest {
protected:
    // Set in the constructor because the test framework calls SetUp() after it, so the editor
    // platform is already chosen when the engine is set up.
    EditorMarkersTest() { platform = engine::RuntimePlatform::WindowsEditor; }
};

TEST_F(EditorMarkersTest, TheEditorViewShowsLinksAndTheGrid) {
    auto* a = Make<AStarWayPoint>("a");
    auto* b = Make<AStarWayPoint>("b");
    b->transform()->SetPosition({3, 0, 4});
    a->AddWayPoint(b);
    a->OnDrawGizmos();
    // One link gives one record, drawn to the neighbour's position.
    ASSERT_EQ(engine::Gizmos::Records().size(), 1u);
    EXPECT_EQ(engine::Gizmos::Records()[0].color, engine::Color::blue());
    ExpectNear(engine::Gizmos::Records()[0].to, {3, 0, 4});

    engine::Gizmos::Clear();
    auto* grid = Make<NavGizmos>("grid");
    // The rectangle is x, y, width and height, lying on the ground with its y along world z. With
    // step 2 it is 4 / 2 = 2 cells wide and 2 / 2 = 1 cell deep, which needs 3 and 2 lines, one
    // more than the cells each way.
    grid->rect = {0, 0, 4, 2};
    grid->step = 2;
    grid->OnDrawGizmos();  // showGrid off
    EXPECT_TRUE(engine::Gizmos::Records().empty());
    grid->showGrid = true;
    grid->OnDrawGizmos();
    const auto& r = engine::Gizmos::Records();
    ASSERT_EQ(r.size(), 2u + 3u + 2u);  // two spheres, lines at x = 0, 2, 4 and z = 0, 2
    EXPECT_EQ(r[0].kind, engine::GizmoRecord::Kind::Sphere);
    EXPECT_EQ(r[0].color, engine::Color::red());
    // The second sphere marks the far corner, x = 0 + 4 and z = 0 + 2. The checks by index hold
    // only while both spheres are drawn before the lines.
    ExpectNear(r[1].from, {4, 0, 2});
    EXPECT_EQ(r[1].color, engine::Color::green());
    EXPECT_EQ(r[2].kind, engine::GizmoRecord::Kind::Line);

    engine::Gizmos::Clear();
    // One empty side is enough to drop the lines of both directions, although the depth of 2 would
    // still give a cell.
    grid->rect = {0, 0, 0, 2};  // no width: the spheres only
    grid->OnDrawGizmos();
    EXPECT_EQ(engine::Gizmos::Records().size(), 2u);
    engine::Gizmos::Clear();
    grid->rect = {0, 0, 4, 2};
    grid->step = 0;  // no whole cells: no lines
    grid->OnDrawGizmos();
    EXPECT_EQ(engine::Gizmos::Records().size(), 2u);
}

TEST_F(SceneMarkersTest, OutsideTheEditorNothingIsDrawn) {
    auto* a = Make<AStarWayPoint>("a");
    a->AddWayPoint(Make<AStarWayPoint>("b"));
    a->OnDrawGizmos();
    auto* grid = Make<NavGizmos>("grid");
    grid->rect = {0, 0, 4, 2};
    grid->step = 1;
    // The link and the grid are set up so that the editor would draw them, which leaves the
    // platform as the only reason for an empty list.
    grid->showGrid = true;
    grid->OnDrawGizmos();
    EXPECT_TRUE(engine::Gizmos::Records().empty());
}

TEST_F(SceneMarkersTest, ASceneDescriptionCarriesTheMarkersWithTheirFields) {
    // The builder finds components by the type names in the description, so the types have to be
    // registered before Build() runs.
    RegisterSceneAuthoringTypes(VelaUtils::TypeRegistry::Instance());
    const auto description = engine::json::Parse(R"({"name": "AirWallRoot", "components": [{"type": "AirWallRoot"}],
        "children": [
          {"name": "wall", "components": [{"type": "AirWallItem", "angle": 30}, {"type": "AirWallNode", "prefabName": "fence", "mouseMove": true}]},
          {"name": "area", "components": [{"type": "SceneAreaItem", "areaTag": 4, "angle": 15}]},
          {"name": "spawns", "components": [{"type": "SpawnRoot", "mapId": 1001}],
           "children": [{"name": "s1", "components": [{"type": "SpawnPoint", "ID": 3, "EntityId": 2001}]}]},
          {"name": "w1", "components": [{"type": "AStarWayPoint", "ID": 12}]},
          {"name": "nav", "components": [{"type": "NavGizmos", "rect": [-10, -5, 20, 10], "step": 5, "showGrid": true}]}]})");
    ASSERT_TRUE(description);
    GameObject* root = engine::PrefabBuilder::Build(*description);
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->transform()->Find("wall")->gameObject()->GetComponent<AirWallItem>()->angle, 30);
    EXPECT_EQ(root->transform()->Find("wall")->gameObject()->GetComponent<AirWallNode>()->prefabName, "fence");
    EXPECT_EQ(root->transform()->Find("area")->gameObject()->GetComponent<SceneAreaItem>()->areaTag, 4);
    EXPECT_EQ(root->transform()->Find("spawns")->gameObject()->GetComponent<SpawnRoot>()->mapId, 1001);
    auto* spawn = root->transform()->Find("spawns/s1")->gameObject()->GetComponent<SpawnPoint>();
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->EntityId, 2001);
    // The description gives neither the count nor the radius, so both must keep the values the
    // component starts with.
    EXPECT_EQ(spawn->Count, 1);  // defaults
    EXPECT_EQ(spawn->radius, 5);
    EXPECT_EQ(root->transform()->Find("w1")->gameObject()->GetComponent<AStarWayPoint>()->ID, 12);
    auto* nav = root->transform()->Find("nav")->gameObject()->GetComponent<NavGizmos>();
    // The right edge is x plus width, -10 + 20 = 10, which confirms that the third number is read
    // as a width and not as an edge.
    EXPECT_FLOAT_EQ(nav->rect.xMax(), 10);
    EXPECT_EQ(nav->step, 5);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace noxtest
