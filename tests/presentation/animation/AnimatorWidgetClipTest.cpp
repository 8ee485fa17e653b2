// Clip replacement through the pools: the driver installs one override layer over the model's
// controller, requests each clip bundle, maps each arriving clip to the controller clip at the
// same index (anything that is not a clip maps to nothing), and withdraws its requests when it
// is destroyed before they are answered.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorOverrideController.h"
#include "platform/engine/assets/AnimationClip.h"
#include "platform/engine/assets/AnimatorController.h"
#include "presentation/animation/AnimatorWidget.h"
#include "resources/pools/PoolFixture.h"

namespace {

class AnimatorWidgetClipTest : public noxtest::PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        AssetBundle("anims/attack_b", "attack_b.anim", R"({"length": 2, "events": [{"time": 1, "function": "OnSwing"}]})");
        AssetBundle("anims/not_a_clip", "hit.audio", R"({"length": 0.25, "channels": 1, "frequency": 22050})");
        Manifest({{"anims/attack_b", {}}, {"anims/not_a_clip", {}}});
        ASSERT_TRUE(Start());
        model = engine::GameObject::Create("model");
        animator = model->AddComponent<engine::Animator>();
        std::string error;
        animator->SetController(engine::AnimatorController::FromDescription(
            "role", *engine::json::Parse(R"({"states": [{"name": "idle", "length": 1, "loop": true},
                                                         {"name": "attack", "length": 0.9},
                                                         {"name": "hit", "length": 0.4}]})"),
            error));
        ASSERT_TRUE(animator->controller()) << error;
    }
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorWidgetClipTest, ArrivingClipsReplaceTheControllerClipsAtTheSameIndex) {
    auto* widget = model->AddComponent<AnimatorWidget>();
    widget->SetAnimClip({"attack", "hit"}, {"anims/attack_b", "anims/not_a_clip"});
    ASSERT_TRUE(widget->overrideController());
    EXPECT_EQ(animator->overrideController(), widget->overrideController());
    for (int i = 0; i < 30 && !widget->overrideController()->Get("attack"); ++i) Frames(1);
    ASSERT_TRUE(widget->overrideController()->Get("attack"));
    EXPECT_EQ(widget->overrideController()->Get("hit"), nullptr);  // an audio clip is no animation clip
    EXPECT_EQ(widget->overrideController()->overridesCount(), 1u);

    animator->Play("attack");
    animator->Update(0);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);  // the replacement plays
    animator->Play("hit");
    animator->Update(0);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.4f);
}

TEST_F(AnimatorWidgetClipTest, ADestroyedWidgetWithdrawsItsRequests) {
    auto* widget = model->AddComponent<AnimatorWidget>();
    widget->SetAnimClip({"attack"}, {"anims/attack_b"});
    auto overrides = widget->overrideController();
    engine::Object::Destroy(widget);
    Frames(30);
    EXPECT_EQ(overrides->Get("attack"), nullptr);  // the answer found no one
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

}  // namespace
