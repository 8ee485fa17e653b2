#pragma once
// What the player camera follows: every entity implements it (Entity). Main thread.
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

class IPlayerCameraTarget {
public:
    virtual ~IPlayerCameraTarget() = default;
    // The facing of the model.
    virtual engine::Vector3 Forward() const = 0;
    // The world position.
    virtual engine::Vector3 Position() const = 0;
    // The rotation of the entity.
    virtual engine::Quaternion Rotation() const = 0;
    // True once the entity is released.
    virtual bool IsDispose() const = 0;
};
