// Each recorded handler keeps the id the player gave its subscription, so Dispose takes off
// exactly the subscriptions this control made (twice for a handler added twice) and leaves any
// other subscriber of the same player alone. The Lua handlers are std::functions holding the
// Lua function by reference: the reference goes when both the player's copy and the record are
// dropped, which Dispose does.
#include "ui/VelaVideoPlayer.h"

#include <optional>
#include <regex>

#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/lua/ClassBuilder.h"
#include "platform/lua/FunctionRef.h"
#include "ui/BasicControl.h"

namespace VelaUI {
namespace {
// A number of an engine enumeration within [0, last]; logged and nullopt otherwise.
std::optional<int32_t> Checked(const char* property, int32_t v, int32_t last) {
    // Both ends count as valid. With last = 1, a value of 1 is returned, while 2 is logged as "2
    // is not one of 0..1" and gives nullopt, so the caller skips its cast and the player keeps its
    // value.
    if (v >= 0 && v <= last) return v;
    engine::Debug::LogError(std::string("VelaVideoPlayer.") + property + ": " + std::to_string(v) + " is not one of 0.." +
                            std::to_string(last) + "; the value is kept");
    return std::nullopt;
}

// "scheme://..." or "scheme:scheme://..." (Android's "jar:file://").
bool HasScheme(const std::string& text) {
    static const std::regex scheme(R"(^[A-Za-z][A-Za-z0-9+.\-]*:([A-Za-z][A-Za-z0-9+.\-]*:)?//)");
    return std::regex_search(text, scheme);
}
}  // namespace

VelaVideoPlayer* VelaVideoPlayer::Create(engine::GameObject* go) { return CreateControl<VelaVideoPlayer>(go); }

// Takes the video player and raw image already on the object, or adds them, so it also works on a
// bare object. A second init finds the components of the first and, through createRT, keeps using
// the texture already held.
void VelaVideoPlayer::init() {
    engine::GameObject* go = gameObject();
    if (!go) return;
    engine::VideoPlayer* p = go->GetComponent<engine::VideoPlayer>();
    if (!p) p = go->AddComponent<engine::VideoPlayer>();
    _mElement = engine::Ref<engine::VideoPlayer>(p);
    engine::RawImage* image = go->GetComponent<engine::RawImage>();
    if (!image) image = go->AddComponent<engine::RawImage>();
    _Image = engine::Ref<engine::RawImage>(image);
    // The picture should not take pointer hits, which would keep them from controls behind it.
    if (image) image->SetRaycastTarget(false);
    // Comes last because createRT connects the texture to both references set above.
    createRT();
}

// Gives the player and the raw image one shared texture: the player draws into it and the image
// shows it. The first call borrows a temporary texture; later calls release the contents of the
// one held and connect the same object again, so repeated calls do not take more textures from the
// pool. Without a player nothing is borrowed.
void VelaVideoPlayer::createRT() {
    engine::VideoPlayer* p = _mElement.get();
    if (!p) return;
    if (!renderTexture)
        renderTexture = engine::RenderTexture::GetTemporary(kWidth, kHeight, kDepthBits, engine::RenderTextureFormat::ARGB32);
    else
        renderTexture->Release();
    p->SetTargetTexture(renderTexture);
    if (engine::RawImage* image = _Image.get()) image->SetRenderTexture(renderTexture);
}

// Hands the borrowed texture back and detaches it from the player. Clearing the member makes a
// second call return nothing to the pool twice, and makes the next createRT borrow a new texture
// instead of reusing one that was given back.
void VelaVideoPlayer::releaseRT() {
    if (renderTexture) engine::RenderTexture::ReleaseTemporary(renderTexture);
    if (engine::VideoPlayer* p = _mElement.get()) p->SetTargetTexture(nullptr);
    renderTexture = nullptr;
}

// Takes down what init and the add methods built up: texture, subscriptions, raw image, then the
// references. A second call finds no player and no texture and does nothing. A later init can
// start afresh.
void VelaVideoPlayer::Dispose() {
    if (!_mElement) {
        // The player went with its object: the texture still goes back to the pool.
        if (renderTexture) releaseRT();
        return;
    }
    releaseRT();
    engine::VideoPlayer* p = _mElement.get();
    // The ids live only in the records, so the four loops must finish before the lists are
    // cleared.
    for (const auto& r : errorList) p->RemoveErrorReceived(r.id);
    for (const auto& r : loopList) p->RemoveLoopPointReached(r.id);
    for (const auto& r : prepareList) p->RemovePrepareCompleted(r.id);
    for (const auto& r : startedList) p->RemoveStarted(r.id);
    errorList.clear();
    loopList.clear();
    prepareList.clear();
    startedList.clear();
    // releaseRT detached the texture from the player only, so the image is cleared here; otherwise
    // it would go on showing a texture that is back in the pool. The material goes with it.
    if (engine::RawImage* image = _Image.get()) {
        image->SetRenderTexture(nullptr);
        image->SetMaterial(nullptr);
    }
    _Image.Reset();
    _mElement.Reset();
}

// ---- forwarded properties ----

int32_t VelaVideoPlayer::aspectRatio() const {
    const auto* p = _mElement.get();
    // Without a player the enumeration getters give 0, except renderMode, which gives APIOnly.
    return p ? static_cast<int32_t>(p->aspectRatio()) : 0;
}
void VelaVideoPlayer::setAspectRatio(int32_t v) {
    // The player is tested before the number, so a bad value is logged only when there is a player
    // it could have reached. The other checked setters follow the same order.
    if (auto* p = _mElement.get())
        if (auto ok = Checked("aspectRatio", v, 5)) p->SetAspectRatio(static_cast<engine::VideoAspectRatio>(*ok));
}
int32_t VelaVideoPlayer::audioOutputMode() const {
    const auto* p = _mElement.get();
    return p ? static_cast<int32_t>(p->audioOutputMode()) : 0;
}
void VelaVideoPlayer::setAudioOutputMode(int32_t v) {
    // The highest code accepted is 3; 4 is logged and the mode stays.
    if (auto* p = _mElement.get())
        if (auto ok = Checked("audioOutputMode", v, 3)) p->SetAudioOutputMode(static_cast<engine::VideoAudioOutputMode>(*ok));
}
bool VelaVideoPlayer::canSetSkipOnDrop() const {
    const auto* p = _mElement.get();
    return p && p->canSetSkipOnDrop();
}
bool VelaVideoPlayer::canSetTime() const {
    const auto* p = _mElement.get();
    return p && p->canSetTime();
}
// Returns a share in the clip, so a C++ caller that keeps the result also keeps the clip alive,
// unlike the Lua property, which hands out an engine::Ref.
std::shared_ptr<engine::VideoClip> VelaVideoPlayer::clip() const {
    const auto* p = _mElement.get();
    return p ? p->clip() : nullptr;
}
void VelaVideoPlayer::setClip(std::shared_ptr<engine::VideoClip> clip) {
    if (auto* p = _mElement.get()) p->SetClip(std::move(clip));
}
uint64_t VelaVideoPlayer::frameCount() const {
    const auto* p = _mElement.get();
    return p ? p->frameCount() : 0;
}
float VelaVideoPlayer::frameRate() const {
    const auto* p = _mElement.get();
    return p ? p->frameRate() : 0.0f;
}
bool VelaVideoPlayer::isLooping() const {
    const auto* p = _mElement.get();
    return p && p->isLooping();
}
void VelaVideoPlayer::setIsLooping(bool v) {
    if (auto* p = _mElement.get()) p->SetIsLooping(v);
}
bool VelaVideoPlayer::isPlaying() const {
    const auto* p = _mElement.get();
    return p && p->isPlaying();
}
bool VelaVideoPlayer::isPrepared() const {
    const auto* p = _mElement.get();
    return p && p->isPrepared();
}
float VelaVideoPlayer::playbackSpeed() const {
    const auto* p = _mElement.get();
    // The fallback is normal speed rather than 0, which would read as a stopped video.
    return p ? p->playbackSpeed() : 1.0f;
}
void VelaVideoPlayer::setPlaybackSpeed(float v) {
    if (auto* p = _mElement.get()) p->SetPlaybackSpeed(v);
}
bool VelaVideoPlayer::playOnAwake() const {
    const auto* p = _mElement.get();
    return p && p->playOnAwake();
}
void VelaVideoPlayer::setPlayOnAwake(bool v) {
    if (auto* p = _mElement.get()) p->SetPlayOnAwake(v);
}
int32_t VelaVideoPlayer::renderMode() const {
    const auto* p = _mElement.get();
    // Named through the enum because the fallback is not a zero default like those of aspectRatio
    // and source.
    return p ? static_cast<int32_t>(p->renderMode()) : static_cast<int32_t>(engine::VideoRenderMode::APIOnly);
}
void VelaVideoPlayer::setRenderMode(int32_t v) {
    if (auto* p = _mElement.get())
        if (auto ok = Checked("renderMode", v, 4)) p->SetRenderMode(static_cast<engine::VideoRenderMode>(*ok));
}
bool VelaVideoPlayer::skipOnDrop() const {
    const auto* p = _mElement.get();
    return p && p->skipOnDrop();
}
// Asks the player first whether the flag can be changed. A refusal is logged and the flag stays as
// it was, so a script can read canSetSkipOnDrop beforehand to avoid the error. Without a player
// the call is silent.
void VelaVideoPlayer::setSkipOnDrop(bool v) {
    auto* p = _mElement.get();
    if (!p) return;
    if (!p->canSetSkipOnDrop()) {
        engine::Debug::LogError(kSkipOnDropRefused);
        return;
    }
    p->SetSkipOnDrop(v);
}
int32_t VelaVideoPlayer::source() const {
    const auto* p = _mElement.get();
    return p ? static_cast<int32_t>(p->source()) : 0;
}
void VelaVideoPlayer::setSource(int32_t v) {
    if (auto* p = _mElement.get())
        if (auto ok = Checked("source", v, 1)) p->SetSource(static_cast<engine::VideoSource>(*ok));
}
engine::Camera* VelaVideoPlayer::targetCamera() const {
    const auto* p = _mElement.get();
    return p ? p->targetCamera() : nullptr;
}
void VelaVideoPlayer::setTargetCamera(engine::Camera* camera) {
    if (auto* p = _mElement.get()) p->SetTargetCamera(camera);
}
float VelaVideoPlayer::targetCameraAlpha() const {
    const auto* p = _mElement.get();
    // Falls back to fully opaque, not to 0.
    return p ? p->targetCameraAlpha() : 1.0f;
}
void VelaVideoPlayer::setTargetCameraAlpha(float v) {
    if (auto* p = _mElement.get()) p->SetTargetCameraAlpha(v);
}
std::string VelaVideoPlayer::targetMaterialProperty() const {
    const auto* p = _mElement.get();
    return p ? p->targetMaterialProperty() : std::string();
}
void VelaVideoPlayer::setTargetMaterialProperty(const std::string& v) {
    if (auto* p = _mElement.get()) p->SetTargetMaterialProperty(v);
}
engine::Renderer* VelaVideoPlayer::targetMaterialRenderer() const {
    const auto* p = _mElement.get();
    return p ? p->targetMaterialRenderer() : nullptr;
}
void VelaVideoPlayer::setTargetMaterialRenderer(engine::Renderer* renderer) {
    if (auto* p = _mElement.get()) p->SetTargetMaterialRenderer(renderer);
}
std::shared_ptr<engine::RenderTexture> VelaVideoPlayer::targetTexture() const {
    const auto* p = _mElement.get();
    return p ? p->targetTexture() : nullptr;
}
// Changes the player's target only: renderTexture and the raw image keep the texture from
// createRT. A later createRT puts that one back as the target, and releaseRT sets the target to
// null whichever texture was there.
void VelaVideoPlayer::setTargetTexture(std::shared_ptr<engine::RenderTexture> texture) {
    if (auto* p = _mElement.get()) p->SetTargetTexture(std::move(texture));
}
std::shared_ptr<engine::RenderTexture> VelaVideoPlayer::texture() const {
    const auto* p = _mElement.get();
    return p ? p->texture() : nullptr;
}
double VelaVideoPlayer::time() const {
    const auto* p = _mElement.get();
    return p ? p->time() : 0.0;
}
void VelaVideoPlayer::setTime(double seconds) {
    if (auto* p = _mElement.get()) p->SetTime(seconds);
}
std::string VelaVideoPlayer::url() const {
    const auto* p = _mElement.get();
    return p ? p->url() : std::string();
}
void VelaVideoPlayer::setUrl(const std::string& text) {
    auto* p = _mElement.get();
    if (!p) return;
    p->SetUrl(HasScheme(text) ? text : VelaUtils::PathText::Join(engine::Application::streamingAssetsPath(), text));
}
bool VelaVideoPlayer::waitForFirstFrame() const {
    const auto* p = _mElement.get();
    return p && p->waitForFirstFrame();
}
void VelaVideoPlayer::setWaitForFirstFrame(bool v) {
    if (auto* p = _mElement.get()) p->SetWaitForFirstFrame(v);
}

// ---- commands ----

void VelaVideoPlayer::Prepare() {
    if (auto* p = _mElement.get()) p->Prepare();
}
void VelaVideoPlayer::Play() {
    if (auto* p = _mElement.get()) p->Play();
}
void VelaVideoPlayer::Pause() {
    if (auto* p = _mElement.get()) p->Pause();
}
void VelaVideoPlayer::Stop() {
    if (auto* p = _mElement.get()) p->Stop();
}
void VelaVideoPlayer::StepForward() {
    if (auto* p = _mElement.get()) p->StepForward();
}
// Passed straight on: the track index is not compared with the number of tracks here.
void VelaVideoPlayer::setEnableAudioTrack(uint16_t trackIndex, bool enabled) {
    if (auto* p = _mElement.get()) p->EnableAudioTrack(trackIndex, enabled);
}

// ---- handlers ----

void VelaVideoPlayer::addErroeEeceived(engine::VideoPlayer::ErrorEventHandler handler) {
    auto* p = _mElement.get();
    if (!p || !handler) return;
    const int64_t sub = p->AddErrorReceived(handler);
    // The move comes after the subscription, because a handler moved from earlier would reach the
    // player in an unspecified state.
    errorList.push_back({std::move(handler), sub});
}
// Works like the error variant but keeps its own list, since an id must go back to the remove call
// of the event it came from.
void VelaVideoPlayer::addLoopPointReached(engine::VideoPlayer::EventHandler handler) {
    auto* p = _mElement.get();
    if (!p || !handler) return;
    const int64_t sub = p->AddLoopPointReached(handler);
    loopList.push_back({std::move(handler), sub});
}
void VelaVideoPlayer::addPrepareCompleted(engine::VideoPlayer::EventHandler handler) {
    auto* p = _mElement.get();
    if (!p || !handler) return;
    const int64_t sub = p->AddPrepareCompleted(handler);
    prepareList.push_back({std::move(handler), sub});
}
// Not replayed for a start that has already happened as far as this control goes: it only
// subscribes, so add it before Play.
void VelaVideoPlayer::addStarted(engine::VideoPlayer::EventHandler handler) {
    auto* p = _mElement.get();
    if (!p || !handler) return;
    const int64_t sub = p->AddStarted(handler);
    startedList.push_back({std::move(handler), sub});
}

// ---- Lua ----
//
// Lua handlers are called with the control (and, for errors, the message). A Lua error in one
// is logged with its traceback by the protected call, and the player's other handlers still
// run. Textures and clips reach Lua as weak engine objects; a clip or texture given from Lua is
// the one that object names, held while the player holds it.

namespace {
using LuaBind::FunctionRef;
using VVP = VelaVideoPlayer;

// Wraps a Lua function as a player event handler. Nil or a function no longer alive gives nullptr,
// which the add methods drop. The function reference is copied into the closure, so it lives as
// long as the handler does; the control is held as an engine::Ref instead of a bare pointer. The
// player argument is ignored, because scripts receive the control.
engine::VideoPlayer::EventHandler LuaEvent(VVP& s, const std::optional<FunctionRef>& fn) {
    if (!fn || !fn->IsAlive()) return nullptr;
    return [f = *fn, self = engine::Ref<VVP>(&s)](engine::VideoPlayer*) { f.Call(self); };
}

// Same as LuaEvent, with the player's error message as a second argument for the script.
engine::VideoPlayer::ErrorEventHandler LuaError(VVP& s, const std::optional<FunctionRef>& fn) {
    if (!fn || !fn->IsAlive()) return nullptr;
    return [f = *fn, self = engine::Ref<VVP>(&s)](engine::VideoPlayer*, const std::string& message) { f.Call(self, message); };
}

// Turns a bare pointer from Lua into a share of the ownership that already exists. Building a new
// shared_ptr from the pointer would create a second owner and delete the object twice. The result
// is null for a null pointer, or when no shared_ptr owns the object, and the setter then passes
// null to the player. T has to derive from enable_shared_from_this.
template <class T>
std::shared_ptr<T> Shared(T* object) {
    return object ? object->weak_from_this().lock() : nullptr;
}
}  // namespace

// Registers the clip, the render texture and the control with the given Lua state. The strings are
// the names scripts use, so renaming a C++ method leaves scripts working while changing a string
// breaks them.
void VelaVideoPlayer::Bind(lua_State* L) {
    // Getters alone are given for the clip, so scripts can inspect it but not change it.
    LuaBind::ClassBuilder<engine::VideoClip>(L, "VideoClip")
        .Property("name", [](const engine::VideoClip& c) { return c.name(); })
        .Property("frameCount", [](const engine::VideoClip& c) { return c.frameCount(); })
        .Property("frameRate", [](const engine::VideoClip& c) { return c.frameRate(); })
        .Property("length", [](const engine::VideoClip& c) { return c.length(); });
    LuaBind::ClassBuilder<engine::RenderTexture>(L, "RenderTexture")
        .Property("width", [](const engine::RenderTexture& t) { return t.width(); })
        .Property("height", [](const engine::RenderTexture& t) { return t.height(); });

    // A property with one lambda is read-only, and one with two can be assigned. The lambdas call
    // the public methods, so range checks, the scheme test and the missing-player defaults hold
    // for scripts too. Optional parameters let nil through: a nil handler is ignored, and a nil
    // string becomes empty text. The target camera and the material renderer are not exposed here,
    // although the camera's alpha and the material property name are.
    LuaBind::ClassBuilder<VVP>(L, "VelaUI.VelaVideoPlayer")
        .Static("Create", [](engine::GameObject* go) { return engine::Ref<VVP>(Create(go)); })
        .Method("init", [](VVP& s) { s.init(); })
        .Method("createRT", [](VVP& s) { s.createRT(); })
        .Method("releaseRT", [](VVP& s) { s.releaseRT(); })
        .Method("Dispose", [](VVP& s) { s.Dispose(); })
        .Method("Prepare", [](VVP& s) { s.Prepare(); })
        .Method("Play", [](VVP& s) { s.Play(); })
        .Method("Pause", [](VVP& s) { s.Pause(); })
        .Method("Stop", [](VVP& s) { s.Stop(); })
        .Method("StepForward", [](VVP& s) { s.StepForward(); })
        .Method("setEnableAudioTrack", [](VVP& s, uint16_t track, bool on) { s.setEnableAudioTrack(track, on); })
        .Method("addErroeEeceived", [](VVP& s, std::optional<FunctionRef> fn) { s.addErroeEeceived(LuaError(s, fn)); })
        .Method("addLoopPointReached", [](VVP& s, std::optional<FunctionRef> fn) { s.addLoopPointReached(LuaEvent(s, fn)); })
        .Method("addPrepareCompleted", [](VVP& s, std::optional<FunctionRef> fn) { s.addPrepareCompleted(LuaEvent(s, fn)); })
        .Method("addStarted", [](VVP& s, std::optional<FunctionRef> fn) { s.addStarted(LuaEvent(s, fn)); })
        .Property("aspectRatio", [](const VVP& s) { return s.aspectRatio(); }, [](VVP& s, int32_t v) { s.setAspectRatio(v); })
        .Property("audioOutputMode", [](const VVP& s) { return s.audioOutputMode(); },
                  [](VVP& s, int32_t v) { s.setAudioOutputMode(v); })
        .Property("canSetSkipOnDrop", [](const VVP& s) { return s.canSetSkipOnDrop(); })
        .Property("canSetTime", [](const VVP& s) { return s.canSetTime(); })
        .Property("clip", [](const VVP& s) { return engine::Ref<engine::VideoClip>(s.clip().get()); },
                  [](VVP& s, engine::VideoClip* c) { s.setClip(Shared(c)); })
        .Property("frameCount", [](const VVP& s) { return s.frameCount(); })
        .Property("frameRate", [](const VVP& s) { return s.frameRate(); })
        .Property("isLooping", [](const VVP& s) { return s.isLooping(); }, [](VVP& s, bool v) { s.setIsLooping(v); })
        .Property("isPlaying", [](const VVP& s) { return s.isPlaying(); })
        .Property("isPrepared", [](const VVP& s) { return s.isPrepared(); })
        .Property("playbackSpeed", [](const VVP& s) { return s.playbackSpeed(); }, [](VVP& s, float v) { s.setPlaybackSpeed(v); })
        .Property("playOnAwake", [](const VVP& s) { return s.playOnAwake(); }, [](VVP& s, bool v) { s.setPlayOnAwake(v); })
        .Property("renderMode", [](const VVP& s) { return s.renderMode(); }, [](VVP& s, int32_t v) { s.setRenderMode(v); })
        .Property("skipOnDrop", [](const VVP& s) { return s.skipOnDrop(); }, [](VVP& s, bool v) { s.setSkipOnDrop(v); })
        .Property("source", [](const VVP& s) { return s.source(); }, [](VVP& s, int32_t v) { s.setSource(v); })
        .Property("targetCameraAlpha", [](const VVP& s) { return s.targetCameraAlpha(); },
                  [](VVP& s, float v) { s.setTargetCameraAlpha(v); })
        .Property("targetMaterialProperty", [](const VVP& s) { return s.targetMaterialProperty(); },
                  [](VVP& s, std::optional<std::string> v) { s.setTargetMaterialProperty(v.value_or(std::string())); })
        .Property("targetTexture", [](const VVP& s) { return engine::Ref<engine::RenderTexture>(s.targetTexture().get()); },
                  [](VVP& s, engine::RenderTexture* t) { s.setTargetTexture(Shared(t)); })
        .Property("texture", [](const VVP& s) { return engine::Ref<engine::RenderTexture>(s.texture().get()); })
        .Property("time", [](const VVP& s) { return s.time(); }, [](VVP& s, double v) { s.setTime(v); })
        .Property("url", [](const VVP& s) { return s.url(); },
                  [](VVP& s, std::optional<std::string> v) { s.setUrl(v.value_or(std::string())); })
        .Property("waitForFirstFrame", [](const VVP& s) { return s.waitForFirstFrame(); },
                  [](VVP& s, bool v) { s.setWaitForFirstFrame(v); });
}

}  // namespace VelaUI
