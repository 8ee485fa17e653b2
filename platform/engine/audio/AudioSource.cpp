// Voices advance in Update by the frame's unscaled delta times the absolute pitch, so a clip of
// 1 s at pitch 1 ends in the first frame whose accumulated time reaches 1 s. A looping main voice
// wraps its position by the clip's length; a one-shot leaves the list when it reaches its end.
// Every live source is listed in one registry so that IsClipPlaying can answer for a clip (the
// audio cache asks it before unloading a clip).
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
std::unordered_set<const AudioSource*>& LiveSources() {
    static std::unordered_set<const AudioSource*> sources;  // main thread
    return sources;
}
bool Audible(const std::shared_ptr<AudioClip>& clip) { return clip && !clip->IsDestroyed() && clip->length() > 0; }
}  // namespace

AudioSource::AudioSource() { LiveSources().insert(this); }
AudioSource::~AudioSource() { LiveSources().erase(this); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    mainPlaying_ = false;
    mainTime_ = 0;
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { pitch_ = std::clamp(std::isfinite(pitch) ? pitch : 1.0f, -3.0f, 3.0f); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource.Play on an inactive or disabled source \"" + name() + "\": nothing plays");
        return;
    }
    mainTime_ = 0;
    mainPlaying_ = Audible(clip_);
    if (mainPlaying_) ++playCount_;
}

void AudioSource::Stop() {
    mainPlaying_ = false;
    mainTime_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource.PlayOneShot on an inactive or disabled source \"" + name() + "\": nothing plays");
        return;
    }
    if (!Audible(clip)) return;
    const float scale = std::isfinite(volumeScale) ? volumeScale : 0.0f;
    oneShots_.push_back({std::move(clip), 0, std::clamp(volume_ * scale, 0.0f, 1.0f)});
    ++playCount_;
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::Update() {
    const double step = static_cast<double>(Time::unscaledDeltaTime()) * std::fabs(pitch_);
    if (mainPlaying_) {
        if (!Audible(clip_)) {
            mainPlaying_ = false;
            mainTime_ = 0;
        } else {
            mainTime_ += step;
            const double length = clip_->length();
            if (mainTime_ >= length) {
                if (loop_) mainTime_ = std::fmod(mainTime_, length);
                else {
                    mainPlaying_ = false;
                    mainTime_ = 0;
                }
            }
        }
    }
    for (OneShot& shot : oneShots_) shot.time += step;
    std::erase_if(oneShots_, [](const OneShot& s) { return !Audible(s.clip) || s.time >= s.clip->length(); });
}

void AudioSource::OnDeserialize(const json::Value& fields) {
    SetVolume(json::ReadFloat(fields, "volume", volume_));
    SetPitch(json::ReadFloat(fields, "pitch", pitch_));
    loop_ = json::ReadBool(fields, "loop", loop_);
    playOnAwake_ = json::ReadBool(fields, "playOnAwake", playOnAwake_);
}

bool AudioSource::sounds(const AudioClip* clip) const {
    if (mainPlaying_ && clip_.get() == clip) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [clip](const OneShot& s) { return s.clip.get() == clip; });
}

bool AudioSource::IsClipPlaying(const AudioClip* clip) {
    if (!clip) return false;
    for (const AudioSource* source : LiveSources())
        if (!source->IsDestroyed() && source->sounds(clip)) return true;
    return false;
}

}  // namespace engine
