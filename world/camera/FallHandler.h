#pragma once
// Fall (4): the camera stays where it is and only turns to look at the focal point.
#include "platform/engine/scene/Object.h"
#include "world/camera/CameraHandler.h"

class Entity;

class FallHandler : public CameraHandler {
public:
    explicit FallHandler(PlayerCameraWidget* camera) : CameraHandler(camera) {}
    void Start() override;
    void Execute() override;
    void LookAtTargetImm(bool useOld) override;
    void LateUpdate() override;
    void onExit() override;
    // With the main player: the camera 40 behind and 70 above it, tilted down from its
    // model's angles.
    void initCameraPos();

    engine::Ref<Entity> role;
};
