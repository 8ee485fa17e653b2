// The role effect widget: its queue and concurrent slot, the dissolve, the fades and the hit
// flash on a role object, and the arguments as scripts send them.
#include <gtest/gtest.h>

#include "platform/engine/render/Material.h"
#include "presentation/effects/DissolveRoleEffect.h"
#include "presentation/effects/HitEffect.h"
#include "presentation/effects/RoleEffectArgs.h"
#include "presentation/effects/RoleEffectWidget.h"
#include "RoleEffectFixture.h"

namespace noxtest {
namespace {

using T = RoleEffectType;
std::shared_ptr<RoleEffectArgs> Args(std::vector<RoleEffectArgs::Value> v) { return RoleEffectArgs::create(std::move(v)); }

class RoleEffectWidgetTest : public RoleEffectTest {
protected:
    void SetUp() override {
        RoleEffectTest::SetUp();
        widget = role->AddComponent<RoleEffectWidget>();
        widget->Initilize();
    }
    T Current() const { return widget->CurrentEffect() ? widget->CurrentEffect()->Rtype() : T::None; }
    RoleEffectWidget* widget = nullptr;
};

TEST_F(RoleEffectWidgetTest, TheQueueServesFadesAndDissolvesInTurn) {
    widget->AddEffect(T::Gray, Args({}));  // no effect of its own: the widget stays idle
    EXPECT_EQ(Current(), T::None);
    widget->AddEffect(T::FadeOut, Args({1.0f}));
    EXPECT_EQ(Current(), T::FadeOut);
    widget->AddEffect(T::FadeOut, Args({5.0f}));  // the current type: ignored
    EXPECT_TRUE(widget->queue().empty());
    widget->AddEffect(T::Dissolve, Args({0.5f}));
    widget->AddEffect(T::FadeIn, Args({1.0f}));
    widget->AddEffect(T::Dissolve, Args({2.0f}));
    ASSERT_EQ(widget->queue().size(), 2u);
    EXPECT_EQ(widget->queue()[0], T::FadeIn);
    EXPECT_EQ(widget->queue()[1], T::Dissolve);
    EXPECT_FLOAT_EQ(widget->queuedArgs(T::Dissolve)->GetParam<float>(0), 2.0f);

    for (int i = 0; i < 32 && Current() == T::FadeOut; ++i) Frames(1);
    EXPECT_EQ(Current(), T::FadeIn) << widget->queue().size();
    EXPECT_EQ(widget->queue().size(), 1u);
    Frames(32);
    EXPECT_EQ(Current(), T::Dissolve);
    EXPECT_EQ(widget->queuedArgs(T::Dissolve), nullptr);
}

TEST_F(RoleEffectWidgetTest, AQueueBehindADequeuedGrayWaitsForTheNextAdd) {
    widget->PlayEffect(T::FadeOut, Args({0.1f}));
    widget->AddEffect(T::Gray, Args({}));
    widget->AddEffect(T::FadeIn, Args({0.1f}));
    Frames(10);
    EXPECT_EQ(Current(), T::None);  // Gray came out and made nothing
    ASSERT_EQ(widget->queue().size(), 1u);
    Frames(10);
    EXPECT_EQ(Current(), T::None);  // the fade-in still waits
    widget->AddEffect(T::Dissolve, Args({0.1f}));
    EXPECT_EQ(Current(), T::Dissolve);  // played at once; the queue is served after it
    for (int i = 0; i < 10 && Current() == T::Dissolve; ++i) Frames(1);
    EXPECT_EQ(Current(), T::FadeIn);
}

TEST_F(RoleEffectWidgetTest, ADissolveOfOneEndsAfterOneAndAQuarterSecondsWithTheMaterialsBack) {
    const auto before = body->sharedMaterials();
    const int64_t live = engine::Material::LiveCount();
    widget->AddEffect(T::Dissolve, Args({1.0f}));
    ASSERT_EQ(body->sharedMaterials().size(), 2u);
    for (const auto& m : body->sharedMaterials()) {
        EXPECT_EQ(m->shaderName(), "tess/Dissolve");
        EXPECT_FLOAT_EQ(m->GetFloat("_Amount"), 0);
    }
    EXPECT_EQ(body->sharedMaterials()[1]->mainTexture(), before[1]->mainTexture());
    EXPECT_EQ(title->sharedMaterials()[0]->shaderName(), "tess/Character");  // the name plate keeps its own
    EXPECT_EQ(spark->sharedMaterials()[0]->shaderName(), "fx");
    Frames(37);  // 1.23 s
    EXPECT_EQ(Current(), T::Dissolve);
    EXPECT_GT(body->sharedMaterials()[0]->GetFloat("_Amount"), 0.95f);
    Frames(2);
    EXPECT_EQ(Current(), T::None);
    EXPECT_EQ(body->sharedMaterials(), before);
    EXPECT_EQ(engine::Material::LiveCount(), live);  // the dissolve's copies are gone
}

TEST_F(RoleEffectWidgetTest, AHitFlashDuringAFadeInKeepsBothValues) {
    widget->AddEffect(T::FadeIn, Args({1.0f}));
    widget->PlayEffectImm(T::Hit, Args({0.3f, engine::Color32(255, 0, 0, 255), 2}));
    EXPECT_EQ(static_cast<HitEffect*>(widget->ConcurrentEffect())->pow(), 2);
    EXPECT_EQ(Hit(body), (engine::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(Alpha(body), 0);
    EXPECT_EQ(body->sharedMaterials()[0]->renderQueue(), 3001);
    Frames(6);
    EXPECT_EQ(Hit(hair), (engine::Color{1, 0, 0, 1}));
    EXPECT_NEAR(Alpha(hair), 0.2f, 0.04f);
    Frames(5);  // 0.37 s: the flash is over, the fade goes on
    EXPECT_EQ(widget->ConcurrentEffect(), nullptr);
    EXPECT_EQ(Hit(body), (engine::Color{0, 0, 0, 1}));
    EXPECT_NEAR(Alpha(body), 0.37f, 0.04f);
    // Names above heads and particles are never touched.
    EXPECT_FALSE(title->propertyBlock().HasProperty("_Alpha"));
    EXPECT_FALSE(title->propertyBlock().HasProperty("_HitColor"));
    EXPECT_TRUE(spark->propertyBlock().isEmpty());
    EXPECT_EQ(title->sharedMaterials()[0]->renderQueue(), 2000);
}

TEST_F(RoleEffectWidgetTest, ASecondFlashReplacesTheFirstAtOnce) {
    widget->PlayEffectImm(T::Hit, Args({0.3f, engine::Color32(255, 0, 0, 255)}));
    EXPECT_EQ(static_cast<HitEffect*>(widget->ConcurrentEffect())->pow(), 1);  // no strength given
    Frames(6);
    widget->PlayEffectImm(T::Hit, Args({0.3f, engine::Color32(0, 0, 255, 255)}));
    EXPECT_EQ(Hit(body), (engine::Color{0, 0, 1, 1}));
    Frames(6);  // past the first flash's end, within the second's
    EXPECT_EQ(Hit(body), (engine::Color{0, 0, 1, 1}));
    Frames(5);
    EXPECT_EQ(Hit(body), (engine::Color{0, 0, 0, 1}));
}

TEST_F(RoleEffectWidgetTest, AFadeOutToItsEndLeavesTheRoleOutUntilAFadeIn) {
    widget->AddEffect(T::FadeOut, Args({0.5f}));
    Frames(20);
    EXPECT_EQ(Current(), T::None);
    EXPECT_FLOAT_EQ(Alpha(body), 0);  // still faded out
    EXPECT_EQ(body->sharedMaterials()[0]->renderQueue(), 2000);  // the queue back
    widget->AddEffect(T::FadeIn, Args({0.5f}));
    EXPECT_FLOAT_EQ(Alpha(body), 0);
    Frames(20);
    EXPECT_FLOAT_EQ(Alpha(body), 1);
    EXPECT_FLOAT_EQ(Alpha(hair), 1);
}

TEST_F(RoleEffectWidgetTest, AFadeOutReplacedHalfwayIsOpaqueAgain) {
    widget->AddEffect(T::FadeOut, Args({1.0f}));
    Frames(15);
    EXPECT_NEAR(Alpha(body), 0.5f, 0.05f);
    widget->PlayEffect(T::Hit, Args({0.1f}));
    EXPECT_FLOAT_EQ(Alpha(body), 1);
    EXPECT_EQ(body->sharedMaterials()[1]->renderQueue(), 2000);
    Frames(30);  // the stopped tween writes nothing more
    EXPECT_FLOAT_EQ(Alpha(body), 1);
    widget->AddEffect(T::FadeOut, Args({1.0f}));
    widget->Dispose();  // the role's dispose: opaque too
    EXPECT_FLOAT_EQ(Alpha(body), 1);
    EXPECT_EQ(Current(), T::None);
}

TEST_F(RoleEffectWidgetTest, ArgumentsAsScriptsSendThem) {
    auto args = Args({int32_t{2}, std::string("fast"), engine::Color32(1, 2, 3, 4)});
    EXPECT_FLOAT_EQ(args->GetParam<float>(0), 2.0f);  // a whole number where a float is expected
    EXPECT_FLOAT_EQ(args->GetParam<float>(1), 0.0f);  // a text: the default, logged once
    EXPECT_FLOAT_EQ(args->GetParam<float>(1), 0.0f);
    EXPECT_EQ(CountLog(engine::LogType::Error), 1);
    EXPECT_EQ(args->GetParam<int32_t>(7), 0);  // past the end
    EXPECT_EQ(args->GetParam(7), nullptr);
    EXPECT_EQ(args->GetParam<engine::Color32>(2).b, 3);
    EXPECT_EQ(args->GetLast<std::string>(), std::string("fast"));
    EXPECT_FALSE(args->GetLast<float>().has_value());
    EXPECT_EQ(Args({})->Length(), 0);

    widget->AddEffect(T::Dissolve, Args({}));  // no time value: done on the first frame
    Frames(2);
    EXPECT_EQ(Current(), T::None);
    widget->AddEffect(T::FadeIn, nullptr);  // no list at all: a fade of no time
    Frames(2);
    EXPECT_EQ(Current(), T::None);
    EXPECT_FLOAT_EQ(Alpha(body), 1);
}

}  // namespace
}  // namespace noxtest
