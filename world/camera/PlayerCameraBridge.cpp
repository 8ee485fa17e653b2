/*
 * Forwards the calls of IPlayerCamera to the current player camera, looked up anew each time, so a
 * replaced camera needs no new registration. The bridge holds no state of its own. Getters answer
 * 0 when there is no camera, so a caller who must tell that from a real 0 asks Exists first.
 */
#include "world/camera/PlayerCameraBridge.h"

#include <memory>

#include "platform/engine/Log.h"
#include "world/camera/PlayerCameraWidget.h"

engine::Transform* PlayerCameraBridge::GetTransform() { return PlayerCameraWidget::GetTransform(); }

bool PlayerCameraBridge::Exists() { return PlayerCameraWidget::Instance() != nullptr; }

void PlayerCameraBridge::UpdateAngle(float yaw, float pitch) {
    if (PlayerCameraWidget* camera = PlayerCameraWidget::Instance()) camera->UpdateAngle(yaw, pitch);
}

float PlayerCameraBridge::rotationSmoothing() {
    PlayerCameraWidget* camera = PlayerCameraWidget::Instance();
    return camera ? camera->rotationSmoothing : 0.0f;
}

void PlayerCameraBridge::SetRotationSmoothing(float value) {
    if (PlayerCameraWidget* camera = PlayerCameraWidget::Instance()) camera->rotationSmoothing = value;
}

void PlayerCameraBridge::SetEnable(bool enable) {
    if (PlayerCameraWidget* camera = PlayerCameraWidget::Instance()) camera->SetEnable(enable);
}

void PlayerCameraBridge::ChangeFollowType(int32_t type) {
    PlayerCameraWidget* camera = PlayerCameraWidget::Instance();
    if (!camera) return;
    // The number is checked before the cast because PlayerCameraWidget::UpdateFocalPoint moves the
    // focal point for these two types and no others; any other value would leave it standing
    // still. Without a camera the call has already returned, and nothing is logged.
    if (type != static_cast<int32_t>(FollowType::Smooth) && type != static_cast<int32_t>(FollowType::Fixed)) {
        engine::Debug::LogError("PlayerCameraWidget: follow type " + std::to_string(type) + " is not 1 (Smooth) or 2 (Fixed)");
        return;
    }
    camera->ChangeFollowType(static_cast<FollowType>(type));
}

float PlayerCameraBridge::GetDistance() const {
    PlayerCameraWidget* camera = PlayerCameraWidget::Instance();
    return camera ? camera->distance : 0.0f;
}

float PlayerCameraBridge::GetMaxDistance() const {
    PlayerCameraWidget* camera = PlayerCameraWidget::Instance();
    return camera ? camera->maxDistance : 0.0f;
}

void PlayerCameraBridge::SetDistance(float distance) {
    // The value is written as given, without the screen-ratio scaling that
    // PlayerCameraWidget::setDistance applies.
    if (PlayerCameraWidget* camera = PlayerCameraWidget::Instance()) camera->distance = distance;
}

// No instance check is needed: the static setter stores the flag and looks for a camera itself.
void PlayerCameraBridge::SetDefaultFocalOffset(bool on) { PlayerCameraWidget::SetDefaultFocalOffset(on); }

// Registers a new bridge on each call, which loses nothing because the bridge has no fields.
void PlayerCameraBridge::Install() { IPlayerCamera::Register(std::make_shared<PlayerCameraBridge>()); }

void PlayerCameraBridge::Uninstall() { IPlayerCamera::Register(nullptr); }
