#pragma once
// A timed fade on a camera object: the component draws nothing itself; each fade tells the
// Lua scripts through onCameraFade (1 and the time for a fade in, 0 and the time for a fade
// out), runs its value over the time and then calls back. With AutoDes (set when the component
// is made) the component destroys itself when a fade ends. A new fade replaces a running one:
// the old one ends without its callback, so only the latest fade calls back. A destroyed
// component drops its callback and never calls back. Main thread.
#include <functional>
#include <memory>

#include "platform/engine/scene/Component.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine
namespace tween {
class Tween;
}

class CameraFadeWidget : public engine::Component {
public:
    enum class FadeState : int32_t { None = 0, FadeIn = 1, FadeOut = 2 };
    using Callback = std::function<void()>;

    std::shared_ptr<engine::Material> Mat;  // not read
    float Speed = 0;                        // not read
    bool AutoDes = true;

    ~CameraFadeWidget() override;

    // Tells Lua (1, time); the fade value goes 0 to 1 over time seconds, then the callback.
    void FadeIn(float time, Callback onComplete);
    // Tells Lua (0, time); the fade value goes 1 to 0, then the callback.
    void FadeOut(float time, Callback onComplete);

    // On the object's fade component (found or added); without an object the callback runs at
    // once and Lua is told nothing.
    static void FadeIn(engine::GameObject* cameraObject, float time, Callback onComplete);
    static void FadeOut(engine::GameObject* cameraObject, float time, Callback onComplete);
    // The same on the player camera's object.
    static void FadeInMainCam(float time, Callback onComplete);
    static void FadeoutMainCam(float time, Callback onComplete);

    float fadeRange() const { return _fadeRange; }
    FadeState fadeState() const { return _fadeState; }
    bool isFading() const;

protected:
    void OnDestroy() override;

private:
    void Run(int32_t luaFlag, float from, float to, float time, Callback onComplete);
    void Stop();
    static CameraFadeWidget* On(engine::GameObject* object);

    float _fadeRange = 0;
    FadeState _fadeState = FadeState::None;
    Callback _onFadeComplete;
    std::shared_ptr<tween::Tween> tween_;
    int64_t generation_ = 0;  // one more per fade: a callback that starts a fade keeps the component
};
