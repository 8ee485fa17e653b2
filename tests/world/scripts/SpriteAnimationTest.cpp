/*
 * Checks the two components that animate by swapping whole sprites. SpriteAnimation is stepped on
 * a 0.02 s clock and judged by its current frame, on an Image or a SpriteRenderer; ImageAnimation
 * takes its sprites from an asset and is judged by when the Image's sprite changes. Both read
 * their lists and FPS while running, so the tests alter these between frames. The exact frame
 * counts matter, because the expected values follow from the clock step and the FPS.
 */
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Image.h"
#include "SceneScriptFixture.h"
#include "world/scripts/ImageAnimation.h"
#include "world/scripts/SpriteAnimation.h"

namespace noxtest {
namespace {

// Each frame is one 50 Hz physics step.
class SpriteAnimationTest : public SceneScriptTest {
protected:
    void Customize(engine::EngineOptions& options) override { options.clock.frameStep = 0.02; }

    // The component is added to an active object and gets its list afterwards, so the list has to
    // be filled before the first frame runs.
    SpriteAnimation* Make(int frames, engine::Image** imageOut = nullptr) {
        engine::GameObject* object = engine::GameObject::Create("Anim");
        auto* image = object->AddComponent<engine::Image>();
        if (imageOut) *imageOut = image;
        auto* anim = object->AddComponent<SpriteAnimation>();
        anim->SpriteFrames = MakeFrames(frames);
        return anim;
    }
};

TEST_F(SpriteAnimationTest, ThirtyFramesASecondOnTheFiftyHertzStepChangesEverySecondStep) {
    engine::Image* image = nullptr;
    SpriteAnimation* anim = Make(4, &image);
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        shown.push_back(anim->mCurFrame);
    }
    // A picture lasts 1/30 = 0.033 s, so one step of 0.02 s is too short and the second, at 0.04
    // s, changes it. The excess is dropped, not carried over: with carrying, the seventh step
    // (0.14 s) would be past 4/30 = 0.133 s and already show 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 0}));
    EXPECT_EQ(image->sprite(), anim->SpriteFrames[0].sprite);
}

TEST_F(SpriteAnimationTest, WrapsBothWays) {
    SpriteAnimation* anim = Make(3);
    Frames(1);  // Start: playing forward
    // Going back from frame 0 leads to the last frame, 2. Each pair of steps that follows holds
    // exactly one change.
    anim->Foward = false;
    std::vector<int> shown;
    for (int i = 0; i < 6; ++i) {
        Frames(2);
        shown.push_back(anim->mCurFrame);
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 1, 0, 2, 1, 0}));
}

TEST_F(SpriteAnimationTest, DisablingRestoresTheColourAndShowsFrameZero) {
    engine::Image* image = nullptr;
    SpriteAnimation* anim = Make(3, &image);
    // Changes fall on steps 2 and 4, so frame 2 is showing.
    Frames(4);
    ASSERT_EQ(image->sprite(), anim->SpriteFrames[2].sprite);
    // Red is set while the animation is under way, so it is not the colour that disabling brings
    // back.
    image->SetColor(engine::Color::red());
    anim->SetEnabled(false);
    EXPECT_EQ(image->color(), engine::Color::white());
    EXPECT_EQ(image->sprite(), anim->SpriteFrames[0].sprite);
}

TEST_F(SpriteAnimationTest, FpsOfZeroHoldsTheFrame) {
    engine::Image* image = nullptr;
    SpriteAnimation* anim = Make(3, &image);
    // Two steps lead to frame 1, so holding the frame can be told apart from a reset to 0. At the
    // former rate, the 20 steps below would have made ten changes.
    Frames(2);
    anim->FPS = 0;
    Frames(20);
    EXPECT_EQ(anim->mCurFrame, 1);
    anim->FPS = -5;
    Frames(20);
    EXPECT_EQ(anim->mCurFrame, 1);
    EXPECT_EQ(image->sprite(), anim->SpriteFrames[1].sprite);
}

TEST_F(SpriteAnimationTest, SetSpriteOutsideTheListChangesNothing) {
    engine::Image* image = nullptr;
    SpriteAnimation* anim = Make(3, &image);
    anim->SetSprite(2);
    // 3 is the first index past the end; -1 checks the lower side.
    for (int bad : {3, 7, -1}) {
        anim->SetSprite(bad);
        EXPECT_EQ(image->sprite(), anim->SpriteFrames[2].sprite) << bad;
    }
    anim->SpriteFrames.clear();
    // An empty list gives -1 and not 0, so the result cannot be used as a plain size.
    EXPECT_EQ(anim->FrameCount(), -1);
    const auto shown = image->sprite();
    anim->SetSprite(0);
    EXPECT_EQ(image->sprite(), shown);
}

