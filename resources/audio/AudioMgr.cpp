// Layout: records by bundle path, with two indexes into them: the names that were asked for
// (so a name in any case finds its record without a table lookup) and the clips handed out (so
// a release finds the record that counted it). Loads under way are keyed by bundle path too,
// so requests of two names for one bundle share one load.
//
// A loader is recorded before the bundle is requested, because the bundle loader may answer
// inside the request. Answers take the waiting list out of the loader first, so callbacks may
// start new loads of the same clip; records are shared_ptr so a callback that resets the cache
// leaves the record being served alive until the loop ends.
#include "resources/audio/AudioMgr.h"

#include "core/base/Guard.h"
#include "core/timers/TimerMgr.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Log.h"
#include "platform/engine/audio/AudioSource.h"
#include "resources/bundles/AssetLoader.h"
#include "resources/bundles/AssetMgr.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelConfig.h"

std::unique_ptr<AudioMgr> AudioMgr::instance_;

AudioMgr* AudioMgr::Instance() {
    if (!instance_) instance_ = std::make_unique<AudioMgr>();
    return instance_.get();
}

void AudioMgr::Load(const std::string& audioName, const LoadHandler& onComplete) {
    Instance()->LoadAudio(audioName, onComplete);
}

void AudioMgr::Load(const std::string& audioName) {
    Instance()->LoadAudio(audioName, LoadHandler([](const std::shared_ptr<engine::AudioClip>&) {}));
}

void AudioMgr::ReleaseAudio(const std::shared_ptr<engine::AudioClip>& clip) { Instance()->releaseAudio(clip); }

void AudioMgr::Release() {
    if (!instance_ || instance_->checkTimer_ == -1) return;
    VelaTimer::TimerMgr::Remove(instance_->checkTimer_);
    instance_->checkTimer_ = -1;
}

void AudioMgr::Reset() {
    Release();
    instance_.reset();
}

std::string AudioMgr::GetAudioUrl(const std::string& audioName) const {
    std::shared_ptr<ModelConfig> row = ConfMgr::Get<ModelConfig>(base::AsciiLowered(audioName));
    return row ? row->ResPath : std::string();
}

std::shared_ptr<AudioAltas> AudioMgr::recordOfPath(const std::string& path) const {
    auto at = audioSroucePool_.find(path);
    return at == audioSroucePool_.end() ? nullptr : at->second;
}

std::shared_ptr<AudioAltas> AudioMgr::recordOfName(const std::string& lowerName) const {
    auto at = audioNames_.find(lowerName);
    return at == audioNames_.end() ? nullptr : recordOfPath(at->second);
}

void AudioMgr::removeRecord(const std::string& path) {
    audioSroucePool_.erase(path);
    std::erase_if(audioNames_, [&](const auto& entry) { return entry.second == path; });
    std::erase_if(clipPaths_, [&](const auto& entry) { return entry.second == path; });
}

void AudioMgr::answerNull(const LoadHandler& handler) {
    Guard::Run("AudioMgr.LoadAudio callback error=", [&] { handler.Invoke(nullptr); });
}

void AudioMgr::serve(const std::shared_ptr<AudioAltas>& record, const LoadHandler& handler) {
    std::shared_ptr<engine::AudioClip> clip = record->getClip();
    if (!clip) {
        answerNull(handler);
        return;
    }
    clipPaths_[clip.get()] = record->audioSrouce;
    bool ran = false;
    const bool threw = !Guard::Run("AudioMgr.LoadAudio callback error=", [&] { ran = handler.Invoke(clip); });
    // Nobody received the clip: its reference goes back (a handler that threw did receive it).
    if (!ran && !threw) record->releaseAudio();
}

void AudioMgr::startSweep() {
    if (checkTimer_ != -1) return;
    checkTimer_ = VelaTimer::TimerMgr::SetEveryMinute(
        VelaTimer::EveryHandler([](int32_t, int32_t) {
            if (instance_) instance_->Sweep();
        }),
        checkTime);
}

