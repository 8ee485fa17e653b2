// The per-role sound driver on the audio cache: the source made on the first play, every clip
// tracked until its length at its pitch has passed and then released, Stop releasing all, and
// clips that arrive when nothing can sound them released at once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/animation/AudioWidget.h"
#include "resources/audio/AudioFixture.h"

namespace {

class AudioWidgetTest : public noxtest::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        Start({Clip("step", 0.5), Clip("shout", 0.3)});
        role = engine::GameObject::Create("role");
        widget = role->AddComponent<AudioWidget>();
    }
    int32_t Refs(const std::string& name) const { return AudioMgr::Instance()->RefCount(name); }
    bool RunUntilTracked(size_t count, int maxFrames = 30) {
        for (int i = 0; i < maxFrames && widget->TrackedCount() < count; ++i) Frames(1);
        return widget->TrackedCount() >= count;
    }

    engine::GameObject* role = nullptr;
    AudioWidget* widget = nullptr;
};

TEST_F(AudioWidgetTest, AClipAtHalfPitchIsReleasedAfterTwiceItsLength) {
    EXPECT_EQ(widget->source(), nullptr);  // made on the first play
    widget->playAudio("step", 0.8f, 0.5f);
    ASSERT_TRUE(RunUntilTracked(1));
    const double start = engine::Time::time();
    engine::AudioSource* source = widget->source();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject()->name(), AudioWidget::NAME);
    EXPECT_EQ(source->transform()->parent(), role->transform());
    EXPECT_FLOAT_EQ(source->pitch(), 0.5f);
    EXPECT_TRUE(widget->HasAudioPlay());
    EXPECT_EQ(Refs("step"), 1);

    RunUntilTime(start + 0.9);  // past the plain length, not past length / pitch
    EXPECT_EQ(widget->TrackedCount(), 1u);
    EXPECT_EQ(Refs("step"), 1);
    RunUntilTime(start + 1.1);
    EXPECT_EQ(widget->TrackedCount(), 0u);
    EXPECT_EQ(Refs("step"), 0);
    EXPECT_FALSE(widget->HasAudioPlay());
}

TEST_F(AudioWidgetTest, TwoSoundsAreTrackedAndStopReleasesBoth) {
    widget->playAudio("step", 1, 1);
    widget->playAudio("shout", 1, 1);
    ASSERT_TRUE(RunUntilTracked(2));
    EXPECT_TRUE(widget->HasAudioPlay());
    widget->Stop();
    EXPECT_EQ(widget->TrackedCount(), 0u);
    EXPECT_FALSE(widget->source()->isPlaying());
    EXPECT_EQ(Refs("step"), 0);
    EXPECT_EQ(Refs("shout"), 0);
    Frames(30);  // the removed timers do not fire into a second release
    EXPECT_EQ(Refs("step"), 0);
    EXPECT_EQ(CountLog(engine::LogType::Error), 0);
}

TEST_F(AudioWidgetTest, AClipThatArrivesAfterDisposeIsReleasedAtOnce) {
    widget->playAudio("step", 1, 1);
    widget->Dispose();
    Frames(30);
    EXPECT_EQ(widget->source(), nullptr);
    EXPECT_EQ(widget->TrackedCount(), 0u);
    EXPECT_EQ(Refs("step"), 0);
    widget->playAudio("step", 1, 1);  // disposed: no further sound
    Frames(30);
    EXPECT_EQ(Refs("step"), 0);

    // A widget destroyed while it tracks a clip gives it back.
    auto* other = engine::GameObject::Create("other")->AddComponent<AudioWidget>();
    other->playAudio("shout", 1, 1);
    for (int i = 0; i < 30 && other->TrackedCount() == 0; ++i) Frames(1);
    ASSERT_EQ(other->TrackedCount(), 1u);
    engine::Object::Destroy(other);
    Frames(1);
    EXPECT_EQ(Refs("shout"), 0);
}

}  // namespace
