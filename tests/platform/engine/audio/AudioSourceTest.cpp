// Audio sources on the simulated clock: a voice lasts its clip's length (scaled by pitch), a
// loop lasts until stopped, one-shots overlap, and what silences a source: Stop, deactivation,
// a destroyed clip. Nothing plays without a clip, for an empty clip or on an inactive source.
#include <memory>

#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleBuilder.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSource.h"
#include <nlohmann/json.hpp>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/BuiltinComponents.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace noxtest {
namespace {

using engine::AudioClip;
using engine::AudioSource;

class AudioSourceTest : public EngineTest {
protected:
    static std::shared_ptr<AudioClip> Clip(float seconds) { return std::make_shared<AudioClip>("clip", seconds, 1, 44100); }
    AudioSource* Source() { return engine::GameObject::Create("speaker")->AddComponent<AudioSource>(); }
    // A clip taken from a bundle in memory, so that unloading the bundle destroys it.
    static std::pair<std::shared_ptr<engine::AssetBundle>, std::shared_ptr<AudioClip>> BundledClip() {
        // Any step that fails returns a pair of null pointers, which the caller catches by
        // asserting on the clip. The bundle is returned too, because the test has to unload it.
        engine::AssetBundleBuilder builder("sfx");
        std::string error;
        const std::string body = R"({"length": 5})";
        if (!builder.Add("sfx/hum.audio", engine::AssetType::AudioClip, {body.begin(), body.end()}, error)) return {};
        auto bytes = builder.Build(error);
        if (!bytes) return {};
        auto bundle = engine::AssetBundle::LoadFromMemory(std::move(*bytes));
        if (!bundle) return {};
        // The asset was added as "sfx/hum.audio" but is found by its bare file name, without
        // folder or extension.
        return {bundle, bundle->LoadAsset<AudioClip>("hum")};
    }
};

TEST_F(AudioSourceTest, AVoiceLastsItsClipsLengthScaledByPitch) {
    struct Case {
        // The sign of the pitch does not affect the duration: 0.5 s at pitch -1 lasts 15 frames,
        // as does 1 s at pitch 2. Each count is one frame short of the end, so the voice must
        // still be heard there.
        float length, pitch;
        int framesHeard;  // at 1/30 s per frame
    };
    for (const Case& c : {Case{1.0f, 1.0f, 29}, Case{1.0f, 2.0f, 14}, Case{0.5f, -1.0f, 14}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* source = Source();
        source->SetClip(Clip(c.length));
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        Frames(c.framesHeard);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_GT(source->time(), 0.0f);
        // Two frames go one past the exact end, for example from 29 to 31 where the clip ends at
        // 30, so rounding in the summed frame times cannot decide the result.
        Frames(2);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), 0.0f);
        EXPECT_EQ(source->playCount(), 1);
    }
}

TEST_F(AudioSourceTest, ALoopWrapsUntilStoppedAndOneShotsOverlapIt) {
    AudioSource* source = Source();
    source->SetClip(Clip(0.5f));
    source->SetLoop(true);
    source->Play();
    // At 30 frames a second this one-shot lasts 6 frames and the next one 30, so after 9 frames
    // one is left and after 39 none.
    source->PlayOneShot(Clip(0.2f), 0.5f);
    source->PlayOneShot(Clip(1.0f));
    EXPECT_EQ(source->oneShotCount(), 2u);
    Frames(9);  // 0.3 s
    EXPECT_EQ(source->oneShotCount(), 1u);
    Frames(30);  // 1.3 s: the one-shots are over, the loop goes on
    EXPECT_EQ(source->oneShotCount(), 0u);
    EXPECT_TRUE(source->isPlaying());
    // The position wraps at the clip's length: 1.3 s into a 0.5 s loop is about 0.3 s.
    EXPECT_LT(source->time(), 0.5f);
    // One Play and two PlayOneShot calls make 3; the loop starting over does not count as another
    // play.
    EXPECT_EQ(source->playCount(), 3);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DeactivationADestroyedClipOrANewClipSilenceTheSource) {
    AudioSource* source = Source();
    auto [bundle, clip] = BundledClip();
    ASSERT_TRUE(clip);
    source->SetClip(clip);
    // Looping rules out that the clip simply ran out when the source is found silent below.
    source->SetLoop(true);
    source->PlayOneShot(clip);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);  // playOnAwake: the clip plays again, the one-shot does not
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0u);
    EXPECT_TRUE(AudioSource::IsClipPlaying(clip.get()));
    bundle->Unload(true);  // the clip is destroyed under the source
    // The source is checked after a frame has passed, which gives it an update in which to drop
    // the destroyed clip.
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    // The test still holds a shared pointer, so the clip's memory outlives the unload and its
    // address can be used for the lookup, though the asset itself counts as destroyed.
    EXPECT_FALSE(AudioSource::IsClipPlaying(clip.get()));

    auto other = Clip(5);
    source->SetClip(other);
    source->Play();
    // The new clip has the same length but is a different object, and that alone must end the
    // voice that is playing.
    source->SetClip(Clip(5));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipForAnEmptyClipOrOnAnInactiveSource) {
    AudioSource* source = Source();
    source->Play();
    source->PlayOneShot(nullptr);
    // A clip of length 0 is refused just like a missing one, by Play as well as by PlayOneShot.
    source->SetClip(Clip(0));
    source->Play();
    source->PlayOneShot(Clip(0));
    EXPECT_FALSE(source->isPlaying());
    source->SetClip(Clip(1));
    // Disabling the component is enough to block playback, even though its game object stays
    // active and the clip is now a valid one.
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(Clip(1));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playCount(), 0);
    // Six calls were refused in total, so at least four of them must be refused without a warning.
    EXPECT_EQ(CountLog(engine::LogType::Warning), 2);
    // Out-of-range settings are clamped and not rejected: volume 3 becomes 1 and pitch -9 becomes
    // -3.
    source->SetVolume(3);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetPitch(-9);
    EXPECT_EQ(source->pitch(), -3.0f);
}

TEST_F(AudioSourceTest, DescriptionsNameTheSourceAndTheListener) {
    // The description names its components by type, so the built-in ones have to be registered
    // before Build can create them.
    engine::RegisterBuiltinComponents();
    auto description = engine::json::Parse(R"({"name":"speaker","components":[
        {"type":"AudioSource","volume":0.5,"pitch":2,"loop":true,"playOnAwake":false},{"type":"AudioListener"}]})");
    ASSERT_TRUE(description);
    engine::GameObject* go = engine::PrefabBuilder::Build(*description);
    ASSERT_TRUE(go);
    auto* source = go->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
    EXPECT_FLOAT_EQ(source->pitch(), 2.0f);
    EXPECT_TRUE(source->loop());
    // The description overrides a default of true, which the deactivation test above relies on
    // when its source resumes by itself.
    EXPECT_FALSE(source->playOnAwake());
    EXPECT_TRUE(go->GetComponent<engine::AudioListener>());
}

}  // namespace
}  // namespace noxtest
