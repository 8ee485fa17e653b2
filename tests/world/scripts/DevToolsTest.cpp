// The animation preview's role list, the empty clip-event receiver, and the invisible touch
// target that draws nothing but still catches a click.
#include <gtest/gtest.h>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/PointerEventData.h"
#include "support/EngineFixture.h"
#include "world/scripts/AnimatorPreview.h"
#include "world/scripts/InteractorBack.h"
#include "world/scripts/NotErrorScript.h"

namespace noxtest {
namespace {

using engine::GameObject;

class DevToolsTest : public EngineTest {};

// Counts the clicks that reach its object. It sits beside the touch target, so a click caught by
// that graphic shows up here as a higher count.
struct Taps : engine::Component, engine::IPointerClickHandler {
    void OnPointerClick(engine::PointerEventData&) override { ++count; }
    int count = 0;
};

TEST_F(DevToolsTest, AnimatorPreviewListsRolesAndSwitchesBetweenThem) {
    GameObject* stage = GameObject::Create("stage");
    auto* preview = stage->AddComponent<AnimatorTools::AnimatorPreview>();
    EXPECT_EQ(preview->CurRole(), "");  // no role and no animation controller
    GameObject* model = GameObject::Create("hero_model");
    model->transform()->SetParent(stage->transform(), false);
    auto* animator = model->AddComponent<engine::Animator>();
    EXPECT_EQ(preview->getAnimator(), animator);
    EXPECT_EQ(preview->CurRole(), "hero_model");  // none set: the controller's object

    preview->addRoleInfo("hero", "prefabs/role/role_1001");
    preview->addRoleInfo("boss", "prefabs/monster/monster_2001");
    preview->addRoleInfo("hero", "prefabs/other");  // the first entry of a name stays
    EXPECT_EQ(preview->getRoleLst(), (std::vector<std::string>{"hero", "boss"}));
    // getAssetPath does more than look up a path: a known name also becomes the current role. An
    // unknown name gives an empty path and changes nothing, so the order of these calls matters.
    // After "hero" is returned once, asking for it again gives an empty path, because there is
    // nothing to switch to.
    EXPECT_EQ(preview->getAssetPath("nobody"), "");
    EXPECT_EQ(preview->getAssetPath("hero"), "prefabs/role/role_1001");
    EXPECT_EQ(preview->CurRole(), "hero");
    EXPECT_EQ(preview->getAssetPath("hero"), "");  // already shown
    EXPECT_EQ(preview->getAssetPath("boss"), "prefabs/monster/monster_2001");
    EXPECT_EQ(preview->getAssetPath("nobody"), "");
    EXPECT_EQ(preview->CurRole(), "boss");
}

TEST_F(DevToolsTest, NotErrorScriptReceivesTheAttackEvents) {
    GameObject* model = GameObject::Create("model");
    // The same message finds no receiver before the component is added, which shows that the later
    // true results come from NotErrorScript.
    EXPECT_FALSE(model->SendMessage("resetEvent"));
    model->AddComponent<AnimatorTools::NotErrorScript>();
    EXPECT_TRUE(model->SendMessage("resetEvent"));
    EXPECT_TRUE(model->SendMessage("enterAttackEvent"));
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(DevToolsTest, InteractorBackDrawsNothingAndStillCatchesAClick) {
    engine::Screen::SetResolution(800, 600, true);
    GameObject::Create("events")->AddComponent<engine::EventSystem>();
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    GameObject* back = GameObject::Create("back");
    back->transform()->SetParent(canvas->transform(), false);
    // With the target at (100, 100), the first click lands inside its rectangle and the one at
    // (400, 400) misses it.
    back->transform()->SetLocalPosition({100, 100, 0});
    auto* graphic = back->AddComponent<InteractorBack>();
    auto* taps = back->AddComponent<Taps>();
    Frames(1);
    graphic->Rebuild();
    // No vertices and no indices means nothing is drawn, so the hit below has to come from the
    // rectangle and not from the mesh.
    EXPECT_EQ(graphic->mesh().currentVertCount(), 0);
    EXPECT_EQ(graphic->mesh().currentIndexCount(), 0);
    // A click is a press and a release on the same target, so both halves are injected at one
    // point.
    engine::EventSystem::current()->InjectPointerDown({100, 100});
    engine::EventSystem::current()->InjectPointerUp({100, 100});
    EXPECT_EQ(taps->count, 1);
    engine::EventSystem::current()->InjectPointerDown({400, 400});  // outside its rectangle
    engine::EventSystem::current()->InjectPointerUp({400, 400});
    // The count stays at 1: the second press and release hit nothing that passes a click to Taps.
    EXPECT_EQ(taps->count, 1);
}

}  // namespace
}  // namespace noxtest
