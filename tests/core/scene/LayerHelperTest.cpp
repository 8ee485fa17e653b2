#include <gtest/gtest.h>

#include <set>

#include "core/scene/LayerHelper.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using LH = LayerHelper;

namespace {
class LayerHelperTest : public noxtest::EngineTest {};

int IgnoredPairs() {
    int n = 0;
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b) n += engine::Physics::GetIgnoreLayerCollision(a, b);
    return n;
}
}  // namespace

TEST_F(LayerHelperTest, AllTwentyNamesExistAndDiffer) {
    int32_t all[] = {LH::Default(), LH::TransparentFX(), LH::Role(), LH::MainRole(), LH::UI(), LH::Ground(),
                     LH::GroundMask(), LH::BlockCameraMask(), LH::BlockWallMask(), LH::Teleporter(), LH::Drop(),
                     LH::Title(), LH::Npc(), LH::Trap(), LH::CGRole(), LH::OcclusionMask(), LH::SceneEffectMask(),
                     LH::AirWallMask(), LH::TransparentFXNpc(), LH::NoMainCamera()};
    std::set<int32_t> distinct(std::begin(all), std::end(all));
    EXPECT_EQ(distinct.size(), 20u);
    EXPECT_EQ(*distinct.begin(), 0);
    EXPECT_EQ(LH::GroundMask(), engine::LayerMask::NameToLayer("GroundMask"));
}

TEST_F(LayerHelperTest, InitPhysicsManagerSwitchesOffOnlyTheListedPairs) {
    // What the engine project set for a pair the list does not touch stays.
    engine::Physics::IgnoreLayerCollision(LH::Role(), LH::Ground(), true);
    LH::InitPhysicsManager();
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(LH::Role(), LH::MainRole()));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(LH::GroundMask(), LH::Role()));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(LH::GroundMask(), LH::MainRole()));
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(LH::Role(), LH::Ground()));
    for (int32_t other : {LH::BlockWallMask(), LH::AirWallMask(), LH::Trap(), LH::Teleporter(), LH::Npc()}) {
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(LH::Role(), other));
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(LH::MainRole(), other));
    }
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(LH::MainRole(), LH::MainRole()));
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(LH::GroundMask(), LH::GroundMask()));
    EXPECT_EQ(IgnoredPairs(), 37);  // the 36 listed and the one set above
    LH::InitPhysicsManager();
    EXPECT_EQ(IgnoredPairs(), 37);
}

TEST_F(LayerHelperTest, SetLayerRecursivelyKeepsTransparentFXAndTitle) {
    auto* root = engine::GameObject::Create("root");
    root->SetLayer(LH::Title());
    auto* fx = engine::GameObject::Create("fx");
    fx->SetLayer(LH::TransparentFX());
    fx->transform()->SetParent(root->transform());
    auto* underFx = engine::GameObject::Create("underFx");
    underFx->transform()->SetParent(fx->transform());
    auto* plain = engine::GameObject::Create("plain");
    plain->SetLayer(LH::Npc());
    plain->transform()->SetParent(root->transform());

    LH::SetLayerRecursively(root, LH::Role());
    EXPECT_EQ(root->layer(), LH::Title());
    EXPECT_EQ(fx->layer(), LH::TransparentFX());
    EXPECT_EQ(underFx->layer(), LH::Role());
    EXPECT_EQ(plain->layer(), LH::Role());
    LH::SetLayerRecursively(nullptr, 0);
}
