#pragma once
// What a physics ray cast reports for one collider it hit.
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;   // unit surface normal at the point, facing the ray
    float distance = 0;  // from the ray's origin
    Ref<Collider> collider;

    Transform* transform() const;
};

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

}  // namespace engine
