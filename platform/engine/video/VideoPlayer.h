#pragma once
// A video player on a scene object: a source (a video clip asset, or a location: a file path,
// "file://" path or Android streaming-assets URL), the settings the engine's player has, and
// preparing, playing, pausing, stopping and stepping. Nothing is decoded or shown headless: a
// prepared video is its frame count and frame rate, and playing advances the current time on
// the engine's clock (unscaled frame time x playbackSpeed). A location names a video
// description file, the form of a ".video" asset ({"frameCount": 90, "frameRate": 30}).
//
// Events, always raised from the player's Update, never inside the call that caused them:
//   prepareCompleted  on the frame after Prepare (or Play of an unprepared video), once the
//                     video is read;
//   errorReceived     instead, with a message, when the location names no readable file or the
//                     file is not a video description (an "http://" or other network location
//                     names no file here);
//   started           on the frame after playback starts (Play of a prepared video, or the
//                     preparation that Play started);
//   loopPointReached  when the time reaches the end: a looping video starts over, another one
//                     stops there.
// Handlers are added with an id and removed by it; a handler added twice is called twice. A
// handler removed while an event is raised is not called after; one that throws is logged and
// the others still run. Main thread.
//
// Description: {"type": "VideoPlayer", "playOnAwake": true, "isLooping": false,
// "playbackSpeed": 1, "url": "", "source": 0}.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/assets/VideoClip.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Component.h"

namespace engine {

enum class VideoSource : int32_t { VideoClip = 0, Url = 1 };
enum class VideoRenderMode : int32_t { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };
enum class VideoAspectRatio : int32_t { NoScaling = 0, FitVertically = 1, FitHorizontally = 2, FitInside = 3, FitOutside = 4, Stretch = 5 };
enum class VideoAudioOutputMode : int32_t { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };

class VideoPlayer : public Component {
public:
    using EventHandler = std::function<void(VideoPlayer*)>;
    using ErrorEventHandler = std::function<void(VideoPlayer*, const std::string& message)>;

    // Source. Changing the clip, the location or the source kind stops the player.
    VideoSource source() const { return source_; }
    void SetSource(VideoSource source);
    const std::shared_ptr<VideoClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<VideoClip> clip);
    const std::string& url() const { return url_; }
    void SetUrl(std::string url);

