#pragma once
// A rigid body marker on an object: whether gravity and forces would move it. The stand-in
// moves nothing by itself; objects with triggers carry one with gravity off so that only
// their own code places them.
#include "platform/engine/scene/Component.h"

namespace engine {

class Rigidbody : public Component {
public:
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool v) { useGravity_ = v; }
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool v) { isKinematic_ = v; }

private:
    bool useGravity_ = true;
    bool isKinematic_ = false;
};

}  // namespace engine
