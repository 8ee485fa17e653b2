#pragma once
// The audio clip cache: a clip name becomes a loaded clip through its resource row (ModelConfig,
// whose ResPath is the bundle) and the bundle loader, and is then shared with one reference per
// holder. Unreferenced clips are cleared by a sweep every checkTime minutes on the timer service.
//
// Clip names are matched case-insensitively. Records are keyed by bundle path, so two names of
// one bundle share one record, and each clip handed out is remembered with its record, so
// ReleaseAudio finds the record that counted it whatever the clip's own name. A clip still
// sounding on an audio source is never cleared.
//
// Callbacks may run inside Load (a cached clip, an unknown name) or on a later frame (the bundle
// arrives); a callback may load and release clips. A callback that throws is logged and the
// others are still served. A callback whose owner is destroyed before the answer is not called,
// and the reference counted for it is given back.
//
// Created on first use; main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/Delegate.h"
#include "platform/engine/assets/AudioClip.h"
#include "resources/audio/AudioAltas.h"

namespace VelaBundle {
class VelaAsset;
}

class AudioMgr {
public:
    // Receives the clip (one reference is held for the receiver) or null.
    using LoadHandler = Delegate<void(const std::shared_ptr<engine::AudioClip>&)>;

    static constexpr int32_t checkTime = 1;  // minutes between sweeps

    // The cache, created on first use.
    static AudioMgr* Instance();
    // LoadAudio on the instance.
    static void Load(const std::string& audioName, const LoadHandler& onComplete);
    // A preload: LoadAudio with a callback that does nothing (the reference it counts stays).
    static void Load(const std::string& audioName);
    // releaseAudio on the instance.
    static void ReleaseAudio(const std::shared_ptr<engine::AudioClip>& clip);
    // Stops the sweep timer; the cache stays (the next load starts the timer again).
    static void Release();
    // Drops the instance with every record, pending load and the timer (tests, a restart).
    // Clips already handed out stay valid; answers of loads under way are dropped.
    static void Reset();

    // The ResPath of the ModelConfig row keyed by the lower-cased name; "" when there is none.
    std::string GetAudioUrl(const std::string& audioName) const;
    // Answers onComplete with the cached clip at once, or joins or starts the bundle's load.
    // An unknown name, a failed bundle or a bundle without a clip answer null.
    void LoadAudio(const std::string& audioName, const LoadHandler& onComplete);
    // One reference less on the clip's record; nothing for null, logged for a clip this cache
    // did not hand out.
    void releaseAudio(const std::shared_ptr<engine::AudioClip>& clip);
    // The sweep now: clears every record with no reference whose clip is not sounding.
    void Sweep();

    // Inspection: the references held on the record of a clip name (-1 when none), the number
    // of records and of bundle loads under way, the sweep timer (-1 when none).
    int32_t RefCount(const std::string& audioName) const;
    size_t size() const { return audioSroucePool_.size(); }
    size_t loadingCount() const { return loadPool_.size(); }
    int32_t checkTimer() const { return checkTimer_; }

    AudioMgr() = default;
    AudioMgr(const AudioMgr&) = delete;
    AudioMgr& operator=(const AudioMgr&) = delete;

private:
    // One bundle load under way: the first request's name, the bundle path and who waits, each
    // with the lower-cased name it asked for.
    struct AudioLoader {
        std::string audioName;
        std::string audioSrouce;
        std::vector<std::pair<std::string, LoadHandler>> onLoad;
    };

    static void OnBundle(const std::string& path, std::shared_ptr<VelaBundle::VelaAsset> asset);
    void onLoaded(const std::string& path, const std::shared_ptr<VelaBundle::VelaAsset>& asset);
    // Counts a reference on the record and answers the handler; gives it back when the handler
    // did not run.
    void serve(const std::shared_ptr<AudioAltas>& record, const LoadHandler& handler);
    static void answerNull(const LoadHandler& handler);
    // The live record of a name or a bundle path; null when none.
    std::shared_ptr<AudioAltas> recordOfName(const std::string& lowerName) const;
    std::shared_ptr<AudioAltas> recordOfPath(const std::string& path) const;
    // Removes the record of the path and every index entry that leads to it.
    void removeRecord(const std::string& path);
    void startSweep();

    std::unordered_map<std::string, AudioLoader> loadPool_;                       // by bundle path
    std::unordered_map<std::string, std::shared_ptr<AudioAltas>> audioSroucePool_;  // by bundle path
    std::unordered_map<std::string, std::string> audioNames_;                       // lower-cased name -> path
    std::unordered_map<const engine::AudioClip*, std::string> clipPaths_;           // clip handed out -> path
    int32_t checkTimer_ = -1;
    std::vector<std::string> mRemoveLst_;  // sweep scratch, reused

    static std::unique_ptr<AudioMgr> instance_;
};
