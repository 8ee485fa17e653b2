// The animator driver: each motion request reaches the engine animator with its parameter and
// value, the stand blend is damped frame by frame, pause and the missing controller are
// honoured, and Dispose returns the model to standing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/animation/AnimatorUtils.h"
#include "presentation/animation/AnimatorValues.h"
#include "presentation/animation/AnimatorWidget.h"
#include "support/EngineFixture.h"

namespace {

// The description lists no transitions, so no state change can use up a trigger, and a test can
// still read one with GetBool after the request that raised it.
constexpr const char* kController = R"({
  "parameters": [{"name": "speed", "type": "Float"}, {"name": "action", "type": "Float"},
                 {"name": "dead", "type": "Trigger"}, {"name": "dead2", "type": "Trigger"},
                 {"name": "jump", "type": "Trigger"}, {"name": "jumpEnd", "type": "Trigger"},
                 {"name": "motion31", "type": "Trigger"}, {"name": "motion32", "type": "Trigger"}],
  "states": [{"name": "idle", "length": 1, "loop": true}, {"name": "run", "length": 0.8, "loop": true}]
})";

class AnimatorWidgetTest : public noxtest::EngineTest {
protected:
    // The animator and its controller must be on the model before the widget is added: the widget
    // adopts an animator it finds and otherwise brings its own, which stays disabled without a
    // graph.
    void SetUp() override {
        EngineTest::SetUp();
        model = engine::GameObject::Create("model");
        animator = model->AddComponent<engine::Animator>();
        std::string error;
        animator->SetController(engine::AnimatorController::FromDescription("role", *engine::json::Parse(kController), error));
        ASSERT_TRUE(animator->controller()) << error;
        widget = model->AddComponent<AnimatorWidget>();
    }
    float Get(const char* name) const { return animator->GetFloat(name); }

    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
    AnimatorWidget* widget = nullptr;
};

TEST_F(AnimatorWidgetTest, EachMotionRequestReachesTheAnimatorWithItsParameter) {
    EXPECT_EQ(widget->animator(), animator);  // the model's own animator, found, enabled with a graph
    EXPECT_TRUE(animator->enabled());
    EXPECT_FALSE(animator->logWarnings());

    // The kind of a parameter is looked up in the controller, so each row must name a declared
    // one, and value is compared only for floats.
    struct Case {
        const char* what;
        std::function<void(AnimatorWidget&)> call;
        const char* parameter;  // a float's name, or a trigger's
        float value;            // the float's value; 1 for a trigger
    };
    // ToSit(0) falls back to 2030 while ToSit(2050) passes its argument through, hence the two
    // rows. The explicit int32_t selects the integer overload of PlayAnimation.
    const Case cases[] = {
        {"ForceToStand", [](AnimatorWidget& w) { w.ForceToStand(); }, "action", 8080},
        {"RestActionValue", [](AnimatorWidget& w) { w.RestActionValue(); }, "action", 0},
        {"PlayRevive", [](AnimatorWidget& w) { w.PlayRevive(); }, "action", 4020},
        {"ToSit 0", [](AnimatorWidget& w) { w.ToSit(0); }, "action", 2030},
        {"ToSit 2050", [](AnimatorWidget& w) { w.ToSit(2050); }, "action", 2050},
        {"SitEnd", [](AnimatorWidget& w) { w.SitEnd(); }, "action", 0},
        {"PlayAnimation int", [](AnimatorWidget& w) { w.PlayAnimation("action", int32_t{1010}); }, "action", 1010},
        {"PlayAnimation float", [](AnimatorWidget& w) { w.PlayAnimation("speed", 0.25f); }, "speed", 0.25f},
        {"PlayDead", [](AnimatorWidget& w) { w.PlayDead(); }, "dead", 1},
        {"PlayDead2", [](AnimatorWidget& w) { w.PlayDead2(); }, "dead2", 1},
        {"PlayJump", [](AnimatorWidget& w) { w.PlayJump(); }, "jump", 1},
        {"PlayJumpEnd", [](AnimatorWidget& w) { w.PlayJumpEnd(); }, "jumpEnd", 1},
        {"PlayCrawlIdle", [](AnimatorWidget& w) { w.PlayCrawlIdle(); }, "motion31", 1},
        {"PlayCrawlRun", [](AnimatorWidget& w) { w.PlayCrawlRun(); }, "motion32", 1},
    };
    for (const Case& c : cases) {
        animator->SetFloat("action", 9999);  // a value no request sets
        // Triggers raised by an earlier row stay set until cleared; without this a request that
        // raised nothing could pass on a leftover.
        for (const char* t : {"dead", "dead2", "jump", "jumpEnd", "motion31", "motion32"}) animator->ResetTrigger(t);
        c.call(*widget);
        const bool trigger = animator->controller()->FindParameter(c.parameter)->type == engine::AnimatorParameterType::Trigger;
        if (trigger) {
            EXPECT_TRUE(animator->GetBool(c.parameter)) << c.what;
            // rfind with position 0 is a prefix test that matches PlayDead and PlayDead2. Both
            // must also bring action from 9999 to 0, besides raising their trigger.
            if (std::string(c.what).rfind("PlayDead", 0) == 0) {
                EXPECT_FLOAT_EQ(Get("action"), 0) << c.what;
            }
        } else {
            EXPECT_FLOAT_EQ(Get(c.parameter), c.value) << c.what;
        }
    }
    EXPECT_EQ(AnimatorUtils::EnumToString(0), "defalut");
    EXPECT_EQ(AnimatorUtils::EnumToString(22), "motion32");
    EXPECT_EQ(AnimatorUtils::EnumToString(23), "23");
}

