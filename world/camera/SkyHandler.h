#pragma once
// Sky (5): angles set by script only; no input.
#include "world/camera/CameraHandler.h"

class SkyHandler : public CameraHandler {
public:
    explicit SkyHandler(PlayerCameraWidget* camera) : CameraHandler(camera) {}
    void Start() override;
    void Execute() override;
    void LookAtTargetImm(bool useOld) override;
    void UpdateAngle(engine::Vector2 angle) override;
};
