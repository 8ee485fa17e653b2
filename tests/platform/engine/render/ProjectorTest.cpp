/*
 * Checks where a projector places world points on its texture and which points it covers, first as
 * a box and then as a widening frustum. WorldToTexturePoint gives 0 to 1 across the texture with
 * the distance ahead in z; Covers adds the planes, the layer mask, the material and the enabled
 * state. The matrices are held against the same texture point, and the last part reads the fields
 * from a JSON description.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Projector.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "support/EngineFixture.h"

using engine::GameObject;
using engine::Projector;

class ProjectorTest : public noxtest::EngineTest {};

// A projector at (0, 10, 0) looking straight down, orthographic size 5, planes 2 to 12.
TEST_F(ProjectorTest, OrthographicProjectionCoversTheBoxBetweenItsPlanesExceptIgnoredLayers) {
    GameObject* object = GameObject::Create("Projector");
    object->transform()->SetPosition({0, 10, 0});
    // The view runs along -y, so +z is passed as up: the usual +y would be parallel to the view
    // and fix no roll.
    object->transform()->LookAt({0, 0, 0}, {0, 0, 1});
    Projector* projector = object->AddComponent<Projector>();
    EXPECT_FALSE(projector->orthographic);
    EXPECT_EQ(projector->ignoreLayers, 0);
    projector->orthographic = true;
    projector->orthographicSize = 5;
    projector->nearClipPlane = 2;
    projector->farClipPlane = 12;
    // A bit set here leaves that layer out, the reverse of a camera's culling mask.
    projector->ignoreLayers = 1 << 3;

    // Without a material nothing is projected.
    EXPECT_FALSE(projector->Covers({0, 0, 0}, 0));
    projector->material = std::make_shared<engine::Material>("Shadow/Test");

    // A point on the axis lands in the middle of the texture; z is its distance from the
    // projector, not a depth between 0 and 1.
    const engine::Vector3 centre = projector->WorldToTexturePoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-5f);
    EXPECT_NEAR(centre.z, 10, 1e-5f);
    // 2.5 along the projector's right (world -x seen from above with up +z) is a quarter across.
    const engine::Vector3 side = projector->WorldToTexturePoint(object->transform()->right() * 2.5f);
    // Size 5 is half the height, so the texture spans 10 units: 0.5 + 2.5 / 10 = 0.75.
    EXPECT_NEAR(side.x, 0.75f, 1e-5f);
    EXPECT_NEAR(side.y, 0.5f, 1e-5f);

    // Each uncovered case breaks one rule while the rest of its values stay acceptable; 4.9 and
    // 5.1 sit on either side of the half size of 5.
    struct Case {
        engine::Vector3 point;
        int32_t layer;
        bool covered;
    } cases[] = {
        {{0, 0, 0}, 0, true},     // centre of the ground
        {{0, 0, 0}, 3, false},    // ignored layer
        {{4.9f, 0, 4.9f}, 0, true},
        {{5.1f, 0, 0}, 0, false},  // outside the box's side
        {{0, -2.5f, 0}, 0, false},  // beyond the far plane (12.5 away)
        {{0, 9, 0}, 0, false},     // nearer than the near plane
        {{0, 20, 0}, 0, false},    // behind the projector
    };
    for (const Case& c : cases)
        EXPECT_EQ(projector->Covers(c.point, c.layer), c.covered) << c.point.x << " " << c.point.y << " " << c.point.z;

    // The matrices agree with the texture point: clip x, y in -1..1 map to 0..1.
    const engine::Vector3 world{1, 1, -2};
    // The product applies the world matrix first. The point's z of -2 lies against the projector's
    // up, so clip y is -2 / 5 = -0.4 and texture y is 0.3.
    const engine::Vector3 clip =
        (projector->projectionMatrix() * projector->worldToProjectorMatrix()).MultiplyPoint(world);
    const engine::Vector3 tex = projector->WorldToTexturePoint(world);
    EXPECT_NEAR(clip.x * 0.5f + 0.5f, tex.x, 1e-5f);
    EXPECT_NEAR(clip.y * 0.5f + 0.5f, tex.y, 1e-5f);

    // The material is still set, so being disabled is enough to cover nothing.
    projector->SetEnabled(false);
    EXPECT_FALSE(projector->Covers({0, 0, 0}, 0));
}

TEST_F(ProjectorTest, PerspectiveProjectionWidensWithDistanceAndDescriptionsSetTheFields) {
    GameObject* object = GameObject::Create("Spot");
    Projector* projector = object->AddComponent<Projector>();
    projector->material = std::make_shared<engine::Material>("Spot");
    projector->fieldOfView = 90;  // half height = distance
    projector->aspectRatio = 2;
    projector->nearClipPlane = 1;
    projector->farClipPlane = 20;
    // 10 ahead: half height 10, half width 20.
    const engine::Vector3 p = projector->WorldToTexturePoint({10, 5, 10});
    EXPECT_NEAR(p.x, 0.75f, 1e-5f);
    EXPECT_NEAR(p.y, 0.75f, 1e-5f);
    // At 10 ahead the half width is 20, so 19 is in and 21 is out. The last point lies behind.
    EXPECT_TRUE(projector->Covers({19, 0, 10}, 0));
    EXPECT_FALSE(projector->Covers({21, 0, 10}, 0));
    EXPECT_FALSE(projector->Covers({0, 0, -5}, 0));

    engine::RegisterBuiltinComponents();  // descriptions name it by type
    std::string error;
    // The numbers all differ, so a value read into the wrong field would show. As a mask,
    // ignoreLayers 5 means layers 0 and 2.
    const auto prefab = engine::Prefab::FromDescription(
        "P",
        *engine::json::Parse(R"({"components": [{"type": "Projector", "orthographic": true, "orthographicSize": 6.3,
            "fieldOfView": 30, "aspectRatio": 1.5, "nearClipPlane": 10, "farClipPlane": 13, "ignoreLayers": 5}]})"),
        error);
    ASSERT_NE(prefab, nullptr) << error;
    const Projector* read = prefab->root()->GetComponent<Projector>();
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->orthographic);
    EXPECT_FLOAT_EQ(read->orthographicSize, 6.3f);
    EXPECT_FLOAT_EQ(read->fieldOfView, 30);
    EXPECT_FLOAT_EQ(read->aspectRatio, 1.5f);
    EXPECT_FLOAT_EQ(read->nearClipPlane, 10);
    EXPECT_FLOAT_EQ(read->farClipPlane, 13);
    EXPECT_EQ(read->ignoreLayers, 5);
}
