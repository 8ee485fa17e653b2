/*
 * Runs one timed fade at a time: Run reports it to Lua, stores the callback and starts a tween
 * that writes the fade value. The static forms find or add the component on a camera object and
 * then take the same path. When the tween completes, its handler checks that it still belongs to
 * the latest fade, calls back and may destroy the component.
 */
#include "world/camera/CameraFadeWidget.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "world/camera/PlayerCameraWidget.h"

CameraFadeWidget::~CameraFadeWidget() { Stop(); }

void CameraFadeWidget::OnDestroy() {
    Stop();
    _onFadeComplete = nullptr;
}

// The pointer is moved out first, so tween_ is already empty while Kill runs. The stored callback
// stays: Run replaces it and OnDestroy clears it.
void CameraFadeWidget::Stop() {
    if (tween_) {
        std::shared_ptr<tween::Tween> running = std::move(tween_);
        running->Kill(false);
    }
}

bool CameraFadeWidget::isFading() const { return tween_ && tween_->IsActive() && !tween_->IsComplete(); }

void CameraFadeWidget::FadeIn(float time, Callback onComplete) { Run(1, 0, 1, time, std::move(onComplete)); }
void CameraFadeWidget::FadeOut(float time, Callback onComplete) { Run(0, 1, 0, time, std::move(onComplete)); }

void CameraFadeWidget::Run(int32_t luaFlag, float from, float to, float time, Callback onComplete) {
    Stop();
    VelaLuaCallMgr::callIntFloat(LuaCallCmd::onCameraFade, luaFlag, time);
    _fadeState = FadeState::FadeIn;
    _onFadeComplete = std::move(onComplete);
    // The start value is set at once, so fadeRange() doesn't show the previous fade's value until
    // the tween first writes.
    _fadeRange = from;
    // Example: if fade 1 is replaced by fade 2, a completion carrying 1 no longer matches and
    // returns without touching the new fade.
    const int64_t generation = ++generation_;
    engine::Ref<CameraFadeWidget> self(this);
    auto fade = tween::Tweens::Value(from, to, time, [self](float v) {
        if (CameraFadeWidget* widget = self.get()) widget->_fadeRange = v;
    });
    fade->OnComplete([self, generation] {
        CameraFadeWidget* widget = self.get();
        if (!widget || widget->IsDestroyed() || widget->generation_ != generation) return;
        widget->tween_ = nullptr;
        // The callback is moved to a local because it may start another fade, which assigns
        // _onFadeComplete while this function is still executing.
        Callback done = std::move(widget->_onFadeComplete);
        widget->_onFadeComplete = nullptr;
        if (done) done();
        // The callback may have started another fade here, or destroyed the component.
        widget = self.get();
        if (widget && !widget->IsDestroyed() && widget->generation_ == generation && widget->AutoDes)
            engine::Object::Destroy(widget);
    });
    tween_ = fade;
}

// A destroyed component that is still found is passed over for a new one. A reused component keeps
// the AutoDes value it has.
CameraFadeWidget* CameraFadeWidget::On(engine::GameObject* object) {
    CameraFadeWidget* widget = object->GetComponent<CameraFadeWidget>();
    if (widget && !widget->IsDestroyed()) return widget;
    widget = object->AddComponent<CameraFadeWidget>();
    widget->AutoDes = true;
    return widget;
}

void CameraFadeWidget::FadeIn(engine::GameObject* cameraObject, float time, Callback onComplete) {
    if (!cameraObject || cameraObject->IsDestroyed()) {
        if (onComplete) onComplete();
        return;
    }
    On(cameraObject)->FadeIn(time, std::move(onComplete));
}

void CameraFadeWidget::FadeOut(engine::GameObject* cameraObject, float time, Callback onComplete) {
    if (!cameraObject || cameraObject->IsDestroyed()) {
        if (onComplete) onComplete();
        return;
    }
    On(cameraObject)->FadeOut(time, std::move(onComplete));
}

namespace {
engine::GameObject* MainCameraObject() {
    engine::Transform* node = PlayerCameraWidget::GetTransform();
    // Null is a valid result here: the static FadeIn and FadeOut then only run the callback.
    return node ? node->gameObject() : nullptr;
}
}  // namespace

void CameraFadeWidget::FadeInMainCam(float time, Callback onComplete) {
    FadeIn(MainCameraObject(), time, std::move(onComplete));
}
void CameraFadeWidget::FadeoutMainCam(float time, Callback onComplete) {
    FadeOut(MainCameraObject(), time, std::move(onComplete));
}
