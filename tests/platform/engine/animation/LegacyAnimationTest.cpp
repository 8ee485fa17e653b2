// The legacy animation component: clips by name from code and from a description, Play from
// the start, unknown names refused, a one-shot clip stopping at its end and a looping one
// wrapping.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using LegacyAnimationTest = noxtest::EngineTest;

TEST_F(LegacyAnimationTest, ClipsPlayByNameStopAtTheirEndOrLoop) {
    engine::GameObject* object = engine::GameObject::Create("model");
    auto* animation = object->AddComponent<engine::Animation>();
    animation->AddClip("wave", 0.5f);
    animation->AddClip("bad", -3.0f);
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_FALSE(animation->IsPlaying());
    ASSERT_TRUE(animation->Play("wave"));
    EXPECT_TRUE(animation->IsPlaying("wave"));
    EXPECT_FALSE(animation->Play("missing"));  // refused: the wave goes on
    EXPECT_EQ(animation->clip(), "wave");
    Frames(10);
    EXPECT_TRUE(animation->IsPlaying("wave"));
    Frames(6);
    EXPECT_FALSE(animation->IsPlaying());
    ASSERT_TRUE(animation->Play("bad"));  // a clip of no length ends at the next frame
    Frames(1);
    EXPECT_FALSE(animation->IsPlaying());

    animation->SetLoop(true);
    animation->Play("wave");
    Frames(20);
    EXPECT_TRUE(animation->IsPlaying("wave"));
    EXPECT_LT(animation->time(), 0.5f);
    EXPECT_EQ(animation->playCount(), 3);
}

TEST_F(LegacyAnimationTest, TheDescriptionNamesTheClipsAndTheLoop) {
    nlohmann::ordered_json fields = {{"clips", {{"idle", 1.0}, {"walk", 0.8}, {"junk", "x"}}}, {"loop", true}};
    engine::GameObject* object = engine::GameObject::Create("model");
    // Made by its registered name, as a prefab description does.
    engine::RegisterBuiltinComponents();
    auto* animation = dynamic_cast<engine::Animation*>(
        object->Attach(engine::ComponentRegistry::Create("Animation"), &fields));
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_TRUE(animation->HasClip("walk"));
    EXPECT_TRUE(animation->loop());
}
