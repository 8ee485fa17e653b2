#pragma once
// Applies the moves the server orders for a role id (through the Lua entity facade): the
// start and the steps of a move walk a found path; a stop walks to the server's position or,
// when the role is very near or very far from it, places the role there at once (Kick).
// Roles whose movement is locked, unknown ids and invalid targets are ignored. Main thread.
#include <cstdint>

#include "platform/engine/math/Vector.h"

class Role;

class MoveHelper {
public:
    // Start of a server move: the target goes on the ground under it (or keeps the role's
    // height for a role that ignores terrain), then DoMove from the role's position.
    static void InitMove(int64_t id, engine::Vector3 target);
    // A move step: the target takes the role's height; a monster more than 10 away from cur
    // is placed at the target, any other role walks there (NavigateTo, high ways).
    static void DoMove(int64_t id, engine::Vector3 cur, engine::Vector3 target, double preArriveTargetServerTime = 0);
    // The server's stop position: placed at once when nearer than 0.1 or farther than 50,
    // else walked to (monsters without high ways). The main player ignores a stop over a hole.
    static void StopMove(int64_t id, engine::Vector3 cur);
    // Stops the mover, switches to idle, and puts the role on the ground under the position.
    static void Kick(Role& role, engine::Vector3 position);

    static constexpr float kMonsterKickDistance = 10;
    static constexpr float kStopNear = 0.1f;
    static constexpr float kStopFar = 50;
};
