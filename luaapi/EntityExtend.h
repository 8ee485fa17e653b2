#pragma once
// The scripts' entity facade (Lua "EntityExtend"): the scripts reach entities by role id
// through it. The operations built so far move a role along a route of ground points with its
// mover and read where a role stands. Static; main thread.
#include <cstdint>
#include <vector>

#include <lua.hpp>

#include "platform/engine/math/Vector.h"

class EntityExtend {
public:
    // The role walks the points in order at speed (units per second), facing its motion and
    // turning smoothly. False (logged) for an unknown id, a role that does not move, an empty
    // route or values that are not finite.
    static bool MoveTo(int64_t id, const std::vector<engine::Vector3>& points, float speed);
    // The role's position; MathHelper::Invalid3 for an unknown id.
    static engine::Vector3 GetPosition(int64_t id);
    // Whether the role's mover is walking to a point.
    static bool IsMoving(int64_t id);

    static void Bind(lua_State* L);
};
