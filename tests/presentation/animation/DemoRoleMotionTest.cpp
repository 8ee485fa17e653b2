// The demo's role model, from the built package: its animator finds the role controller of its
// dependency bundle, and through the animator driver it plays idle, runs (with its footsteps)
// and comes back to idle on the controller's speed transitions; the attack raises the clip
// events the state machine listens to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/animation/AnimatorWidget.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

namespace {

struct EventRecorder : engine::Component {};

class DemoRoleMotionTest : public noxtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RegisterBuiltinComponents();
        const fs::path assets = fs::path(NOX_BINARY_DIR) / "package" / "assets";
        controllers = engine::AssetBundle::LoadFromFile((assets / "controllers/role_base").string());
        role = engine::AssetBundle::LoadFromFile((assets / "prefabs/role/role_1001").string());
        ASSERT_TRUE(controllers && role) << "the demo_package target lays out " << assets;
    }
    std::shared_ptr<engine::AssetBundle> controllers, role;
};

TEST_F(DemoRoleMotionTest, TheRoleModelPlaysIdleAndRunMotions) {
    auto prefab = role->LoadAsset<engine::Prefab>(role->GetAllAssetNames()[0]);
    ASSERT_TRUE(prefab);
    engine::GameObject* model = engine::Instantiate(*prefab);
    ASSERT_TRUE(model);
    auto* animator = model->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_TRUE(animator->controller());  // found in the loaded dependency bundle
    const auto& controller = *animator->controller();
    for (const char* p : {"speed", "action", "dead", "dead2", "jump", "jumpEnd", "motion31", "motion32"})
        EXPECT_NE(controller.FindParameter(p), nullptr) << p;

    std::vector<std::string> events;
    auto* recorder = model->AddComponent<EventRecorder>();
    for (const char* name : {"OnFootStep", "enterAttackEvent", "enterAttackBackEvent", "resetEvent"})
        recorder->RegisterMessage(name, [&events, name](const engine::Variant&) { events.push_back(name); });
    auto* driver = model->AddComponent<AnimatorWidget>();
    EXPECT_TRUE(animator->enabled());
    auto in = [&](const char* state) { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); };

    driver->PlayIdle();
    Frames(10);
    EXPECT_TRUE(in("idle"));
    driver->PlayRunning();
    Frames(30);
    EXPECT_TRUE(in("run"));
    EXPECT_GE(std::count(events.begin(), events.end(), "OnFootStep"), 2);
    driver->PlayIdle();
    Frames(30);
    EXPECT_TRUE(in("idle"));

    events.clear();
    driver->PlayAnimation("action", 1);  // the first attack
    Frames(2);
    EXPECT_TRUE(in("attack"));
    driver->RestActionValue();
    Frames(40);
    EXPECT_EQ(events, (std::vector<std::string>{"enterAttackEvent", "enterAttackBackEvent", "resetEvent"}));
    EXPECT_TRUE(in("idle"));

    driver->PlayDead();
    Frames(5);
    EXPECT_TRUE(in("die"));
}

}  // namespace
