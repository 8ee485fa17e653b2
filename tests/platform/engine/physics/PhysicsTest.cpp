/*
 * Casts rays and segments at box, sphere, capsule and mesh colliders and checks what comes back:
 * the collider, point, normal and distance, and what masks, triggers and length limits leave out.
 * Make places one object per collider and Quad supplies the flat mesh for the mesh cases. Queries
 * go through the static Physics calls, while settings and counts are reached through
 * engine->physics(); both work on the same world. No test here runs a frame, so a query has to see
 * a collider that was just placed, moved, disabled or destroyed.
 */
#include <gtest/gtest.h>

#include <array>
#include <span>

#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

using namespace engine;

namespace {

class PhysicsTest : public noxtest::EngineTest {
protected:
    // The collider is added last, so it joins an object that already stands at its position and on
    // its layer.
    template <class C>
    C* Make(Vector3 position, int32_t layer = 0) {
        GameObject* go = GameObject::Create("c");
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        return go->AddComponent<C>();
    }
};

std::shared_ptr<Mesh> Quad(float half) {
    auto m = std::make_shared<Mesh>("quad");
    // The order gives the facing: from corner 0 the edges to corners 1 and 2 are (0, 0, 2h) and
    // (2h, 0, 2h), whose cross product is (0, 4h², 0), so the normal is +y.
    m->SetVertices({{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}});
    EXPECT_TRUE(m->SetTriangles({0, 1, 2, 0, 2, 3}));  // clockwise from above: faces up
    return m;
}

}  // namespace

TEST_F(PhysicsTest, EachShapeReportsPointNormalDistanceAndCollider) {
    struct Case {
        const char* name;
        Collider* collider;
        Vector3 point, normal;
        float distance;
    };
    auto* box = Make<BoxCollider>({0, 0, 10});
    box->SetSize({2, 2, 2});
    auto* sphere = Make<SphereCollider>({0, 0, 20});
    sphere->SetRadius(1.5f);
    auto* capsule = Make<CapsuleCollider>({0, 0, 30});  // upright, radius 0.5, height 2
    auto* mesh = Make<MeshCollider>({0, 0, 40});
    mesh->transform()->SetEulerAngles({-90, 0, 0});  // the quad turned to face -z
    mesh->SetSharedMesh(Quad(1));
    // Each distance is the centre less the half extent facing the ray: box 10 - 1 = 9, sphere 20 -
    // 1.5 = 18.5, capsule 30 - 0.5 = 29.5. The quad has no thickness, so it is met at 40 exactly.
    Case cases[] = {
        {"box", box, {0, 0, 9}, {0, 0, -1}, 9},
        {"sphere", sphere, {0, 0, 18.5f}, {0, 0, -1}, 18.5f},
        {"capsule", capsule, {0, 0, 29.5f}, {0, 0, -1}, 29.5f},
        {"mesh", mesh, {0, 0, 40}, {0, 0, -1}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        // All four stand on the same ray, so the box at 9 would win each round if the others were
        // not switched off in turn.
        for (const Case& other : cases) other.collider->SetEnabled(&other == &c);
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider.get(), c.collider);
        EXPECT_EQ(hit.transform(), c.collider->transform());
        noxtest::ExpectNear(hit.point, c.point);
        noxtest::ExpectNear(hit.normal, c.normal);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
}

TEST_F(PhysicsTest, RotatedScaledBoxAndCapsuleCaps) {
    auto* box = Make<BoxCollider>({5, 0, 0});
    box->transform()->SetEulerAngles({0, 45, 0});
    // The scale widens the unit box to 2 x 2 in x and z before the turn, so the expected distance
    // is 5 - 1.414 = 3.586.
    box->transform()->SetLocalScale({2, 1, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    // Corner of a 2x2 square turned by 45 degrees points at the ray: half-diagonal sqrt(2).
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(2.0f), 1e-4f);
    // The box must be gone at once, since no frame runs here: the last ray of this test also goes
    // from the origin along +x and would hit it.
    Object::DestroyImmediate(box->gameObject());

    auto* cap = Make<CapsuleCollider>({0, 0, 0});
    cap->SetHeight(4);  // cap centres at y = +-1.5
    // The top cap ends at 1.5 + 0.5 = 2, so a ray from y = 10 travels 8.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-4f);
    noxtest::ExpectNear(hit.normal, {0, 1, 0});
    // At y = 1 the ray is below the upper cap centre and meets the straight side at x = -0.5, 4.5
    // from its start.
    ASSERT_TRUE(Physics::Raycast({-5, 1, 0}, {1, 0, 0}, hit));  // the side
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));  // starts inside
}

