// The dissolve behaviours (Appear, Dissolve) and the colour changes (ChangeFog,
// ChangeObjColor) on a role object.
#include <gtest/gtest.h>

#include "RoleEffectFixture.h"
#include "core/scene/GameUtil.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "presentation/animation/AnimationComponents.h"
#include "presentation/effects/Appear.h"
#include "presentation/effects/ChangeFog.h"
#include "presentation/effects/ChangeObjColor.h"
#include "presentation/effects/Dissolve.h"

namespace noxtest {
namespace {

class DissolveBehaviourTest : public RoleEffectTest {};

TEST_F(DissolveBehaviourTest, AppearBringsTheRoleInOverTwoSecondsAndGoes) {
    // Holds the material pointers themselves. Comparing with them later proves that the very same
    // materials are back, not equal copies.
    const auto before = body->sharedMaterials();
    // The count of materials before the effect. Returning to it shows that the copies made for the
    // effect are gone.
    const int64_t live = engine::Material::LiveCount();
    auto* appear = role->AddComponent<Appear>();
    // Turns false once the component is destroyed, so the test can see it remove itself without
    // touching a dead pointer.
    engine::Ref<engine::Component> ref(appear);
    appear->Execute(2.0f);
    EXPECT_EQ(body->sharedMaterials()[0]->shaderName(), "tess/Dissolve");
    EXPECT_EQ(body->sharedMaterials()[0]->mainTexture(), before[0]->mainTexture());
    // An appearing role starts fully dissolved at 1 and runs down to 0, the opposite direction to
    // Dissolve. The title's renderer is left out and keeps its shader.
    EXPECT_FLOAT_EQ(body->sharedMaterials()[1]->GetFloat("_Amount"), 1);
    EXPECT_EQ(title->sharedMaterials()[0]->shaderName(), "tess/Character");
    // 30 frames are 1 s of the 2 s, hence about half. The 31 that follow make 61, one past the
    // end.
    Frames(30);
    EXPECT_NEAR(hair->sharedMaterials()[0]->GetFloat("_Amount"), 0.5f, 0.03f);
    Frames(31);
    EXPECT_FALSE(ref);  // gone, with the role's materials back
    EXPECT_EQ(body->sharedMaterials(), before);
    EXPECT_EQ(engine::Material::LiveCount(), live);
}

TEST_F(DissolveBehaviourTest, AReusedDissolveStaysDissolvedAndLeavesNoMaterialBehind) {
    const auto before = body->sharedMaterials();
    const int64_t live = engine::Material::LiveCount();
    auto* dissolve = role->AddComponent<Dissolve>();
    // The second argument picks the shader: 2 gives tess/Dissolve2 and 1 gives tess/Dissolve.
    dissolve->Execute(0.5f, 2, engine::Color{1, 0, 0, 1});
    EXPECT_EQ(body->sharedMaterials()[0]->shaderName(), "tess/Dissolve2");
    EXPECT_EQ(body->sharedMaterials()[0]->GetColor("_TintColor"), (engine::Color{1, 0, 0, 1}));
    // 20 frames are 0.67 s, past the 0.5 s run. The component stays on the role afterwards with
    // its amount at 1, unlike Appear, which removes itself.
    Frames(20);
    EXPECT_TRUE(dissolve->ended());
    EXPECT_FLOAT_EQ(dissolve->amount(), 1);
    EXPECT_EQ(engine::Material::LiveCount(), live + 3);  // one per slot: body 2, hair 1

    dissolve->Execute(0.5f, 1, engine::Color{1, 1, 1, 1});  // the next run for the same role
    EXPECT_EQ(body->sharedMaterials()[0]->shaderName(), "tess/Dissolve");
    // The amount belongs to the component and is not reset by a second Execute, so a role that has
    // dissolved does not flash back into view when the component is reused.
    EXPECT_FLOAT_EQ(body->sharedMaterials()[0]->GetFloat("_Amount"), 1);
    EXPECT_EQ(engine::Material::LiveCount(), live + 3);  // the first run's copies are gone
    Frames(20);
    EXPECT_FLOAT_EQ(body->sharedMaterials()[0]->GetFloat("_Amount"), 1);

    // Destruction takes effect with the frame, so the role's own materials are checked only after
    // one has run.
    engine::Object::Destroy(dissolve);
    Frames(1);
    EXPECT_EQ(body->sharedMaterials(), before);  // the component takes its materials with it
    EXPECT_EQ(engine::Material::LiveCount(), live);
}

TEST_F(DissolveBehaviourTest, ANewDissolveOnAnObjectThatHasOneStartsFromNothing) {
    auto* first = role->AddComponent<Dissolve>();
    first->Execute(0.1f, 1, engine::Color{1, 1, 1, 1});
    // 5 frames are 0.17 s, so the 0.1 s run is over and the first component stands at 1 when the
    // second is added.
    Frames(5);
    auto* second = role->AddComponent<Dissolve>();
    second->Execute(0.5f, 1, engine::Color{1, 1, 1, 1});
    EXPECT_EQ(role->GetComponents<Dissolve>().size(), 2u);
    // The new component has an amount of its own and starts at 0, although the first one, still on
    // the role, keeps its 1.
    EXPECT_FLOAT_EQ(body->sharedMaterials()[0]->GetFloat("_Amount"), 0);
    // 8 frames are 0.27 s of 0.5 s, about 0.53; the wide bounds leave room for a frame more or
    // less.
    Frames(8);
    EXPECT_GT(second->amount(), 0.3f);
    EXPECT_LT(second->amount(), 1.0f);
    EXPECT_FLOAT_EQ(first->amount(), 1);
}

TEST_F(DissolveBehaviourTest, ARunOfNoTimeEndsOnTheFirstFrame) {
    auto* dissolve = role->AddComponent<Dissolve>();
    // A run of no time must not end up as a division by zero: the amount has to be exactly 1 after
    // one frame. Appear gets a negative time below and must end as well.
    dissolve->Execute(0.0f, 1, engine::Color{1, 1, 1, 1});
    Frames(1);
    EXPECT_TRUE(dissolve->ended());
    EXPECT_FLOAT_EQ(dissolve->amount(), 1);
    auto* appear = role->AddComponent<Appear>();
    engine::Ref<engine::Component> ref(appear);
    appear->Execute(-1.0f);
    Frames(2);
    EXPECT_FALSE(ref);
}

TEST_F(DissolveBehaviourTest, ChangeFogReachesItsColourAfterThirtyFramesAtThirtyAFrameSecond) {
    engine::RenderSettings::SetFogColor(engine::Color{0, 0, 0, 1});
    Frames(1);
    auto* fog = role->AddComponent<ChangeFog>();
    engine::Ref<engine::Component> ref(fog);
    int done = 0;
    fog->Execute(engine::Color{1, 0.5f, 0, 1}, 1.0f, [&] { ++done; });
    // Half of the 30 frames, so red is half way from 0 to 1. Frame 29 must not have called back
    // yet; frame 30 does.
    Frames(15);
    EXPECT_NEAR(engine::RenderSettings::fogColor().r, 0.5f, 0.01f);
    Frames(14);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(engine::RenderSettings::fogColor().r, 1.0f, 1e-4);
    EXPECT_NEAR(engine::RenderSettings::fogColor().g, 0.5f, 1e-4);
    // The component goes only in the frame after it is done, and that extra frame must not call
    // back a second time.
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(done, 1);
}

TEST_F(DissolveBehaviourTest, AColourChangeOfNoTimeReachesItsColourOnTheFirstFrame) {
    body->sharedMaterials()[0]->SetColor("_TintColor", engine::Color{0, 0, 0, 1});
    auto* change = body->gameObject()->AddComponent<ChangeObjColor>();
    int done = 0;
    // With no time to spread the change over, the first frame sets the full colour and calls back
    // exactly once.
    change->Execute(engine::Color{0, 1, 0, 1}, 0.0f, [&] { ++done; });
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(body->sharedMaterials()[0]->GetColor("_TintColor"), (engine::Color{0, 1, 0, 1}));
}

TEST_F(DissolveBehaviourTest, ABakedCopyOfARoleFadesItsColourAwayAndGoes) {
    RegisterAnimationComponents();
    auto* skinned = body->gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
    auto mesh = std::make_shared<engine::Mesh>("pose");
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    skinned->SetSharedMesh(mesh);
    auto texture = std::make_shared<engine::Material>("texture stand-in");
    skinned->SetMaterials({std::make_shared<engine::Material>("tess/Character")});
    skinned->sharedMaterial()->SetMainTexture(texture);
    engine::GameObject* baked = GameUtil::meshBaker(skinned);
    ASSERT_NE(baked, nullptr);
    engine::Ref<engine::GameObject> ref(baked);
    EXPECT_EQ(baked->name(), "Baker");
    EXPECT_EQ(baked->GetComponent<engine::MeshFilter>()->sharedMesh()->vertexCount(), 3u);
    // Holding the material keeps it readable here whatever happens to the baked object.
    auto mat = baked->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(mat->shaderName(), "tess/Character/ShadowMode");
    EXPECT_EQ(mat->mainTexture(), texture);
    // 12 frames are 0.4 s, so alpha has gone from 1 to about 0.5 while red stays at 1: only the
    // transparency fades.
    Frames(12);  // about half of the 0.8 s
    EXPECT_NEAR(mat->GetColor("_Color1").a, 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(mat->GetColor("_Color1").r, 1);
    // 26 frames in all are 0.87 s, past the fade, and by then the baked object has removed itself.
    Frames(14);
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameUtil::meshBaker(nullptr), nullptr);
}

}  // namespace
}  // namespace noxtest
