/*
 * Builds an object with colliders and render components from a JSON description, then checks the
 * parsed fields and casts a ray to show that the colliders really take part in physics.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

using namespace engine;

using BuiltinComponentsTest = noxtest::EngineTest;

TEST_F(BuiltinComponentsTest, BuildFromDescriptions) {
    // Build looks component types up by name, so they must be registered first.
    RegisterBuiltinComponents();
    auto description = json::Parse(R"({"name":"wall","layer":8,"position":[0,0,5],"components":[
        {"type":"BoxCollider","size":[4,4,2],"center":[0,0,1]},
        {"type":"CapsuleCollider","radius":0.25,"height":3,"direction":0,"isTrigger":true},
        {"type":"MeshFilter"},{"type":"MeshRenderer"}]})");
    ASSERT_TRUE(description);
    GameObject* wall = PrefabBuilder::Build(*description);
    ASSERT_NE(wall, nullptr);
    auto* box = wall->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    noxtest::ExpectNear(box->size(), {4, 4, 2});
    auto* capsule = wall->GetComponent<CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_EQ(capsule->direction(), 0);
    EXPECT_NE(wall->GetComponent<MeshRenderer>(), nullptr);
    RaycastHit hit;
    // The box centre is at z = 5 + 1 = 6 and its half depth is 1, so its near face is at 5. The
    // capsule lies along x with its surface at 5 - 0.25 = 4.75 and would be hit first if triggers
    // were not ignored. The mask 1 << 8 picks the object's layer 8.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 8, QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 5, 1e-4f);
}
