/*
 * Turns drag input on both axes into yaw and pitch, with the pitch held between minAngle and
 * maxAngle, then runs the zoom. Angle and minAngle live in the camera widget and are shared with
 * the other handlers, so Execute sets the limit and clamps the pitch on entry. A drag frame whose
 * input stays in the dead zone returns before the zoom.
 */
#include "world/camera/FreeHandler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "world/camera/PlayerCameraWidget.h"

namespace {
constexpr float kDeadZone = 0.00001f;
}

void FreeHandler::Start() { _camera->Angle = _camera->originRotation; }

void FreeHandler::Execute() {
    _camera->minAngle = -15;
    _camera->Angle.y = std::max(_camera->minAngle, std::min(_camera->Angle.y, _camera->maxAngle));
}

void FreeHandler::LookAtTargetImm(bool /*useOld*/) {
    // The current zoom is kept; the smoothed distance jumps to it, so the snap does not ease in
    // from an older value.
    _oldDistance = _camera->distance;
    snap();
}

void FreeHandler::UpdateAngle(engine::Vector2 angle) { _camera->Angle.x = angle.x; }

void FreeHandler::UpdateAngleY(float pitch) { _camera->Angle.y = pitch; }

void FreeHandler::updateHandler() {
    if (_camera->shakeLock) return;
    if (_camera->allowRotation && _touchType == TouchType::Drag) {
        engine::Vector2 input;
        if (engine::Application::isMobilePlatform()) {
            const TouchAdapter& scene = _filter->GetSceneTouchID();
            if (!scene.isVauild) return;
            switch (scene.touch.phase) {
                case engine::TouchPhase::Began:
                    // The first touch frame restarts the delay and leaves input at zero, so it
                    // ends at the dead zone check below.
                    _touchTimer = 0;
                    break;
                case engine::TouchPhase::Moved:
                case engine::TouchPhase::Stationary:
                    if (_touchTimer >= _camera->mobileRotationDelay) {
                        input = {scene.touch.deltaPosition.x * _camera->touchSensitivity,
                                 scene.touch.deltaPosition.y * _camera->touchSensitivity};
                    } else {
                        _touchTimer += engine::Time::deltaTime();
                    }
                    break;
                default:
                    break;
            }
        } else {
            input = {engine::Input::GetAxis("Mouse X"), engine::Input::GetAxis("Mouse Y")};
        }
        // Both axes must be still to stop here; a purely vertical drag still turns the pitch.
        if (std::fabs(input.x) <= kDeadZone && std::fabs(input.y) <= kDeadZone) return;
        engine::Vector2& a = _camera->Angle;
        a.x += engine::Mathf::Clamp(input.x, -1.0f, 1.0f) * InputRotationSensitivity;
        // The vertical input is subtracted, so a positive one lowers the pitch. From a pitch of
        // 10, an input of 2 is clamped to 1 and gives 10 minus one InputRotationSensitivity,
        // before the limits apply.
        const float pitch = a.y - engine::Mathf::Clamp(input.y, -1.0f, 1.0f) * InputRotationSensitivity;
        a.y = std::max(_camera->minAngle, std::min(pitch, _camera->maxAngle));  // minAngle wins
        a = ClampAngle(a);
        _theLastAngle = a;
        _camera->rotationSmoothing = 5;
    }
    zoom();
}
