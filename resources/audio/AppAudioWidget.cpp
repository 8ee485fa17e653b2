// Each play is tracked in up to three maps by uid: requested (uidAudioMap_, from Play until it
// stops, also while the clip loads), holding its clip (pools_) and, for a one-shot, timed
// (timePools_: the count-down that ends it and its completion action). A play is stopped by
// forgetting it in all three; whatever arrives later for a forgotten uid (a clip still loading)
// is released at once.
//
// Stopping silences the sources first, removes the play's timer and releases its clip last, so
// no clip goes back to the cache while a source of this player is known to sound it (the cache
// also leaves a clip that is still sounding). Completion actions run after the maps are updated,
// so an action may start or stop plays.
//
// Load answers and timers are bound to this component: once it is destroyed they are not called
// (the cache takes back a clip whose receiver is gone).
#include "resources/audio/AppAudioWidget.h"

#include <utility>

#include "core/base/Guard.h"
#include "core/timers/TimerMgr.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/audio/AppAudioListenerWidget.h"
#include "resources/audio/AudioMgr.h"

engine::Ref<AppAudioWidget> AppAudioWidget::instance_;

AppAudioWidget* AppAudioWidget::Instance() { return instance_.get(); }

void AppAudioWidget::initilize() {
    if (Instance()) return;
    engine::GameObject* go = engine::GameObject::Create(ConstAudioName);
    if (!go) return;  // no engine
    engine::DontDestroyOnLoad(go);
    instance_ = engine::Ref<AppAudioWidget>(go->AddComponent<AppAudioWidget>());
}

int32_t AppAudioWidget::Play(const std::string& audioName, float volume, bool isLoop, std::function<void()> onComplete,
                             float audioLen) {
    AppAudioWidget* widget = Instance();
    return widget ? widget->playAudio(audioName, volume, isLoop, std::move(onComplete), audioLen) : 0;
}

void AppAudioWidget::StopById(int32_t uid, bool isForceStop) {
    if (AppAudioWidget* widget = Instance()) widget->stopAudioById(uid, isForceStop);
}

void AppAudioWidget::StopAll() {
    if (AppAudioWidget* widget = Instance()) widget->stopAll();
}

void AppAudioWidget::SetBGMVolume(float volume) {
    AppAudioWidget* widget = Instance();
    if (widget && widget->audioLoopSource_) widget->audioLoopSource_->SetVolume(volume);
}

void AppAudioWidget::StopAudioWidget() {
    if (AppAudioWidget* widget = Instance()) widget->gameObject()->SetActive(false);
}

void AppAudioWidget::StartAudioWidget() {
    if (AppAudioWidget* widget = Instance()) widget->gameObject()->SetActive(true);
}

void AppAudioWidget::Release() {
    if (AppAudioWidget* widget = Instance()) widget->Dispose();
    instance_.Reset();
}

void AppAudioWidget::Awake() {
    target_ = transform();
    AppAudioListenerWidget::Attach(gameObject());
    engine::GameObject* child = engine::GameObject::Create(ConstAudioSourceName);
    if (!child) return;
    child->transform()->SetParent(target_, false);
    audioSource_ = engine::Ref<engine::AudioSource>(child->AddComponent<engine::AudioSource>());
    audioLoopSource_ = engine::Ref<engine::AudioSource>(child->AddComponent<engine::AudioSource>());
}

void AppAudioWidget::OnDestroy() {
    if (!disposed_) {
        disposed_ = true;
        stopAll();
    }
    if (!instance_.IsLive()) instance_.Reset();  // not a newer player made after Release
}

void AppAudioWidget::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    stopAll();
    if (engine::AudioSource* source = audioSource_.get()) engine::Object::Destroy(source->gameObject());
    audioSource_.Reset();
    audioLoopSource_.Reset();
    engine::Object::Destroy(gameObject());
}

void AppAudioWidget::complete(const std::function<void()>& action) {
    if (action) Guard::Run("AppAudioWidget onPlayComplete error=", action);
}

int32_t AppAudioWidget::playAudio(const std::string& audioName, float volume, bool isLoop,
                                  std::function<void()> onPlayComplete, float audioLen) {
    const int32_t uid = ++audioUID_;
    uidAudioMap_[uid] = audioName;
    // The play is recorded before the request: a cached clip is answered inside Load.
    AudioMgr::Load(audioName,
                   AudioMgr::LoadHandler(this, [this, uid, volume, isLoop, done = std::move(onPlayComplete),
                                                audioLen](const std::shared_ptr<engine::AudioClip>& clip) {
                       onClip(uid, volume, isLoop, done, audioLen, clip);
                   }));
    return uid;
}