TEST_F(SpriteAnimationTest, StopRewindAndTheSpriteRendererWithoutAnImage) {
    engine::GameObject* object = engine::GameObject::Create("Sprite");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto* anim = object->AddComponent<SpriteAnimation>();
    anim->SpriteFrames = MakeFrames(3);
    Frames(4);
    EXPECT_EQ(renderer->sprite(), anim->SpriteFrames[2].sprite);
    // Stop shows frame 0 at once and halts the stepping, so the four frames after it change
    // nothing.
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_EQ(renderer->sprite(), anim->SpriteFrames[0].sprite);
    Frames(4);
    EXPECT_EQ(anim->mCurFrame, 0);
    // Set backward first, so that Rewind has to restore the forward direction as well as start the
    // playing.
    anim->Foward = false;
    anim->Rewind();
    EXPECT_TRUE(anim->IsPlaying);
    EXPECT_TRUE(anim->Foward);
    Frames(2);
    EXPECT_EQ(anim->mCurFrame, 1);
}

// Keeps the base clock of 1/30 s a frame, unlike the tests above.
class ImageAnimationTest : public SceneScriptTest {};

TEST_F(ImageAnimationTest, ShowsOneEntryEachIntervalAndHoldsWhilePausedOrAtZeroFps) {
    engine::GameObject* object = engine::GameObject::Create("Img");
    auto* image = object->AddComponent<engine::Image>();
    auto* anim = object->AddComponent<ImageAnimation>();
    anim->Assets = std::make_shared<UGUISpriteAsset>();
    anim->Assets->listSpriteAssetInfor = MakeFrames(3);
    anim->FPS = 10;
    anim->Play();
    const auto& list = anim->Assets->listSpriteAssetInfor;
    // The frame numbers at which the image changed, and what it showed.
    std::vector<int> at;
    std::vector<std::shared_ptr<engine::Sprite>> shown;
    // Only a change of the sprite pointer is recorded. That is enough because neighbouring entries
    // have different sprites, also where the list wraps.
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            auto before = image->sprite();
            Frames(1);
            if (image->sprite() != before) {
                at.push_back(static_cast<int>(engine::Time::frameCount()));
                shown.push_back(image->sprite());
            }
        }
    };
    run(31);  // about a second
    // At 10 a second an entry lasts 0.1 s, which is 3 frames, or 4 when the wait ends just after a
    // frame. So 31 frames hold between 31 / 4 = 7 and 31 / 3 = 10 changes, rounded down.
    ASSERT_GE(shown.size(), 7u);
    ASSERT_LE(shown.size(), 10u);
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], list[i % 3].sprite) << i;
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], 3);
        EXPECT_LE(at[i] - at[i - 1], 4);
    }
    const size_t before = shown.size();
    anim->Pause();
    run(30);
    EXPECT_EQ(shown.size(), before);
    anim->Resume();
    run(5);
    EXPECT_GT(shown.size(), before);
    anim->FPS = 0;
    run(5);  // the wait under way ends once more
    const size_t held = shown.size();
    run(30);
    EXPECT_EQ(shown.size(), held);
    anim->SetEnabled(false);
    EXPECT_TRUE(anim->isPause);
    EXPECT_FALSE(anim->isRunning());
}

TEST_F(ImageAnimationTest, AnEmptyAssetOrAnIndexOutsideTheListIsHarmless) {
    engine::GameObject* object = engine::GameObject::Create("Img");
    auto* image = object->AddComponent<engine::Image>();
    auto* anim = object->AddComponent<ImageAnimation>();
    anim->FPS = 30;
    // With no asset set, the running animation passes these frames without touching the image.
    Frames(5);
    EXPECT_EQ(image->sprite(), nullptr);
    anim->Assets = std::make_shared<UGUISpriteAsset>();
    anim->Assets->listSpriteAssetInfor = MakeFrames(2);
    // 9 is outside the two entries; after two frames the image shows entry 0.
    anim->index = 9;
    Frames(2);
    EXPECT_EQ(image->sprite(), anim->Assets->listSpriteAssetInfor[0].sprite);
}

}  // namespace
}  // namespace noxtest
