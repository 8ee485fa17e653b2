#pragma once
// Turns the player camera for a role: to a given yaw at the end of a navigation (lookAt), or
// along the horizontal direction from the role to a target (truning, while a path is walked
// and from the jump state). The camera is reached through IPlayerCamera; without one nothing
// turns. Only x and z of the two points are ever written, so the direction is horizontal.
// Main thread.
#include "platform/engine/math/Vector.h"

class Entity;

class CameraLookHelper {
public:
    explicit CameraLookHelper(Entity* role) : _role(role) {}

    // Smoothing 1, then the camera turns to (angle + 180, pitch 15).
    void lookAt(float angle);
    // The yaw (0 to 360) of the look direction from the role to the target; the camera takes
    // that smoothing and turns to (yaw, angleY).
    void truning(engine::Vector3 target, float rotaionSmoothing, float angleY);

    engine::Vector3 targetPoint;
    engine::Vector3 selfPoint;

private:
    Entity* _role;
};
