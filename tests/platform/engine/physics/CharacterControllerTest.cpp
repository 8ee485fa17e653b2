/*
 * Exercises sphere casts, overlap queries and the character controller against small scenes of
 * boxes, spheres, capsules and meshes. The fixture places each shape on its own game object, and
 * the tests compare hit distances, final positions and collision flags with values derived from
 * the shapes' sizes. Controllers are moved by explicit Move calls, so a test needs no frames to
 * pass. Tolerances of a few thousandths leave room for a small gap at contact.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"
#include "support/GridMesh.h"

using namespace engine;

namespace {

class SweepTest : public noxtest::EngineTest {
protected:
    template <class C>
    C* Make(Vector3 position, int32_t layer = 0) {
        // Position and layer are set before the component is added, so a collider begins life
        // where the test wants it. Shapes keep their default size unless the test changes it.
        GameObject* go = GameObject::Create("c");
        go->transform()->SetPosition(position);
        go->SetLayer(layer);
        return go->AddComponent<C>();
    }
    // A floor box whose top is at y = top.
    BoxCollider* Floor(float top, int32_t layer = 0) {
        // The box is 1 high, so its centre sits half a unit below the wanted top. It covers 20
        // units to each side of the origin, and walks must end within that.
        auto* box = Make<BoxCollider>({0, top - 0.5f, 0}, layer);
        box->SetSize({40, 1, 40});
        return box;
    }
    // Controllers go on layer 8, apart from the default layer 0 of the scenery, so that layer
    // rules can be tested between the two.
    CharacterController* Controller(Vector3 feet) {
        auto* cc = Make<CharacterController>(feet, 8);
        cc->SetCenter({0, 1, 0});  // radius 0.5, height 2: the feet at the object's position
        return cc;
    }
};

}  // namespace

TEST_F(SweepTest, SphereCastsMeetEachShapeAtTheTouchingDistance) {
    auto* box = Make<BoxCollider>({0, 0, 10});          // faces at z = 9.5
    auto* ball = Make<SphereCollider>({5, 0, 10});      // radius 0.5
    auto* sheet = Make<MeshCollider>({-5, 0, 0});
    sheet->SetSharedMesh(noxtest::GridMesh(2, 4, [](float, float) { return 0.0f; }));
    struct Case {
        Vector3 origin, dir;
        Collider* expected;
        float distance;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 1}, box, 9.0f},        // 9.5 - radius
        {{5, 0, 0}, {0, 0, 1}, ball, 9.0f},       // 10 - 0.5 - 0.5
        {{-5, 5, 0}, {0, -1, 0}, sheet, 4.5f},    // onto the sheet at y = 0
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::SphereCast(c.origin, 0.5f, c.dir, hit, 100));
        EXPECT_EQ(hit.collider.get(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
        // The normal must point back at the caster, which makes its dot product with the unit
        // direction -1.
        EXPECT_NEAR(Vector3::Dot(hit.normal, c.dir), -1.0f, 1e-2f);
    }
    RaycastHit hit;
    // Contact would come at 9.0, so a limit of 8.9 must find nothing; the limit applies to the
    // distance the centre travels, not to the sphere's front.
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 8.9f));       // short of it
    EXPECT_FALSE(Physics::SphereCast({0, 3, 0}, 0.5f, {0, 0, 1}, hit, 100));        // passes above
    EXPECT_FALSE(Physics::SphereCast({0, 0, 9.6f}, 0.5f, {0, 0, 1}, hit, 100));     // starts inside
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 100, 1 << 3));  // other layer
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 0}, hit, 100));        // no direction
    // A sphere of radius 0 is a ray, with the surface's own normal.
    ASSERT_TRUE(Physics::SphereCast({-5, 5, 0.3f}, 0, {0, -1, 0}, hit, 100));
    EXPECT_NEAR(hit.distance, 5, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
}

TEST_F(SweepTest, OverlapsFindTouchingShapesOnTheMaskAndFollowLayerChanges) {
    auto* near = Make<SphereCollider>({1, 0, 0});
    auto* far = Make<BoxCollider>({5, 0, 0});
    // The near sphere at x = 1 with radius 0.5 begins at 0.5, inside the query radius of 0.6,
    // while the box begins only at 4.5.
    auto found = Physics::OverlapSphere({0, 0, 0}, 0.6f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], near);
    EXPECT_TRUE(Physics::CheckSphere({4, 0, 0}, 0.6f));   // reaches the box face at 4.5
    EXPECT_FALSE(Physics::CheckSphere({4, 0, 0}, 0.4f));
    // The layer changes after the collider was created, so the queries below must use the object's
    // present layer and not one remembered from creation.
    far->gameObject()->SetLayer(9);
    EXPECT_FALSE(Physics::CheckSphere({4, 0, 0}, 0.6f, 1 << 0));
    EXPECT_TRUE(Physics::CheckSphere({4, 0, 0}, 0.6f, 1 << 9));
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast({10, 0, 0}, {-1, 0, 0}, hit, 100, 1 << 9));
    EXPECT_EQ(hit.collider.get(), far);
}

TEST_F(SweepTest, ControllerFallsLandsAndStandsOnTheFloor) {
    Floor(0);
    auto* cc = Controller({0, 3, 0});
    CollisionFlags f = cc->Move({0, -1, 0});
    EXPECT_EQ(f, CollisionFlags::None);
    EXPECT_NEAR(cc->transform()->position().y, 2, 1e-4f);
    // Asks for 5 units down with only 2 left to the floor, so the move is cut short at contact and
    // reports what it hit.
    f = cc->Move({0, -5, 0});
    EXPECT_TRUE(HasFlag(f, CollisionFlags::Below));
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 0, 3e-3f);
    // Walking on flat ground keeps the height.
    cc->Move({1, -0.1f, 0});
    // The downward part of the move is absorbed by the floor without costing any of the sideways
    // motion.
    EXPECT_NEAR(cc->transform()->position().x, 1, 1e-4f);
    EXPECT_NEAR(cc->transform()->position().y, 0, 3e-3f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(SweepTest, ControllerIsNotStoppedByItsOwnModelsColliders) {
    Floor(0);
    auto* cc = Controller({0, 0, 0});
    // The model under the controller's object carries a capsule of its own, on the same layer.
    GameObject* model = GameObject::Create("model");
    model->SetLayer(8);
    model->transform()->SetParent(cc->transform(), false);
    // This capsule spans heights 0 to 1.8 with radius 0.25, so it lies wholly inside the
    // controller's own shape. If it counted as an obstacle, the controller could not move freely.
    auto* own = model->AddComponent<CapsuleCollider>();
    own->SetCenter({0, 0.9f, 0});
    own->SetRadius(0.25f);
    own->SetHeight(1.8f);
    // Ten moves of 0.25 must add up to the full 2.5; the slight downward push keeps the controller
    // on the floor.
    for (int i = 0; i < 10; ++i) cc->Move({0.25f, -0.1f, 0});
    EXPECT_NEAR(cc->transform()->position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(cc->transform()->position().y, 0, 3e-3f);
    // Another object's capsule still stops it.
    auto* other = Make<CapsuleCollider>({4, 0, 0}, 8);
    other->SetCenter({0, 0.9f, 0});
    other->SetRadius(0.25f);
    other->SetHeight(1.8f);
    for (int i = 0; i < 10; ++i) cc->Move({0.25f, -0.1f, 0});
    // Unhindered, the controller would reach x = 5. The radii 0.25 and 0.5 make contact at 4 -
    // 0.75 = 3.25, and the limit of 3.3 leaves a little slack.
    EXPECT_LT(cc->transform()->position().x, 4 - 0.7f);
}

TEST_F(SweepTest, ControllerSlidesAlongWallsAndClimbsOnlyLowSteps) {
    Floor(0);
    auto* wall = Make<BoxCollider>({3, 1, 0});
    wall->SetSize({1, 2, 20});  // its face at x = 2.5
    // Starts a hair above the floor, so the first sweep does not begin in contact with it.
    auto* cc = Controller({0, 0.001f, 0});
    // The wall's face at 2.5 less the radius stops x at 2.0, while the z part of the same move has
    // to survive almost whole.
    CollisionFlags f = cc->Move({3, 0, 3});
    EXPECT_TRUE(HasFlag(f, CollisionFlags::Sides));
    Vector3 p = cc->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-2f);  // touching the wall
    EXPECT_GT(p.z, 2.9f);           // slid along it

    struct Step {
        float height;
        bool climbs;
    } steps[] = {{0.2f, true}, {0.6f, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.height);
        auto* step = Make<BoxCollider>({-12, s.height / 2, -10});
        step->SetSize({6, s.height, 2});  // from x = -15 to -9
        auto* c = Controller({-7, 0.001f, -10});
        // Ten moves of 0.5 lead from x = -7 to -12, the middle of the step. A step too high to
        // climb stops the controller at its face at -9 plus the radius, which is -8.5.
        for (int i = 0; i < 10; ++i) c->Move({-0.5f, -0.2f, 0});
        Vector3 q = c->transform()->position();
        if (s.climbs) {
            EXPECT_NEAR(q.y, s.height, 3e-3f);
            EXPECT_NEAR(q.x, -12, 1e-3f);
        } else {
            EXPECT_NEAR(q.y, 0, 3e-3f);
            EXPECT_NEAR(q.x, -8.5f, 1e-2f);
        }
        // Both objects are switched off because the next pass builds its step and controller in
        // the same place.
        step->gameObject()->SetActive(false);
        c->gameObject()->SetActive(false);
    }
}

TEST_F(SweepTest, ControllerHitsCeilingsIgnoresLayersOffTheMatrixAndRefusesBadMotion) {
    Floor(0);
    auto* ceiling = Make<BoxCollider>({0, 4.5f, 0});  // its underside at y = 4
    ceiling->SetSize({10, 1, 10});
    auto* cc = Controller({0, 0.001f, 0});
    CollisionFlags f = cc->Move({0, 5, 0});
    EXPECT_TRUE(HasFlag(f, CollisionFlags::Above));
    // The controller is 2 high and its position is at the feet, so touching the underside at 4
    // leaves it at 2, not at the 5 that was asked for.
    EXPECT_NEAR(cc->transform()->position().y, 2, 3e-3f);  // head at 4

    // A layer the controller's layer does not collide with is walked through.
    auto* ghost = Make<BoxCollider>({3, 1, 0}, 9);
    ghost->SetSize({1, 2, 2});
    Physics::IgnoreLayerCollision(8, 9);
    auto* walker = Controller({0, 0.001f, 5});
    walker->transform()->SetPosition({0, 0.001f, 0});
    // Both controllers now stand on the same spot and the same layer; the first is switched off so
    // that it cannot block the walker.
    cc->gameObject()->SetActive(false);
    walker->Move({6, 0, 0});
    EXPECT_NEAR(walker->transform()->position().x, 6, 1e-4f);

    Vector3 before = walker->transform()->position();
    EXPECT_EQ(walker->Move({NAN, 0, 0}), CollisionFlags::None);
    // A position that had picked up the NaN would not compare equal even to itself, so this also
    // shows that nothing of the bad motion was applied.
    EXPECT_EQ(walker->transform()->position(), before);
    EXPECT_TRUE(HasLog(LogType::Error, "not finite"));
}

TEST_F(SweepTest, MeshQueriesFindTheRightTrianglesOfALargeGrid) {
    auto* hills = Make<MeshCollider>({0, 0, 0});
    hills->SetSharedMesh(noxtest::GridMesh(50, 100, [](float x, float z) { return 0.1f * x + 0.05f * z; }));
    // The expected height follows from the slope formula: at x = -37.3 and z = 12.9 it is -3.73 +
    // 0.645 = -3.085. The points lie in the middle, well off it and near a corner, so that
    // different parts of the mesh are searched.
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{-37.3f, 0, 12.9f}, Vector3{49, 0, -49}}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({p.x, 100, p.z}, {0, -1, 0}, hit, 200));
        EXPECT_NEAR(hit.point.y, 0.1f * p.x + 0.05f * p.z, 1e-3f);
    }
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({60, 100, 0}, {0, -1, 0}, hit, 200));  // beside the mesh
    // A slanted ray across many cells.
    ASSERT_TRUE(Physics::Raycast({-40, 50, 0}, Vector3{1, -1, 0}.normalized(), hit, 500));
    // The ray stays at z = 0, where the surface is 0.1 * x. It descends along y = 10 - x and so
    // meets the mesh near x = 9.09, y = 0.909.
    EXPECT_NEAR(hit.point.y, 0.1f * hit.point.x, 1e-2f);
}

TEST_F(SweepTest, AControllerWithItsCollisionOffIsNoObstacleToRaysOrClosestPoints) {
    GameObject* object = GameObject::Create("role");
    auto* controller = object->AddComponent<CharacterController>();
    object->transform()->SetPosition({0, 0, 5});
    RaycastHit hit;
    const Ray ray({0, 1, 0}, {0, 0, 1});
    EXPECT_TRUE(controller->detectCollisions());
    // The queries go straight to the component, so the flag has to be honoured by the controller's
    // own Raycast and ClosestPoint.
    EXPECT_TRUE(controller->Raycast(ray, 20, hit));
    controller->SetDetectCollisions(false);
    EXPECT_FALSE(controller->Raycast(ray, 20, hit));
    Vector3 closest;
    EXPECT_FALSE(controller->ClosestPoint({0, 1, 4}, 5, closest));
    // Switching the flag back on must restore the answers, so turning it off may not discard the
    // shape.
    controller->SetDetectCollisions(true);
    EXPECT_TRUE(controller->ClosestPoint({0, 1, 4}, 5, closest));
}
