#pragma once
// One cached audio clip of the audio cache: the bundle it came from, the loaded bundle asset, the
// clip taken from it and how many holders have it. Owned by AudioMgr. Main thread.
//
// The record keeps the clip itself beside the bundle asset: the asset cache may unload an idle
// bundle, keeping the objects already taken from it, and the clip must outlive that.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/assets/AudioClip.h"

namespace VelaBundle {
class VelaAsset;
}

class AudioAltas {
public:
    AudioAltas(std::string audioName, std::string audioSrouce, std::shared_ptr<VelaBundle::VelaAsset> asset,
               std::shared_ptr<engine::AudioClip> clip);

    const std::string audioName;    // lower-cased clip name of the first request
    const std::string audioSrouce;  // lower-cased bundle path, the record's key

    // The clip and one reference more; null (logged as "getClip is null") when the record has
    // no asset or its clip is gone.
    std::shared_ptr<engine::AudioClip> getClip();
    // Whether the record still has its asset and a clip that is not destroyed.
    bool HasClip() const;
    // One reference less (never below 0: a release with none held is logged) and one release of
    // the bundle in the asset cache.
    void releaseAudio();
    // False while references are held; otherwise drops the asset and the clip and returns true.
    bool Destroy();
    // Drops the asset and the clip, sets the count to 0 and asks the asset cache to clear the
    // bundle (unloading the objects taken from it).
    void clear();

    int32_t refCount() const { return refCount_; }
    const std::shared_ptr<engine::AudioClip>& clip() const { return clip_; }

private:
    std::shared_ptr<VelaBundle::VelaAsset> asset_;
    std::shared_ptr<engine::AudioClip> clip_;
    int32_t refCount_ = 0;
};
