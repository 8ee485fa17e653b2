/*
 * Turns drag input into yaw and leaves the pitch as it is, then hands over to the zoom. The result
 * goes into the camera widget's Angle, which the handlers share, so a mode entered later starts
 * from it. A drag frame that yields no rotation returns early and skips the zoom.
 */
#include "world/camera/FixedHandler.h"

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "world/camera/PlayerCameraWidget.h"

void FixedHandler::Start() { _camera->Angle = _camera->originLookAtRotation; }

void FixedHandler::Execute() {
    reset();
    _camera->minAngle = -15;
}

void FixedHandler::LookAtTargetImm(bool useOld) {
    // Both distances are written together, so no easing is left over from the previous distance.
    if (!useOld) _oldDistance = _camera->distance = _camera->originLookAtDistance;
    snap();
}

void FixedHandler::UpdateAngle(engine::Vector2 angle) { _camera->Angle = angle; }

void FixedHandler::updateHandler() {
    if (_camera->shakeLock) return;
    if (_camera->allowRotation && _touchType == TouchType::Drag) {
        float input = 0;
        if (engine::Application::isMobilePlatform()) {
            const TouchAdapter& scene = _filter->GetSceneTouchID();
            if (!scene.isVauild) return;
            const engine::TouchPhase phase = scene.touch.phase;
            if (phase == engine::TouchPhase::Began) {
                _touchTimer = 0;
                return;
            }
            if (phase != engine::TouchPhase::Moved && phase != engine::TouchPhase::Stationary) return;
            // A touch must last mobileRotationDelay before it rotates. With a delay of 0.1 s and
            // frames of 0.03 s, four frames only add to the timer (0.12) and the fifth one turns
            // the camera.
            if (_touchTimer < _camera->mobileRotationDelay) {
                _touchTimer += engine::Time::deltaTime();
                return;
            }
            input = scene.touch.deltaPosition.x * _camera->touchSensitivity;
        } else {
            input = engine::Input::GetAxis("Mouse X");
        }
        if (std::fabs(input) <= 0.00001f) return;
        engine::Vector2& a = _camera->Angle;
        // The clamp caps one frame at a single InputRotationSensitivity step: an input of 3 turns
        // as far as an input of 1.
        a.x += engine::Mathf::Clamp(input, -1.0f, 1.0f) * InputRotationSensitivity;
        a = ClampAngle(a);
        _theLastAngle = a;
        _camera->rotationSmoothing = 5;
    }
    zoom();
}
