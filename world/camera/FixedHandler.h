#pragma once
// Fixed (2): the yaw turns by dragging, the pitch stays; pinch or wheel zoom.
#include "world/camera/CameraHandler.h"

class FixedHandler : public CameraHandler {
public:
    explicit FixedHandler(PlayerCameraWidget* camera) : CameraHandler(camera) {}
    void Start() override;
    void Execute() override;
    // Unless useOld, distance and the smoothed distance go back to originLookAtDistance.
    void LookAtTargetImm(bool useOld) override;
    void UpdateAngle(engine::Vector2 angle) override;
    void updateHandler() override;
};
