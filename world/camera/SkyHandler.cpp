/*
 * Writes angles straight into the shared camera widget; UpdateAngle applies no clamp, not even the
 * minAngle Execute sets.
 */
#include "world/camera/SkyHandler.h"

#include "world/camera/PlayerCameraWidget.h"

void SkyHandler::Start() { _camera->Angle = _camera->originLookAtRotation; }

void SkyHandler::Execute() {
    reset();
    _camera->minAngle = -15;
}

void SkyHandler::LookAtTargetImm(bool /*useOld*/) { snap(); }

void SkyHandler::UpdateAngle(engine::Vector2 angle) { _camera->Angle = angle; }
