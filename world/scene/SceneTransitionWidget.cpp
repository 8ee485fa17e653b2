/*
 * Plays a timed wave on the player camera. Transition adds the component to the camera's object,
 * begin adds the wave and starts endAfter, and that routine removes both when the time is up.
 */
#include "world/scene/SceneTransitionWidget.h"

#include "platform/engine/Routine.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/imageeffects/IE_Waves2.h"

namespace {

// Waits, then destroys the wave and the transition component.
engine::Routine endAfter(SceneTransitionWidget* self, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The wave goes first because it is reached through self; it may already be gone, hence the
    // check.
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
    // Each call adds its own component and wave, so overlapping transitions end independently.
    camera->gameObject()->AddComponent<SceneTransitionWidget>()->begin(fadeInTimer);
    if (onComplete) onComplete();
}

void SceneTransitionWidget::begin(float fadeInTimer) {
    wave_ = gameObject()->AddComponent<IE_Waves2>();
    StartRoutine(endAfter(this, fadeInTimer));
}
