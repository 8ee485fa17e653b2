/*
 * Checks the components that animate a sprite sheet by writing numbers such as "_Cells", "_Speed"
 * and "_Step" into a material, rather than by swapping sprites. SpriteAnimation2 takes its
 * material from the cache in ImageShaderHelper, while the others hold one of their own. The tests
 * build each component on an inactive object, set its fields, activate it and then count frames,
 * so the expected steps are frames times Speed.
 */
#include <gtest/gtest.h>

#include "SceneScriptFixture.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "world/scripts/SpriteAnimation2.h"
#include "world/scripts/SpriteAnimation3.h"
#include "world/scripts/SpriteAnimation4.h"
#include "world/scripts/SpriteStep.h"

namespace noxtest {
namespace {

class SheetAnimationTest : public SceneScriptTest {
protected:
    // The object comes back inactive with 8 cells. The test sets the remaining fields, adds a
    // SpriteRenderer if it asked for no Image, and only then calls SetActive(true), which lets the
    // component make its material from them.
    template <class T>
    T* Make(const std::string& name, bool withImage = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        if (withImage) object->AddComponent<engine::Image>();
        // Fields are set before Awake, as a description would set them.
        object->SetActive(false);
        auto* c = object->AddComponent<T>();
        c->ImageShader = shader;
        c->Cells = 8;
        return c;
    }
    std::shared_ptr<engine::Shader> shader = SheetShader();
};

TEST_F(SheetAnimationTest, TheHelperKeepsOneMaterialPerCombination) {
    auto a = ImageShaderHelper::GetImageAnimationMaterial(4, 1, shader);
    auto b = ImageShaderHelper::GetImageAnimationMaterial(3, 2, shader);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(ImageShaderHelper::GetImageAnimationMaterial(4, 1, shader), a);
    // The shader is part of the key: the same cells and speed with another shader give another
    // material.
    EXPECT_EQ(ImageShaderHelper::GetImageAnimationMaterial(4, 1, SheetShader("FX/Other")) == a, false);
    EXPECT_EQ(a->GetFloat("_Cells"), 4);
    EXPECT_EQ(a->GetFloat("_Speed"), 1);
    EXPECT_EQ(b->GetFloat("_Cells"), 3);
    EXPECT_EQ(b->GetFloat("_Speed"), 2);
    // The three are (4, 1), (3, 2) and (4, 1) with the other shader; the repeated request added
    // none.
    EXPECT_EQ(ImageShaderHelper::cachedCount(), 3u);
    EXPECT_EQ(ImageShaderHelper::GetImageAnimationMaterial(4, 1, nullptr), nullptr);
}

TEST_F(SheetAnimationTest, SpriteAnimation2SharesTheCachedMaterialAndSetsTheSpeed) {
    auto* one = Make<SpriteAnimation2>("One");
    one->Speed = 2;
    auto* two = Make<SpriteAnimation2>("Two", false);
    two->gameObject()->AddComponent<engine::SpriteRenderer>();
    two->Speed = 2;
    one->gameObject()->SetActive(true);
    two->gameObject()->SetActive(true);
    ASSERT_TRUE(one->material());
    // Equal cells (8), speed (2) and shader lead both components to one cache entry, though one
    // shows it on an Image and the other on a SpriteRenderer.
    EXPECT_EQ(one->material(), two->material());
    EXPECT_EQ(one->GetComponent<engine::Image>()->material(), one->material());
    EXPECT_EQ(two->GetComponent<engine::SpriteRenderer>()->sharedMaterial(), one->material());
    // The speed is written into the shared material itself, so the other component's animation
    // changes with it.
    two->SetSpeed(5);
    EXPECT_EQ(two->Speed, 5);
    EXPECT_EQ(one->material()->GetFloat("_Speed"), 5);  // one material for both
}

TEST_F(SheetAnimationTest, SpriteAnimation3StepsWhileRunningAndKeepsItsStepWhenDisabled) {
    auto* anim = Make<SpriteAnimation3>("Three");
    // The step grows by Speed once a frame: 4 * 0.25 = 1.
    anim->Speed = 0.25f;
    anim->gameObject()->SetActive(true);
    Frames(4);
    EXPECT_FLOAT_EQ(anim->step(), 1.0f);
    EXPECT_FLOAT_EQ(anim->material()->GetFloat("_Step"), 1.0f);
    EXPECT_EQ(anim->material()->GetFloat("_Cells"), 8);
    anim->SetEnabled(false);
    Frames(3);
    EXPECT_FALSE(anim->running());
    EXPECT_FLOAT_EQ(anim->step(), 1.0f);
    // The three disabled frames added nothing and the step was not reset, so one more frame gives
    // 1 + 0.25 = 1.25.
    anim->SetEnabled(true);
    Frames(1);
    EXPECT_FLOAT_EQ(anim->step(), 1.25f);
}

TEST_F(SheetAnimationTest, SpriteAnimation4PlayedOnceSwitchesItsImageOffOnTheSixteenthFrame) {
    auto* anim = Make<SpriteAnimation4>("Four");
    // At half a cell a frame, the 8 cells are used up after 16 frames. The component's own step
    // keeps its fraction, while the material gets whole numbers.
    anim->Speed = 0.5f;
    anim->isCycle = false;
    anim->gameObject()->SetActive(true);
    auto* image = anim->GetComponent<engine::Image>();
    Frames(15);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(anim->material()->GetFloat("_Step"), 7);  // 7.5 rounded down
    Frames(1);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(anim->material()->GetFloat("_Step"), 8);
    // Running on would have brought the step to 8 + 5 * 0.5 = 10.5; it stays at the cell count
    // instead.
    Frames(5);
    EXPECT_EQ(anim->material()->GetFloat("_Step"), 8);
    EXPECT_EQ(anim->step(), 8);
    // Unlike SpriteAnimation3, disabling this one puts its step back to 0.
    anim->SetEnabled(false);
    EXPECT_EQ(anim->step(), 0);
}

TEST_F(SheetAnimationTest, SpriteAnimation4CyclingRunsPastItsCells) {
    auto* anim = Make<SpriteAnimation4>("Cycle", false);
    anim->gameObject()->AddComponent<engine::SpriteRenderer>();
    anim->Speed = 1;
    anim->isCycle = true;
    anim->gameObject()->SetActive(true);
    // Twelve frames at speed 1 pass the 8 cells: when cycling, the step written is not wrapped and
    // the renderer stays on.
    Frames(12);
    EXPECT_TRUE(anim->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_EQ(anim->material()->GetFloat("_Step"), 12);
}

TEST_F(SheetAnimationTest, SpriteStepWritesItsStepOnlyWithAUiImage) {
    // A SpriteRenderer alone is not enough for SpriteStep: no material is made and the renderer is
    // left as it was, yet SetStep still records the value.
    auto* without = Make<SpriteStep>("NoImage", false);
    without->gameObject()->AddComponent<engine::SpriteRenderer>();
    without->Step = 3;
    without->gameObject()->SetActive(true);
    EXPECT_EQ(without->material(), nullptr);
    EXPECT_EQ(without->GetComponent<engine::SpriteRenderer>()->sharedMaterial(), nullptr);
    without->SetStep(4);  // nothing to write to
    EXPECT_EQ(without->Step, 4);

    auto* step = Make<SpriteStep>("Image");
    step->Step = 3;
    step->gameObject()->SetActive(true);
    ASSERT_TRUE(step->material());
    EXPECT_EQ(step->material()->GetFloat("_Step"), 3);
    EXPECT_EQ(step->material()->GetFloat("_Cells"), 8);
    step->SetStep(5);
    EXPECT_EQ(step->GetComponent<engine::Image>()->material()->GetFloat("_Step"), 5);
}

TEST_F(SheetAnimationTest, DestroyingAComponentDestroysOnlyItsOwnMaterial) {
    auto* three = Make<SpriteAnimation3>("Three");
    auto* four = Make<SpriteAnimation4>("Four");
    auto* step = Make<SpriteStep>("Step");
    auto* shared = Make<SpriteAnimation2>("Shared");
    // This one is left alive as a control: it has the same type as the first, so it shows that the
    // two do not share a material.
    auto* other = Make<SpriteAnimation3>("Other");
    for (engine::Component* c : std::vector<engine::Component*>{three, four, step, shared, other})
        c->gameObject()->SetActive(true);
    // The materials are fetched while the components still exist, so they can be examined after
    // the components are gone.
    auto m3 = three->material(), m4 = four->material(), ms = step->material(), m2 = shared->material(),
         mo = other->material();
    ASSERT_TRUE(m3 && m4 && ms && m2 && mo);
    for (engine::Component* c : std::vector<engine::Component*>{three, four, step, shared}) engine::Object::Destroy(c);
    Frames(1);
    EXPECT_TRUE(m3->IsDestroyed());
    EXPECT_TRUE(m4->IsDestroyed());
    EXPECT_TRUE(ms->IsDestroyed());
    EXPECT_FALSE(m2->IsDestroyed());  // the helper's shared material stays for the next copy
    EXPECT_FALSE(mo->IsDestroyed());
    // The key is the 8 cells from Make and speed 0, as this test never sets Speed. Getting the
    // same pointer shows that the cache still hands out a live material.
    EXPECT_EQ(ImageShaderHelper::GetImageAnimationMaterial(8, 0, shader), m2);
}

}  // namespace
}  // namespace noxtest
