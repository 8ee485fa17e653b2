/*
 * Lets callers order moves, jumps, turns and dodges without knowing the concrete mover, which
 * reports back through the agent handed to SetAgent.
 */
#pragma once
// The mover interface of every role's movement component, in slot order. Main thread.
#include <cstdint>
#include <functional>

#include "platform/engine/math/Vector.h"

namespace engine {
class Transform;
}
class IMoveAgent;
class ITracker;

class IMove {
public:
    // The completion of a dodge: gets the role id.
    using DodgeCallback = std::function<void(int64_t id)>;

    virtual void SetAgent(IMoveAgent* agent) = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual void StopMove() = 0;
    // A class that declares only some of the MoveTo forms hides the others for callers that use
    // its own type; calls through IMove still reach all three.
    virtual void MoveTo(engine::Vector3 pos, float speed, bool lookAt, bool lerpTrun) = 0;
    virtual void MoveTo(engine::Transform* target, float speed, bool lookTo, bool lerpTrun) = 0;
    virtual void MoveTo(ITracker* target, float speed, bool lookAt) = 0;
    virtual void JumpTo(engine::Vector3 targetPos, float height, float speed, bool lookTo, float timerScale) = 0;
    virtual void Jump(float height, float time) = 0;
    virtual engine::Vector3 Goal() const = 0;
    virtual void RotateTo(float targetYaw, float rotSpeed) = 0;
    virtual void RotateToImme(float targetYaw) = 0;
    virtual void RotateToImme(engine::Vector3 dir) = 0;
    virtual void StopRotate() = 0;
    virtual bool IsInFly() const = 0;
    virtual bool DodgeTo(engine::Vector3 pos, float dodgeSpeed) = 0;
    // In MoveWidget the callback replaces the OnDodgeReached report when the dodge runs to its
    // end.
    virtual bool DodgeTo(engine::Vector3 pos, float dodgeSpeed, DodgeCallback callBack) = 0;

protected:
    // Protected and not virtual: a mover cannot be deleted through an IMove pointer.
    ~IMove() = default;
};
