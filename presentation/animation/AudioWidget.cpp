// Every played clip is held in pools_ under the id of the count-down that releases it; the
// count-down lasts the clip's length divided by the pitch the source plays it at (a clip at
// pitch 0.5 sounds twice as long, and releasing it at its plain length would hand it back to
// the cache while it still sounds). Stop and Dispose silence the source first, then remove the
// timers and release the clips, so no clip goes back while this widget's source sounds it.
#include "presentation/animation/AudioWidget.h"

#include <cmath>
#include <utility>

#include "core/timers/TimerMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/audio/AudioMgr.h"

void AudioWidget::Awake() {
    isDispose_ = false;
    target_ = engine::Ref<engine::Transform>(transform());
}

void AudioWidget::playAudio(const std::string& audioName, float volume, float pitch) {
    if (isDispose_ || audioName.empty()) return;
    const AudioMgr::LoadHandler arrived(this, [this, volume, pitch](const std::shared_ptr<engine::AudioClip>& clip) {
        if (clip) play(clip, volume, pitch);
    });
    AudioMgr::Load(audioName, arrived);
}

void AudioWidget::play(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch) {
    if (!isDispose_ && !audioSource_.get()) {
        if (engine::Transform* target = target_.get()) {
            engine::GameObject* holder = engine::GameObject::Create(NAME);
            if (holder) {
                holder->transform()->SetParent(target, false);
                audioSource_ = engine::Ref<engine::AudioSource>(holder->AddComponent<engine::AudioSource>());
                if (engine::AudioSource* s = audioSource_.get()) s->SetPlayOnAwake(false);
            }
        }
    }
    engine::AudioSource* source = isDispose_ ? nullptr : audioSource_.get();
    if (!source) {
        AudioMgr::ReleaseAudio(clip);  // nobody will sound it: back at once
        return;
    }
    source->PlayOneShot(clip, volume);
    source->SetPitch(pitch);
    const float played = std::fabs(source->pitch());
    const double seconds = static_cast<double>(clip->length()) / (played >= kMinPitch ? played : 1.0f);
    const int32_t timer = VelaTimer::TimerMgr::SetCountDown(
        seconds, VelaTimer::CompleteHandler(this, [this](int32_t id) { onTimerEnd(id); }));
    if (timer < 0) {
        // No timer service: nothing would release it later.
        engine::Debug::LogWarning("AudioWidget: no timer for the release of \"" + clip->name() + "\"; released now");
        AudioMgr::ReleaseAudio(clip);
        return;
    }
    pools_[timer] = clip;
}

void AudioWidget::onTimerEnd(int32_t timerId) {
    auto at = pools_.find(timerId);
    if (at == pools_.end()) return;
    std::shared_ptr<engine::AudioClip> clip = std::move(at->second);
    pools_.erase(at);
    AudioMgr::ReleaseAudio(clip);
}

bool AudioWidget::HasAudioPlay() const {
    const engine::AudioSource* source = audioSource_.get();
    return source && !pools_.empty() && source->isPlaying();
}

void AudioWidget::Stop() {
    engine::AudioSource* source = audioSource_.get();
    if (!source) return;
    source->Stop();
    std::map<int32_t, std::shared_ptr<engine::AudioClip>> tracked;
    tracked.swap(pools_);
    for (auto& [timer, clip] : tracked) {
        VelaTimer::TimerMgr::Remove(timer);
        AudioMgr::ReleaseAudio(clip);
    }
}

void AudioWidget::Dispose() {
    isDispose_ = true;
    Stop();
    // Without a source Stop did nothing: clips can only be tracked with one, so none is left.
    audioSource_.Reset();
    target_.Reset();
}

void AudioWidget::OnDestroy() {
    // Destroyed without Dispose: silence the source, then give back what is tracked (the
    // timers would not call us any more).
    if (engine::AudioSource* source = audioSource_.get()) source->Stop();
    for (auto& [timer, clip] : pools_) {
        VelaTimer::TimerMgr::Remove(timer);
        AudioMgr::ReleaseAudio(clip);
    }
    pools_.clear();
}
