// The animator: a requested state takes effect at the next evaluation (an explicit Update(0)
// or the frame update while enabled), a controller's states bound what may be played, and the
// warnings flag decides whether a refused play is logged.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

using AnimatorTest = noxtest::EngineTest;

TEST_F(AnimatorTest, PlayTakesEffectAtTheNextEvaluation) {
    RegisterBuiltinComponents();
    auto description = json::Parse(R"({"name":"m","components":[{"type":"Animator","state":"Idle"}]})");
    GameObject* go = PrefabBuilder::Build(*description);
    auto* animator = go->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("Idle"));
    EXPECT_EQ(Animator::StateHash("Idle"), Animator::StringToHash("Base Layer.Idle"));

    animator->Play("Run");
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("Idle"));
    animator->Update(0);
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("Run"));

    animator->SetEnabled(false);  // a disabled animator does not evaluate by itself
    animator->Play("Idle");
    Frames(2);
    EXPECT_TRUE(animator->hasPendingPlay());
    animator->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("Idle"));

    animator->SetFloat("speed", 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("never"), 0);
}

TEST_F(AnimatorTest, AControllerBoundsTheStatesAndAdvancesNormalisedTime) {
    std::string error;
    auto controller = AnimatorController::FromDescription(
        "c", *json::Parse(R"({"defaultState":"idle","states":[{"name":"idle","length":2,"loop":true},{"name":"hit","length":1}]})"),
        error);
    ASSERT_NE(controller, nullptr) << error;
    GameObject* go = GameObject::Create("m");
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("idle"));
    animator->Update(1);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);

    animator->Play(Animator::StateHash("missing"));
    EXPECT_TRUE(HasLog(LogType::Warning, "State could not be found"));
    animator->Play("hit", 1);  // only layer 0
    EXPECT_FALSE(animator->hasPendingPlay());

    log.clear();
    animator->SetLogWarnings(false);
    animator->Play(Animator::StateHash("missing"));
    EXPECT_EQ(CountLog(LogType::Warning), 0);
    animator->Play("hit", 0, 0.25f);
    animator->Update(0);
    EXPECT_EQ(animator->currentStateFullPathHash(), Animator::StateHash("hit"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);
}
