#pragma once
// The scripts' video player: the engine's video player and a raw image on the same object; the
// video renders into a 1280 x 720 texture from the engine's temporary pool that the image
// shows. It forwards the player's settings and commands and records the handlers the scripts
// add to the player's four events, so that Dispose can take them all off again. Preparing,
// playing, looping and seeking are the engine's.
//
// Uninitialised until init (normally through Create), initialised while it holds a player, and
// disposed afterwards: without a player every read gives its default (playbackSpeed 1,
// renderMode 4, targetCameraAlpha 1, the others 0, false, "" or none) and every write, command
// and handler registration is ignored. Enumerated values are the engine's numbers
// (VideoAspectRatio, VideoAudioOutputMode, VideoRenderMode, VideoSource); a number outside
// them is logged and ignored. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/video/VideoPlayer.h"

struct lua_State;

namespace VelaUI {

class VelaVideoPlayer : public engine::Component {
public:
    static constexpr int32_t kWidth = 1280;
    static constexpr int32_t kHeight = 720;
    static constexpr int32_t kDepthBits = 16;
    static constexpr const char* kSkipOnDropRefused = "当前视频不允许设置skipOnDrop 选项";

    // The object's control, or a new one added to it; init runs. Null for a null object.
    static VelaVideoPlayer* Create(engine::GameObject* go);
    static void Bind(lua_State* L);

    // Takes the object's video player and raw image (adding the missing ones), switches the
    // image's raycast target off, then createRT.
    void init();
    // Nothing without a player. Takes the texture when there is none, else frees the present
    // one's storage (its contents go); it becomes the player's target and the image's texture.
    void createRT();
    // Gives a present texture back to the pool and clears the player's target.
    void releaseRT();
    // Nothing when uninitialised. Otherwise: releaseRT; every recorded handler off its event
    // (error, loop point, prepare completed, started, each in registration order); the lists
    // emptied; the image loses its texture and material and is dropped; the player is dropped.
    // The engine's components stay on the object.
    void Dispose();

    bool initialised() const { return static_cast<bool>(_mElement); }
    engine::VideoPlayer* player() const { return _mElement.get(); }
    engine::RawImage* image() const { return _Image.get(); }
    const std::shared_ptr<engine::RenderTexture>& texture2Render() const { return renderTexture; }

    // Forwarded properties.
    int32_t aspectRatio() const;
    void setAspectRatio(int32_t v);
    int32_t audioOutputMode() const;
    void setAudioOutputMode(int32_t v);
    bool canSetSkipOnDrop() const;
    bool canSetTime() const;
    std::shared_ptr<engine::VideoClip> clip() const;
    void setClip(std::shared_ptr<engine::VideoClip> clip);
    uint64_t frameCount() const;
    float frameRate() const;
    bool isLooping() const;
    void setIsLooping(bool v);
    bool isPlaying() const;
    bool isPrepared() const;
    float playbackSpeed() const;
    void setPlaybackSpeed(float v);
    bool playOnAwake() const;
    void setPlayOnAwake(bool v);
    int32_t renderMode() const;
    void setRenderMode(int32_t v);
    bool skipOnDrop() const;
    // Applied only when the player can set it; otherwise kSkipOnDropRefused is logged.
    void setSkipOnDrop(bool v);
    int32_t source() const;
    void setSource(int32_t v);
    engine::Camera* targetCamera() const;
    void setTargetCamera(engine::Camera* camera);
    float targetCameraAlpha() const;
    void setTargetCameraAlpha(float v);
    std::string targetMaterialProperty() const;
    void setTargetMaterialProperty(const std::string& v);
    engine::Renderer* targetMaterialRenderer() const;
    void setTargetMaterialRenderer(engine::Renderer* renderer);
    std::shared_ptr<engine::RenderTexture> targetTexture() const;
    void setTargetTexture(std::shared_ptr<engine::RenderTexture> texture);
    std::shared_ptr<engine::RenderTexture> texture() const;
    double time() const;
    void setTime(double seconds);
    std::string url() const;
    // A text with a scheme ("http://", "file://", "jar:file://" and the like) is the location
    // as it stands; any other text is joined onto the streaming-assets folder, an absolute path
    // replacing the folder.
    void setUrl(const std::string& text);
    bool waitForFirstFrame() const;
    void setWaitForFirstFrame(bool v);

    // Commands.
    void Prepare();
    void Play();
    void Pause();
    void Stop();
    void StepForward();
    void setEnableAudioTrack(uint16_t trackIndex, bool enabled);

    // Handler registrations: appended to their list and subscribed to the player's event. A
    // handler added twice is subscribed and recorded twice.
    void addErroeEeceived(engine::VideoPlayer::ErrorEventHandler handler);
    void addLoopPointReached(engine::VideoPlayer::EventHandler handler);
    void addPrepareCompleted(engine::VideoPlayer::EventHandler handler);
    void addStarted(engine::VideoPlayer::EventHandler handler);
    size_t recordedHandlers() const { return errorList.size() + loopList.size() + prepareList.size() + startedList.size(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    template <class H>
    struct Recorded {
        H handler;
        int64_t id;  // the player's subscription
    };

    engine::Ref<engine::VideoPlayer> _mElement;
    engine::Ref<engine::RawImage> _Image;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    std::vector<Recorded<engine::VideoPlayer::ErrorEventHandler>> errorList;
    std::vector<Recorded<engine::VideoPlayer::EventHandler>> loopList;
    std::vector<Recorded<engine::VideoPlayer::EventHandler>> prepareList;
    std::vector<Recorded<engine::VideoPlayer::EventHandler>> startedList;
};

}  // namespace VelaUI