TEST_F(PhysicsTest, MasksTriggersDistanceAndAllHits) {
    auto* near = Make<BoxCollider>({0, 0, 5}, 8);
    auto* far = Make<BoxCollider>({0, 0, 10}, 9);
    auto* trigger = Make<SphereCollider>({0, 0, 2}, 9);
    trigger->SetIsTrigger(true);
    RaycastHit hit;
    // The mask takes layer 9 only, which drops the nearer box on layer 8. Triggers are hit unless
    // the caller asks otherwise.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 9));
    EXPECT_EQ(hit.collider.get(), trigger);
    // Now the trigger is skipped as well, which leaves the far box alone.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 9, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider.get(), far);
    // The far box begins at z = 9.5, half a unit past the limit of 9.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 9, 1 << 9, QueryTriggerInteraction::Ignore));
    // A direction without length and a limit of zero both count as a miss.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 0));

    // The hits come back sorted by distance: the trigger is first although it was created last.
    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider.get(), trigger);
    EXPECT_EQ(all[1].collider.get(), near);
    EXPECT_EQ(all[2].collider.get(), far);
    // A disabled collider, an inactive object and a destroyed object each drop out of the queries.
    // The count of 0 at the end shows that the first two are not counted either, though they still
    // exist.
    far->SetEnabled(false);
    near->gameObject()->SetActive(false);
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 1u);
    Object::DestroyImmediate(trigger->gameObject());
    EXPECT_TRUE(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).empty());
    EXPECT_EQ(engine->physics().colliderCount(), 0u);
}

TEST_F(PhysicsTest, MeshBackFacesAreMissedUnlessAsked) {
    auto* ground = Make<MeshCollider>({0, 0, 0});
    ground->SetSharedMesh(Quad(5));
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({1, 10, 1}, {0, -1, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({1, -10, 1}, {0, 1, 0}, hit));
    // The setting applies to the whole world, so the same ray that missed a moment ago now hits.
    engine->physics().SetQueriesHitBackfaces(true);
    ASSERT_TRUE(Physics::Raycast({1, -10, 1}, {0, 1, 0}, hit));
    // A hit from behind reports the normal turned towards the ray's start, not the quad's own +y.
    noxtest::ExpectNear(hit.normal, {0, -1, 0});
}

TEST_F(PhysicsTest, LayerCollisionMatrixIsSymmetricAndChecked) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    // Set as (8, 9) and read as (9, 8), then cleared the other way round: one entry serves both
    // orders.
    Physics::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    Physics::IgnoreLayerCollision(9, 8, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 9));
    Physics::IgnoreLayerCollision(3, 3);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 3));
    // Layers run from 0 to 31. A number outside is reported as one logged error.
    Physics::IgnoreLayerCollision(32, 1);
    EXPECT_EQ(CountLog(LogType::Error), 1);
    EXPECT_TRUE(HasLog(LogType::Error, "IgnoreLayerCollision: layer numbers must be between 0 and 31 (got 32, 1)"));
}

TEST_F(PhysicsTest, NonAllocatingRaycastFillsTheNearestHitsIntoTheBuffer) {
    auto* near = Make<BoxCollider>({0, 0, 5}, 8);
    auto* middle = Make<BoxCollider>({0, 0, 10}, 8);
    auto* far = Make<BoxCollider>({0, 0, 15}, 8);
    (void)far;
    const Ray ray({0, 0, 0}, {0, 0, 1});
    // Colliders met in any order: the buffer keeps the nearest, nearest first.
    std::array<RaycastHit, 2> two;
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, two, 100, 1 << 8), 2);
    EXPECT_EQ(two[0].collider.get(), near);
    EXPECT_EQ(two[1].collider.get(), middle);
    std::array<RaycastHit, 1> one;
    // The result is the number of entries written, not of colliders on the ray: three are there,
    // but one slot gives 1.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, one, 100, 1 << 8), 1);
    EXPECT_EQ(one[0].collider.get(), near);
    EXPECT_EQ(one[0].transform(), near->transform());
    std::array<RaycastHit, 8> many;
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, many, 100, 1 << 8), 3);
    // The boxes begin at 4.5, 9.5 and 14.5, so a limit of 7 reaches just the first.
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, many, 7, 1 << 8), 1) << "bounded by the distance";
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, many, 100, 1 << 9), 0) << "other layers";
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, std::span<RaycastHit>(), 100, 1 << 8), 0);
    EXPECT_EQ(Physics::RaycastNonAlloc(Ray({0, 0, 0}, {0, 0, 0}), many, 100, 1 << 8), 0);
}

TEST_F(PhysicsTest, LinecastReportsTheFirstHitOnTheSegment) {
    auto* wall = Make<BoxCollider>({0, 0, 5}, 8);  // unit box: faces at z 4.5 and 5.5
    RaycastHit hit;
    // The second argument is an end point, not a direction, so no separate distance is passed.
    ASSERT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, hit, 1 << 8));
    EXPECT_EQ(hit.collider.get(), wall);
    noxtest::ExpectNear(hit.point, {0, 0, 4.5f});
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4}, hit, 1 << 8)) << "the segment ends before the wall";
    EXPECT_TRUE(Physics::Linecast({0, 0, 10}, {0, 0, 0}, hit, 1 << 8));
    noxtest::ExpectNear(hit.point, {0, 0, 5.5f});
    // A segment of no length hits nothing.
    EXPECT_FALSE(Physics::Linecast({1, 1, 1}, {1, 1, 1}, hit, 1 << 8));
}
