/*
 * Splits a camera mode into set-up (Start when the camera is initialised, Execute when the mode is
 * entered), the per-frame Update and LateUpdate, and a hand-over: the old distance and rotation
 * are passed to the next handler before its Execute.
 */
#pragma once
// What the player camera asks of its active handler.
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

class ICameraHandler {
public:
    virtual ~ICameraHandler() = default;
    virtual void Start() = 0;
    virtual void LookAtTargetImm(bool useOld) = 0;
    virtual void setOldDistance(float distance) = 0;
    virtual float oldDistance() const = 0;
    virtual void setOldRotation(engine::Quaternion rotation) = 0;
    virtual engine::Quaternion oldRotation() const = 0;
    virtual void LookAtPoint(engine::Vector3 point) = 0;
    virtual void UpdateAngle(engine::Vector2 angle) = 0;
    virtual void LateUpdate() = 0;
    virtual void Update() = 0;
    virtual void UpdateFocalDistance(bool useOffset) = 0;
    virtual void Execute() = 0;
};
