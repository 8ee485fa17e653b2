// PlayAnimation on a role animated on the GPU: without an animator driver the clip goes to its
// GPU animation player, from the start.
#include <gtest/gtest.h>

#include <memory>

#include "entities/EntityFixture.h"
#include "entities/npc/GpuPatrolNpc.h"
#include "presentation/GpuAnimPlayer.h"
#include "presentation/animation/AnimationComponents.h"
#include "presentation/animation/GpuAnimatorWidget.h"
#include "resources/maps/UIPluginFactory.h"
#include "support/GpuPlayerFactory.h"
#include "support/GroundScene.h"
#include "support/MapPluginFactory.h"
#include "world/cutscene/CGActorHelper.h"

namespace {

// Checks that a cutscene clip reaches the GPU animation player of a role that has no animator
// driver. The fixture supplies the role's table rows, its prefab and an animation asset; the test
// then spawns the role, plays a clip by role id and reads back the clip name a frame later.
class CGActorGpuTest : public noxtest::EntityTest {
protected:
    static constexpr int32_t kCrowd = 2101;
    // The rows form a chain: role 2101 names the model "crowd", whose ResPath leads to the prefab
    // bundled under the lower-case path.
    void AddResources(noxtest::Rows& rows, noxtest::Rows& config) override {
        rows.push_back({"2101", R"({"ID":2101,"Model":"crowd","Scale":1,"height":1.7,"volume":0.3})"});
        config.push_back({"crowd", R"({"Id":"crowd","ResPath":"Prefabs/Npc/Crowd","PsNum":0})"});
        RegisterAnimationComponents();
        Bundle("prefabs/npc/crowd", {{"components", {{{"type", "GpuAnimPlayer"}}}},
                                     {"children", {{{"name", "body_a"}, {"components", {{{"type", "MeshRenderer"}}}}}}}});
    }
    void SetUp() override {
        // "body_a" must match the child name in the bundled prefab.
        factory.asset->mAnimatClips = {{"idle", 0, 30, {"body_a"}, {}}, {"bow", 30, 20, {"body_a"}, {}}};
        factory.asset->mChildsMap = {{"body_a", true, {0, 0, 1, 1}}};
        factory.asset->mMatColorTpyes = {{"plain", {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}};
        EntityTest::SetUp();
        VelaUI::UIPluginFactory::Register(&factory);
        noxtest::MakeGround();
    }
    void TearDown() override {
        EntityTest::TearDown();
        // The registry holds a pointer to this fixture's member, which dies with the fixture, so
        // it has to be cleared.
        VelaUI::UIPluginFactory::Register(nullptr);
    }
    noxtest::GpuPlayerFactory factory;
};

TEST_F(CGActorGpuTest, WithoutAnAnimatorDriverTheClipGoesToTheGpuPlayer) {
    auto* npc = SpawnTyped<GpuPatrolNpc>(360, RoleType::GpuPatrolNpc, kCrowd);
    ASSERT_NE(npc, nullptr);
    auto* gpu = dynamic_cast<GpuAnimatorWidget*>(npc->TheCpuAnimator());
    ASSERT_NE(gpu, nullptr);
    Frames(2);
    // With a driver present the clip would not have to reach the GPU player, so the check below
    // would prove nothing.
    if (npc->TheAnimator()) GTEST_SKIP() << "this role class has an animator driver";
    CGActorHelper::PlayAnimation(360, "bow");
    Frames(1);
    EXPECT_EQ(gpu->currentClip(), "bow");
}

}  // namespace