TEST_F(AnimatorWidgetTest, RunningDampsTheSpeedAndAnImmediateSetFreezesIt) {
    widget->PlayRunning();
    EXPECT_FLOAT_EQ(Get("action"), 8080);  // at once
    EXPECT_FLOAT_EQ(Get("speed"), 0);      // damped from the next frame on
    float previous = 0;
    // Four frames are few enough that the damped value is still climbing: each must be above the
    // last and below the target of 1.
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        EXPECT_GT(Get("speed"), previous);
        EXPECT_LT(Get("speed"), 1.0f);
        previous = Get("speed");
    }
    // The set goes to action, yet it ends the damping of speed too: speed must keep the value of
    // the fourth frame through five more, and the damped name is then empty.
    widget->PlayAnimation("action", 1.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(Get("speed"), previous);  // stopped where it was
    EXPECT_EQ(widget->dampedName(), "");

    widget->PlayRunning();
    Frames(30);
    EXPECT_NEAR(Get("speed"), 1, 1e-3);
    widget->PlayIdle();
    EXPECT_FLOAT_EQ(Get("action"), 0);
    Frames(30);
    EXPECT_NEAR(Get("speed"), 0, 1e-3);
}

TEST_F(AnimatorWidgetTest, TheSecondStandSetChangesTheIdleAndRunTargets) {
    // Each row is the flag, then the idle and the run target. The second row switches back, so it
    // also shows that the first set returns after the other was in use.
    const std::pair<bool, std::pair<float, float>> sets[] = {{true, {2, 3}}, {false, {0, 1}}};
    for (const auto& [idle2, targets] : sets) {
        widget->ChangeAnimatorStand(idle2);
        EXPECT_EQ(widget->isUseIdle2(), idle2);
        widget->PlayIdle();
        EXPECT_FLOAT_EQ(widget->dampedTarget(), targets.first);
        widget->PlayRunning();
        EXPECT_FLOAT_EQ(widget->dampedTarget(), targets.second);
        Frames(40);
        EXPECT_NEAR(Get("speed"), targets.second, 1e-3);
        // ResetSpeed writes the idle target directly, without damping: speed drops from about 3 to
        // 2 in the first pass and from about 1 to 0 in the second.
        widget->ResetSpeed();
        EXPECT_FLOAT_EQ(Get("speed"), targets.first);
    }
}

TEST_F(AnimatorWidgetTest, PauseStopsSetsButNotTriggersAndWithoutAControllerNothingIsSet) {
    widget->Pause();
    EXPECT_TRUE(widget->Pausing());
    EXPECT_FALSE(animator->enabled());
    widget->PlayAnimation("action", int32_t{5});
    widget->PlayAnimation("action", 5.0f);
    widget->PlayRunning();
    // The frames give any damping started by PlayRunning time to show; neither its action value of
    // 8080 nor a change of speed may arrive.
    Frames(3);
    EXPECT_FLOAT_EQ(Get("action"), 0);
    EXPECT_FLOAT_EQ(Get("speed"), 0);
    widget->PlayJump();  // triggers act while paused
    EXPECT_TRUE(animator->GetBool("jump"));
    // The second set makes the idle value 2, so the reset can be told from the 0 that speed
    // already holds.
    widget->ChangeAnimatorStand(true);
    widget->ResetSpeed();  // and so does ResetSpeed
    EXPECT_FLOAT_EQ(Get("speed"), 2);
    widget->Resume();
    EXPECT_TRUE(animator->enabled());
    widget->PlayAnimation("", 3.0f);  // no name: nothing
    EXPECT_FLOAT_EQ(Get("action"), 0);

    // A controller without a graph stays disabled on resume.
    animator->SetController(nullptr);
    widget->Pause();
    widget->Resume();
    EXPECT_FALSE(animator->enabled());

    engine::Object::Destroy(animator);
    Frames(1);
    EXPECT_EQ(widget->animator(), nullptr);
    widget->PlayAnimation("action", 1.0f);  // no controller: no crash, nothing
    widget->PlayDead();
    widget->Dispose();
}

TEST_F(AnimatorWidgetTest, DisposeReturnsToStandingAndRemovesTheWidget) {
    widget->ChangeAnimatorStand(true);
    widget->PlayDead();
    // Starts speed on its way to 3, so that the 2 expected after Dispose has to come from a reset.
    widget->PlayRunning();
    Frames(3);
    // The idle value is written before the stand flag is cleared: speed ends at 2 although
    // isUseIdle2() is already false, and in the other order it would be 0. The widget can still be
    // read here because its removal is complete only after the next frame.
    widget->Dispose();
    EXPECT_FALSE(widget->isUseIdle2());
    EXPECT_FLOAT_EQ(Get("speed"), 2);       // the idle value of the set in use when asked
    EXPECT_FLOAT_EQ(Get("action"), 8080);   // standing
    EXPECT_FALSE(animator->GetBool("dead"));
    Frames(1);
    EXPECT_EQ(model->GetComponent<AnimatorWidget>(), nullptr);

    // A widget added to a bare model brings its own animator, disabled without a graph.
    engine::GameObject* bare = engine::GameObject::Create("bare");
    auto* w = bare->AddComponent<AnimatorWidget>();
    ASSERT_NE(w->animator(), nullptr);
    EXPECT_FALSE(w->animator()->enabled());
}

}  // namespace
