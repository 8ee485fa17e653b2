/*
 * Counts the holders of one loaded clip and keeps the clip together with its bundle asset. getClip
 * and releaseAudio move the count; Destroy respects it, while clear drops everything whatever the
 * count is.
 */
#include "resources/audio/AudioAltas.h"

#include "platform/engine/Log.h"
#include "resources/bundles/AssetCache.h"
#include "resources/bundles/AssetLoader.h"
#include "resources/bundles/VelaAsset.h"

AudioAltas::AudioAltas(std::string name, std::string path, std::shared_ptr<VelaBundle::VelaAsset> asset,
                       std::shared_ptr<engine::AudioClip> clip)
    : audioName(std::move(name)), audioSrouce(std::move(path)), asset_(std::move(asset)), clip_(std::move(clip)) {}

// The pointer can outlive the engine object, so a non-null clip is also asked whether it was
// destroyed.
bool AudioAltas::HasClip() const { return asset_ && clip_ && !clip_->IsDestroyed(); }

std::shared_ptr<engine::AudioClip> AudioAltas::getClip() {
    if (!HasClip()) {
        engine::Debug::LogError("getClip is null");
        return nullptr;
    }
    ++refCount_;
    return clip_;
}

void AudioAltas::releaseAudio() {
    if (refCount_ > 0) --refCount_;
    else engine::Debug::LogWarning("AudioAltas.releaseAudio of \"" + audioName + "\" with no reference held");
    VelaBundle::AssetLoader::ReleaseAsset(audioSrouce, false);
}

bool AudioAltas::Destroy() {
    if (refCount_ > 0) return false;
    asset_.reset();
    clip_.reset();
    return true;
}

void AudioAltas::clear() {
    asset_.reset();
    clip_.reset();
    refCount_ = 0;
    // The bundle is found by its path, not by the pointers just dropped, so this also works after
    // Destroy.
    if (VelaBundle::AssetCache* cache = VelaBundle::AssetCache::Instance()) cache->ClearObject(audioSrouce, true);
}
