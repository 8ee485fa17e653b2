#pragma once
// The one-shot sounds of a role: the sound source is made on the first play, on a child object
// "audioSrouce" under the widget's own object; every clip played is tracked until its length
// (at the pitch it plays) has passed, then released to the audio cache.
//
// A clip that arrives after Dispose, or when no source can be made, is released at once (the
// cache keeps a count per clip handed out, so an unreleased one would be held for good). Load
// answers and timers are bound to this component: after its destruction the cache takes back
// what it would have received. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/events/BaseWidget.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

class AudioWidget : public VelaEvent::BaseWidget {
public:
    static constexpr const char* NAME = "audioSrouce";
    // Below this pitch a clip is held where it is, so its release waits its plain length.
    static constexpr float kMinPitch = 0.01f;

    // Asks the audio cache for the clip and plays it once when it arrives: volume [0, 1],
    // pitch [-3, 3] (the source clamps both).
    void playAudio(const std::string& audioName, float volume, float pitch);
    // False without a source or with nothing tracked; else whether the source sounds.
    bool HasAudioPlay() const;
    // Stops the source, cancels every release timer and releases every tracked clip.
    void Stop();
    // Stop, then no further sound: the source and the target are dropped.
    void Dispose();

    engine::AudioSource* source() const { return audioSource_.get(); }
    size_t TrackedCount() const { return pools_.size(); }
    bool IsDisposed() const { return isDispose_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void play(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch);
    void onTimerEnd(int32_t timerId);

    engine::Ref<engine::AudioSource> audioSource_;
    engine::Ref<engine::Transform> target_;
    bool isDispose_ = false;
    std::map<int32_t, std::shared_ptr<engine::AudioClip>> pools_;  // release timer id -> clip
};
