#pragma once
// Trun (3): the camera is tied below and behind the main player's model (no input, no
// smoothing, no casts); it follows the model even without a target. Leaving it snaps the
// camera back behind the focal point at originLookAtDistance.
#include "platform/engine/scene/Object.h"
#include "world/camera/CameraHandler.h"

class Entity;

class TurnHandler : public CameraHandler {
public:
    explicit TurnHandler(PlayerCameraWidget* camera) : CameraHandler(camera) {}
    void Start() override;
    void Execute() override;
    void LookAtTargetImm(bool useOld) override;
    void LateUpdate() override;
    void onExit() override;

    // The main player while the mode is active.
    engine::Ref<Entity> role;
};
