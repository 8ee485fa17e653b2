#pragma once
// The application's sound player: a component on the persistent scene object "AppAudio" with a
// child "AudioSource" carrying two sources, one for overlapping one-shot sounds (effects,
// voices) and one for the single looping sound (background music). Every play gets a uid (the
// first is 1); clips come from the audio cache (AudioMgr) and go back to it when the play stops.
//
// A one-shot lasts its clip's length, or, with a play length above 0, repeats every clip length
// until the play length has passed; it then stops and its completion action runs once. A newer
// loop replaces the playing one; an older loop whose clip arrives late plays nothing. A clip of
// length 0 completes at once. Stopping a play whose clip is still loading releases the clip
// when it arrives. Sources are stopped before their clips are released.
//
// The static operations do nothing (Play returns 0) while there is no player. Completion actions
// may play and stop sounds; one that throws is logged. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/assets/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/scene/Component.h"

// The timing of a playing one-shot: the count-down that ends it and its completion action.
struct AudioTimeData {
    int32_t uid = 0;
    int32_t timerid = -1;
    std::function<void()> onPlayComplete;  // [opt]
};

class AppAudioWidget : public engine::Component {
public:
    static constexpr const char* ConstAudioName = "AppAudio";
    static constexpr const char* ConstAudioSourceName = "AudioSource";

    // Creates "AppAudio" (kept across scene loads) with the player; nothing while one exists.
    static void initilize();
    // The player, or null before initilize and after Release.
    static AppAudioWidget* Instance();
    // Starts a play and returns its uid (0 without a player). volume in [0, 1]; audioLen in
    // seconds (0 or less: the clip's own length); onComplete [opt] runs when a one-shot ends or
    // is stopped, and when the clip cannot be had.
    static int32_t Play(const std::string& audioName, float volume, bool isLoop, std::function<void()> onComplete,
                        float audioLen);
    // Stops and releases that play; with isForceStop the one-shot source is silenced too.
    static void StopById(int32_t uid, bool isForceStop);
    // Silences both sources, ends every playing sound's timer (running its completion action)
    // and releases every held clip.
    static void StopAll();
    // The loop source's volume.
    static void SetBGMVolume(float volume);
    // Deactivates (every voice falls silent) or activates the player's object.
    static void StopAudioWidget();
    static void StartAudioWidget();
    // Disposes the player (stop all, drop the sources, destroy its object) and clears it.
    static void Release();

    int32_t playAudio(const std::string& audioName, float volume, bool isLoop, std::function<void()> onPlayComplete,
                      float audioLen);
    void stopAudioById(int32_t id, bool isForceStop);
    void stopAll();
    void Dispose();

    // Inspection.
    engine::AudioSource* audioSource() const { return audioSource_.get(); }
    engine::AudioSource* audioLoopSource() const { return audioLoopSource_.get(); }
    int32_t loopAudioUid() const { return loopAudioUid_; }
    // Plays not yet stopped (also while loading), plays holding a clip, timed one-shots.
    size_t requestedCount() const { return uidAudioMap_.size(); }
    size_t heldCount() const { return pools_.size(); }
    size_t timedCount() const { return timePools_.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void onClip(int32_t uid, float volume, bool isLoop, const std::function<void()>& onPlayComplete, float audioLen,
                const std::shared_ptr<engine::AudioClip>& clip);
    void onCountDownEnd(int32_t timerId);
    static void complete(const std::function<void()>& action);

    engine::Transform* target_ = nullptr;
    engine::Ref<engine::AudioSource> audioSource_;
    engine::Ref<engine::AudioSource> audioLoopSource_;
    int32_t audioUID_ = 0;
    int32_t loopAudioUid_ = 0;
    std::map<int32_t, std::string> uidAudioMap_;
    std::map<int32_t, std::shared_ptr<engine::AudioClip>> pools_;
    std::map<int32_t, AudioTimeData> timePools_;
    bool disposed_ = false;

    static engine::Ref<AppAudioWidget> instance_;  // main thread
};