    // Settings, kept as given (playbackSpeed clamped to 0..10, targetCameraAlpha to 0..1).
    VideoAspectRatio aspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(VideoAspectRatio v) { aspectRatio_ = v; }
    VideoAudioOutputMode audioOutputMode() const { return audioOutputMode_; }
    void SetAudioOutputMode(VideoAudioOutputMode v) { audioOutputMode_ = v; }
    VideoRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(VideoRenderMode v) { renderMode_ = v; }
    bool isLooping() const { return isLooping_; }
    void SetIsLooping(bool v) { isLooping_ = v; }
    float playbackSpeed() const { return playbackSpeed_; }
    void SetPlaybackSpeed(float v);
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    bool waitForFirstFrame() const { return waitForFirstFrame_; }
    void SetWaitForFirstFrame(bool v) { waitForFirstFrame_ = v; }
    // Whether the platform lets skipOnDrop change (DeviceInfo::videoCanSetSkipOnDrop). A write
    // the platform refuses is ignored.
    bool canSetSkipOnDrop() const;
    bool skipOnDrop() const { return skipOnDrop_; }
    void SetSkipOnDrop(bool v);
    float targetCameraAlpha() const { return targetCameraAlpha_; }
    void SetTargetCameraAlpha(float v);
    const std::string& targetMaterialProperty() const { return targetMaterialProperty_; }
    void SetTargetMaterialProperty(std::string v) { targetMaterialProperty_ = std::move(v); }
    Camera* targetCamera() const { return targetCamera_.get(); }
    void SetTargetCamera(Camera* camera) { targetCamera_ = Ref<Camera>(camera); }
    Renderer* targetMaterialRenderer() const { return targetMaterialRenderer_.get(); }
    void SetTargetMaterialRenderer(Renderer* renderer) { targetMaterialRenderer_ = Ref<Renderer>(renderer); }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }
    // The texture the frames go to: the target texture in render-texture mode once prepared;
    // none otherwise (no picture exists headless).
    std::shared_ptr<RenderTexture> texture() const;

    // Playback state.
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seeking is possible once a video is prepared.
    bool canSetTime() const { return prepared_; }
    // Seconds into the video. A write is clamped to the video's length and ignored unless
    // canSetTime.
    double time() const { return time_; }
    void SetTime(double seconds);
    // The frame shown: floor(time x frameRate), at most frameCount - 1; -1 before the first.
    int64_t frame() const { return frame_; }
    // The clip's (clip source) or the prepared file's (location source) values; 0 when none.
    uint64_t frameCount() const;
    float frameRate() const;
    double length() const;

    // Starts reading the video; prepareCompleted or errorReceived follows on a later frame.
    // Nothing (a warning logged) when there is no clip or location.
    void Prepare();
    // Plays a prepared video (resuming a paused one); prepares first when needed.
    void Play();
    // Holds the time where it is; Play resumes.
    void Pause();
    // Stops playback, drops the prepared video and sets the time to 0.
    void Stop();
    // One frame on from the current one (the last at most), pausing playback. Nothing unless
    // prepared.
    void StepForward();
    // Audio tracks are on by default.
    void EnableAudioTrack(uint16_t trackIndex, bool enabled) { audioTracks_[trackIndex] = enabled; }
    bool IsAudioTrackEnabled(uint16_t trackIndex) const;

    int64_t AddErrorReceived(ErrorEventHandler handler);
    int64_t AddLoopPointReached(EventHandler handler);
    int64_t AddPrepareCompleted(EventHandler handler);
    int64_t AddStarted(EventHandler handler);
    // False when no handler of that event has the id.
    bool RemoveErrorReceived(int64_t id);
    bool RemoveLoopPointReached(int64_t id);
    bool RemovePrepareCompleted(int64_t id);
    bool RemoveStarted(int64_t id);
    // Handlers subscribed to all four events.
    size_t handlerCount() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDeserialize(const json::Value& fields) override;

private:
    template <class H>
    struct Slot {
        int64_t id;
        H handler;
    };
    template <class H, class... A>
    void Raise(std::vector<Slot<H>>& slots, const char* event, const A&... args);
    void CompletePreparation();
    void Advance();
    // Reads the location's video description: frame count and rate, or false with the message.
    bool ReadLocation(int64_t& frames, double& rate, std::string& error) const;

    VideoSource source_ = VideoSource::VideoClip;
    std::shared_ptr<VideoClip> clip_;
    std::string url_;
    VideoAspectRatio aspectRatio_ = VideoAspectRatio::FitHorizontally;
    VideoAudioOutputMode audioOutputMode_ = VideoAudioOutputMode::Direct;
    VideoRenderMode renderMode_ = VideoRenderMode::CameraFarPlane;
    bool isLooping_ = false;
    float playbackSpeed_ = 1.0f;
    bool playOnAwake_ = true;
    bool waitForFirstFrame_ = true;
    bool skipOnDrop_ = true;
    float targetCameraAlpha_ = 1.0f;
    std::string targetMaterialProperty_ = "_MainTex";
    Ref<Camera> targetCamera_;
    Ref<Renderer> targetMaterialRenderer_;
    std::shared_ptr<RenderTexture> targetTexture_;
    std::map<uint16_t, bool> audioTracks_;

    bool preparing_ = false;
    bool prepared_ = false;
    bool playRequested_ = false;  // play once the preparation completes
    bool playing_ = false;
    bool paused_ = false;
    bool startedPending_ = false;  // raise started in the next Update
    int64_t preparedFrames_ = 0;   // of a location source, once prepared
    double preparedRate_ = 0;
    double time_ = 0;
    int64_t frame_ = -1;

    int64_t nextHandlerId_ = 1;
    std::vector<Slot<ErrorEventHandler>> errorReceived_;
    std::vector<Slot<EventHandler>> loopPointReached_;
    std::vector<Slot<EventHandler>> prepareCompleted_;
    std::vector<Slot<EventHandler>> started_;
};

}  // namespace engine
