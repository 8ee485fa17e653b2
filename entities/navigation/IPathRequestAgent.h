#pragma once
// What a path requester reports to: the points to walk, or why there are none.
#include <cstdint>
#include <deque>

#include "platform/engine/math/Vector.h"

class IPathRequestAgent {
public:
    virtual ~IPathRequestAgent() = default;
    // The points to walk, in order, without the start point.
    virtual void PathRequestComplete(std::deque<engine::Vector3> path) = 0;
    // code: a SeekerStatuCode value, or -1 for the time-out; goal: the requested end point
    // (MathHelper::Invalid3 after a time-out).
    virtual void PathRequestFail(int32_t code, engine::Vector3 goal) = 0;
};
