// GPU NPCs whose model carries a GPU animation player: the animator widget made and started
// with random bodies, idle and walk from the crowd states, the mask pausing it; and the fade-in
// of the NPCs and monsters that appear.
#include <gtest/gtest.h>

#include <memory>

#include "entities/EntityFixture.h"
#include "entities/monster/Monster.h"
#include "entities/npc/GpuPatrolNpc.h"
#include "entities/npc/Npc.h"
#include "entities/states/FSMArgs.h"
#include "entities/states/FSMWidget.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/GpuAnimPlayer.h"
#include "presentation/animation/AnimationComponents.h"
#include "presentation/animation/GpuAnimatorWidget.h"
#include "presentation/effects/RoleEffectWidget.h"
#include "resources/maps/UIPluginFactory.h"
#include "support/GpuPlayerFactory.h"
#include "support/GroundScene.h"
#include "support/MapPluginFactory.h"

namespace {

// The fixture supplies a crowd model that lives only in memory: model rows, a prefab bundle and
// the animation data behind its GPU player. The names have to agree across all of them, because
// the tests check the clips and the renderer count that come out of that data.
class GpuNpcTest : public noxtest::EntityTest {
protected:
    static constexpr int32_t kCrowd = 2101;
    // The lookup is a chain: kCrowd is the key and ID of the model row, its Model value "crowd" is
    // the key of the config row, and the ResPath there, in lower case, is the bundle name.
    void AddResources(noxtest::Rows& rows, noxtest::Rows& config) override {
        rows.push_back({"2101", R"({"ID":2101,"Model":"crowd","Scale":1,"height":1.7,"volume":0.3})"});
        config.push_back({"crowd", R"({"Id":"crowd","ResPath":"Prefabs/Npc/Crowd","PsNum":0})"});
        RegisterAnimationComponents();
        // The root carries the GPU player, and its two children have the body names listed in
        // mChildsMap, which is where the renderer count of 2 comes from.
        Bundle("prefabs/npc/crowd", {{"components", {{{"type", "GpuAnimPlayer"}}}},
                                     {"children",
                                      {{{"name", "body_a"}, {"components", {{{"type", "MeshRenderer"}}}}},
                                       {{"name", "body_b"}, {"components", {{{"type", "MeshRenderer"}}}}}}}});
    }
    void SetUp() override {
        factory.asset->UseCrossAnimation = true;
        factory.asset->mAnimatClips = {{"idle", 0, 30, {"body_a"}, {}}, {"walk", 30, 20, {"body_a"}, {}}};
        factory.asset->mChildsMap = {{"body_a", true, {0, 0, 1, 1}}, {"body_b", true, {0, 0, 1, 1}}};
        factory.asset->mMatColorTpyes = {{"plain", {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}};
        EntityTest::SetUp();
        // The registry is given the address of a fixture member, so TearDown has to clear it
        // before the fixture is destroyed.
        VelaUI::UIPluginFactory::Register(&factory);
        noxtest::MakeGround();
    }
    void TearDown() override {
        EntityTest::TearDown();
        VelaUI::UIPluginFactory::Register(nullptr);
    }
    noxtest::GpuPlayerFactory factory;
};

TEST_F(GpuNpcTest, AGpuPatrolNpcIdlesAndWalksThroughItsGpuAnimator) {
    auto* npc = SpawnTyped<GpuPatrolNpc>(360, RoleType::GpuPatrolNpc, kCrowd);
    ASSERT_NE(npc, nullptr);
    ASSERT_TRUE(npc->HasGpuPlayer());
    // Despite its name, TheCpuAnimator() returns the GPU widget here; the cast gives null for any
    // other animator.
    auto* gpu = dynamic_cast<GpuAnimatorWidget*>(npc->TheCpuAnimator());
    ASSERT_NE(gpu, nullptr);
    EXPECT_EQ(gpu->rendererCount(), 2u);
    EXPECT_TRUE(gpu->useCrossAnimation());
    Frames(2);
    EXPECT_EQ(gpu->currentClip(), "idle");
    EXPECT_TRUE(gpu->isPlaying());
    EXPECT_EQ(npc->Effect()->CurrentEffect(), nullptr);  // a GPU NPC does not fade in

    npc->TransRunFSM(FSMArgs::create({engine::Vector3{4, 0, 0}, 3.0f, true}));
    Frames(1);
    // Checked one frame into the run, while the blend from idle to walk is still under way.
    EXPECT_EQ(gpu->currentClip(), "walk");
    EXPECT_TRUE(gpu->isCrossing());

    npc->SetBodyMask(true);
    EXPECT_TRUE(gpu->isPaused());
    npc->SetBodyMask(false);
    EXPECT_FALSE(gpu->isPaused());
    EXPECT_EQ(gpu->currentClip(), "walk");  // still running

    // Taken before Dispose, because the widget is only marked disposed at first and can still be
    // queried through gpu. Once the next frame has removed it, only the Ref may be tested.
    engine::Ref<GpuAnimatorWidget> ref(gpu);
    npc->Dispose();
    EXPECT_TRUE(gpu->isDispose());
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(GpuNpcTest, NpcsAndMonstersFadeInOverASecondWhenTheyAppear) {
    for (auto type : {RoleType::NPC, RoleType::Monster}) {
        // Both roles stay alive in the same scene, hence the two ids; the casts give the
        // conditional a common type.
        Role* role = type == RoleType::NPC ? static_cast<Role*>(SpawnTyped<Npc>(370, type, kKnight))
                                           : static_cast<Role*>(SpawnTyped<Monster>(371, type, kKnight));
        ASSERT_NE(role, nullptr);
        BaseRoleEffect* fade = role->Effect()->CurrentEffect();
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->Rtype(), RoleEffectType::FadeIn);
        EXPECT_FLOAT_EQ(fade->args().GetParam<float>(0), 1.0f);
        // At 30 frames a second, 32 frames last about 1.07 s, just past the one-second fade.
        Frames(32);
        EXPECT_EQ(role->Effect()->CurrentEffect(), nullptr);
        // The widget's start set the flash colour off on the body.
        engine::Renderer* body = role->Prefab()->transform()->Find("avatar_body")->gameObject()->GetComponent<engine::Renderer>();
        EXPECT_EQ(body->propertyBlock().GetColor("_HitColor"), (engine::Color{0, 0, 0, 1}));
    }
}

}  // namespace
