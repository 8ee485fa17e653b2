#pragma once
// Free (1): orbit by dragging both axes, pinch or wheel zoom; begins at originRotation.
#include "world/camera/CameraHandler.h"

class FreeHandler : public CameraHandler {
public:
    explicit FreeHandler(PlayerCameraWidget* camera) : CameraHandler(camera) {}
    void Start() override;
    // minAngle = -15 and the pitch is clamped into minAngle..maxAngle, so a pitch left by
    // another mode (Trun's -80) does not keep the camera under the focal point.
    void Execute() override;
    void LookAtTargetImm(bool useOld) override;
    // Only the yaw.
    void UpdateAngle(engine::Vector2 angle) override;
    void UpdateAngleY(float pitch) override;
    void updateHandler() override;
};
