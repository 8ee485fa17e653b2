#pragma once
// A moving target: where it is and the height and forward offsets of the point to aim at.
#include "platform/engine/math/Vector.h"

class ITracker {
public:
    virtual engine::Vector3 Position() const = 0;
    virtual float HartOffectY() const = 0;
    virtual float HartOffectZ() const = 0;

protected:
    ~ITracker() = default;
};
