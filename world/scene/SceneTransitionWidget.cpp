#include "world/scene/SceneTransitionWidget.h"

#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/ComponentRegistry.h"
#include "platform/engine/scene/GameObject.h"
#include "world/camera/PlayerCameraWidget.h"

namespace {

// Waits, then destroys the wave and the transition component.
engine::Routine endAfter(SceneTransitionWidget* self, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (engine::Component* wave = self->wave()) engine::Object::Destroy(wave);
    engine::Object::Destroy(self);
}

}  // namespace

void SceneTransitionWidget::Transition(float fadeInTimer, std::function<void()> onComplete) {
    engine::Camera* camera = PlayerCameraWidget::GetCamera();
    if (!camera || !camera->gameObject()) {
        if (onComplete) onComplete();
        return;
    }
    camera->gameObject()->AddComponent<SceneTransitionWidget>()->begin(fadeInTimer);
    if (onComplete) onComplete();
}

void SceneTransitionWidget::begin(float fadeInTimer) {
    static bool unknownLogged = false;
    if (std::unique_ptr<engine::Component> wave = engine::ComponentRegistry::Create(kWaveType)) {
        wave_ = gameObject()->Attach(std::move(wave), nullptr);
    } else if (!unknownLogged) {
        unknownLogged = true;
        engine::Debug::LogWarning(std::string("SceneTransitionWidget: the image effect ") + kWaveType +
                                  " is not a known component; transitions run without the wave");
    }
    StartRoutine(endAfter(this, fadeInTimer));
}
