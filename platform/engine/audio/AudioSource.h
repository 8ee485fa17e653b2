#pragma once
// A sound source on a scene object: a clip, volume, pitch and loop flag, a main voice started by
// Play and any number of overlapping one-shot voices started by PlayOneShot. Nothing is heard
// headless: each voice lasts the clip's length on the engine's clock (unscaled frame time, times
// the absolute pitch), a looping main voice until stopped. Disabling the source or deactivating
// its object stops every voice; enabling it again plays the clip when playOnAwake is set (as in
// the engine). A voice whose clip is destroyed falls silent. Main thread.
//
// Description: {"type": "AudioSource", "volume": 1, "pitch": 1, "loop": false, "playOnAwake": true}
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the main voice (one-shots go on).
    void SetClip(std::shared_ptr<AudioClip> clip);
    // [0, 1]; values outside are clamped.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    // [-3, 3]; values outside are clamped. Pitch 0 holds every voice where it is.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Starts the clip from its beginning on the main voice. Nothing without a clip, for a clip of
    // length 0, or while the source is not active and enabled (logged as a warning).
    void Play();
    // Silences the main voice and every one-shot.
    void Stop();
    // Plays the clip once beside whatever plays, at volume x volumeScale (clamped to [0, 1]).
    // Nothing for a null clip, a clip of length 0 or an inactive source (logged as a warning).
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // Whether the main voice or any one-shot is sounding.
    bool isPlaying() const { return mainPlaying_ || !oneShots_.empty(); }
    // Position of the main voice in its clip, seconds (0 when stopped).
    float time() const { return static_cast<float>(mainTime_); }
    // Voices started so far (Play and PlayOneShot), for checks of what would have been heard.
    int32_t playCount() const { return playCount_; }
    // The one-shots sounding now.
    size_t oneShotCount() const { return oneShots_.size(); }

    // Whether any live source is sounding the clip, on its main voice or a one-shot.
    static bool IsClipPlaying(const AudioClip* clip);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void OnDeserialize(const json::Value& fields) override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double time = 0;  // seconds into the clip
        float volume = 1;
    };
    bool sounds(const AudioClip* clip) const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mainPlaying_ = false;
    double mainTime_ = 0;
    std::vector<OneShot> oneShots_;
    int32_t playCount_ = 0;
};

}  // namespace engine
