#pragma once
// What a mover reports to and reads from the role it moves (implemented by Role). Main thread.
#include <cstdint>

#include "platform/engine/math/Vector.h"

namespace engine {
class GameObject;
}

class IMoveAgent {
public:
    // The role's model object: what the mover turns.
    virtual engine::GameObject* Prefab() const = 0;
    virtual engine::Vector3 Position() const = 0;
    // Places the role; an invalid point (MathHelper::Invalid3) is ignored.
    virtual void SetPosition(engine::Vector3 position) = 0;
    virtual void OnMoveInit() = 0;
    virtual void OnJumpInit() = 0;
    virtual void OnJumpReached() = 0;
    virtual void OnBreakMove() = 0;
    virtual void OnMoveReached(bool success) = 0;
    virtual void OnMoveUpdate() = 0;
    virtual void OnDodgeReached() = 0;
    virtual int64_t GetID() const = 0;

protected:
    ~IMoveAgent() = default;
};