void AppAudioWidget::onClip(int32_t uid, float volume, bool isLoop, const std::function<void()>& onPlayComplete,
                            float audioLen, const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) {
        uidAudioMap_.erase(uid);
        complete(onPlayComplete);
        return;
    }
    if (!uidAudioMap_.count(uid)) {  // stopped while its clip loaded
        AudioMgr::ReleaseAudio(clip);
        return;
    }
    const float length = clip->length();
    if (!(length > 0)) {  // nothing to hear: the play completes at once
        uidAudioMap_.erase(uid);
        AudioMgr::ReleaseAudio(clip);
        complete(onPlayComplete);
        return;
    }
    if (!isLoop) {
        if (engine::AudioSource* source = audioSource_.get()) {
            source->SetLoop(false);
            source->PlayOneShot(clip, volume);
        }
        pools_[uid] = clip;
        const VelaTimer::CompleteHandler ended(this, [this](int32_t timerId) { onCountDownEnd(timerId); });
        int32_t timer = -1;
        if (audioLen > 0) {
            // Once more every clip length while time of the play is left.
            const VelaTimer::EveryHandler again(this, [this, uid, volume](int32_t, int32_t leftMs) {
                auto held = pools_.find(uid);
                engine::AudioSource* source = audioSource_.get();
                if (leftMs > 0 && held != pools_.end() && source) source->PlayOneShot(held->second, volume);
            });
            timer = VelaTimer::TimerMgr::SetCountDownbyStep(audioLen, length, ended, again);
        } else {
            timer = VelaTimer::TimerMgr::SetCountDown(length, ended);
        }
        timePools_[uid] = AudioTimeData{uid, timer, onPlayComplete};
        // Without the timer service nothing would end the play: it ends now.
        if (timer == -1) stopAudioById(uid, false);
        return;
    }
    if (uid < loopAudioUid_) {  // an older loop arriving after a newer one started
        uidAudioMap_.erase(uid);
        AudioMgr::ReleaseAudio(clip);
        return;
    }
    if (loopAudioUid_ != 0) stopAudioById(loopAudioUid_, false);
    if (engine::AudioSource* loop = audioLoopSource_.get()) {
        loop->SetClip(clip);
        loop->SetLoop(true);
        loop->Play();
    }
    loopAudioUid_ = uid;
    pools_[uid] = clip;
}

void AppAudioWidget::onCountDownEnd(int32_t timerId) {
    for (const auto& [uid, data] : timePools_)
        if (data.timerid == timerId) {
            stopAudioById(uid, false);
            return;
        }
}

void AppAudioWidget::stopAudioById(int32_t id, bool isForceStop) {
    uidAudioMap_.erase(id);
    const bool wasLoop = id != 0 && id == loopAudioUid_;
    if (wasLoop) {
        loopAudioUid_ = 0;
        if (engine::AudioSource* loop = audioLoopSource_.get()) loop->Stop();
    }
    bool timed = false;
    std::function<void()> action;
    if (auto at = timePools_.find(id); at != timePools_.end()) {
        VelaTimer::TimerMgr::Remove(at->second.timerid);
        action = std::move(at->second.onPlayComplete);
        timePools_.erase(at);
        timed = true;
    }
    if (engine::AudioSource* source = audioSource_.get()) {
        if (isForceStop ? !wasLoop : timePools_.empty() && !wasLoop) source->Stop();
    }
    if (auto held = pools_.find(id); held != pools_.end()) {
        std::shared_ptr<engine::AudioClip> clip = std::move(held->second);
        pools_.erase(held);
        AudioMgr::ReleaseAudio(clip);
    }
    if (timed) complete(action);
}

void AppAudioWidget::stopAll() {
    if (engine::AudioSource* source = audioSource_.get()) source->Stop();
    if (engine::AudioSource* loop = audioLoopSource_.get()) loop->Stop();
    std::map<int32_t, AudioTimeData> timed = std::exchange(timePools_, {});
    for (const auto& [uid, data] : timed) VelaTimer::TimerMgr::Remove(data.timerid);
    std::map<int32_t, std::shared_ptr<engine::AudioClip>> held = std::exchange(pools_, {});
    loopAudioUid_ = 0;
    for (const auto& [uid, clip] : held) {
        uidAudioMap_.erase(uid);
        AudioMgr::ReleaseAudio(clip);
    }
    for (const auto& [uid, data] : timed) complete(data.onPlayComplete);
}