void AudioMgr::LoadAudio(const std::string& audioName, const LoadHandler& onComplete) {
    const std::string name = base::AsciiLowered(audioName);
    if (std::shared_ptr<AudioAltas> record = recordOfName(name)) {
        if (record->HasClip()) {
            serve(record, onComplete);
            return;
        }
        // The clip is gone (its bundle was cleared under it): forget the record and load again.
        record->clear();
        removeRecord(record->audioSrouce);
    }
    const std::string path = base::AsciiLowered(GetAudioUrl(name));
    if (path.empty()) {
        answerNull(onComplete);
        return;
    }
    // Another name of the same bundle may have loaded it already.
    if (std::shared_ptr<AudioAltas> record = recordOfPath(path)) {
        if (record->HasClip()) {
            audioNames_[name] = path;
            serve(record, onComplete);
            return;
        }
        record->clear();
        removeRecord(path);
    }
    if (auto pending = loadPool_.find(path); pending != loadPool_.end()) {
        pending->second.onLoad.emplace_back(name, onComplete);
        return;
    }
    if (!VelaBundle::AssetMgr::Instance()) {
        engine::Debug::LogError("AudioMgr: \"" + name + "\" (" + path + ") not loaded: the bundle loading is not started");
        answerNull(onComplete);
        return;
    }
    AudioLoader& loader = loadPool_[path];
    loader.audioName = name;
    loader.audioSrouce = path;
    loader.onLoad.emplace_back(name, onComplete);
    VelaBundle::AssetLoader::WWW(path, VelaBundle::CompleteHandler(&AudioMgr::OnBundle), nullptr, nullptr, true, false,
                                 false);
}

void AudioMgr::OnBundle(const std::string& path, std::shared_ptr<VelaBundle::VelaAsset> asset) {
    if (instance_) instance_->onLoaded(base::AsciiLowered(path), asset);
}

void AudioMgr::onLoaded(const std::string& path, const std::shared_ptr<VelaBundle::VelaAsset>& asset) {
    auto at = loadPool_.find(path);
    if (at == loadPool_.end()) return;  // dropped by Reset
    AudioLoader loader = std::move(at->second);
    loadPool_.erase(at);

    std::shared_ptr<engine::AudioClip> clip;
    if (asset) {
        clip = std::dynamic_pointer_cast<engine::AudioClip>(asset->Content());
        if (!clip) engine::Debug::LogError("AudioMgr: bundle " + path + " holds no audio clip; \"" + loader.audioName + "\" answers null");
    }
    if (!clip) {
        for (const auto& [name, handler] : loader.onLoad) answerNull(handler);
        return;
    }
    auto record = std::make_shared<AudioAltas>(loader.audioName, path, asset, clip);
    audioSroucePool_[path] = record;
    for (const auto& waiting : loader.onLoad) audioNames_[waiting.first] = path;
    startSweep();
    for (const auto& [name, handler] : loader.onLoad) serve(record, handler);
}

void AudioMgr::releaseAudio(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    auto at = clipPaths_.find(clip.get());
    std::shared_ptr<AudioAltas> record = at == clipPaths_.end() ? nullptr : recordOfPath(at->second);
    if (!record) {
        engine::Debug::LogWarning("AudioMgr.releaseAudio: the clip \"" + clip->name() + "\" is not held by the audio cache");
        return;
    }
    record->releaseAudio();
}

void AudioMgr::Sweep() {
    if (audioSroucePool_.empty()) return;
    mRemoveLst_.clear();
    for (const auto& [path, record] : audioSroucePool_) {
        if (record->refCount() > 0) continue;
        if (record->clip() && engine::AudioSource::IsClipPlaying(record->clip().get())) continue;
        record->Destroy();
        mRemoveLst_.push_back(path);
    }
    for (const std::string& path : mRemoveLst_) {
        if (std::shared_ptr<AudioAltas> record = recordOfPath(path)) record->clear();
        removeRecord(path);
    }
}

int32_t AudioMgr::RefCount(const std::string& audioName) const {
    std::shared_ptr<AudioAltas> record = recordOfName(base::AsciiLowered(audioName));
    return record ? record->refCount() : -1;
}
