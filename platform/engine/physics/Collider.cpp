/*
 * Keeps a collider registered with the current engine's physics world from enable to disable,
 * loads the fields shared by the shapes, and turns the result of a shape test into a hit record.
 */
#include "platform/engine/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

Transform* RaycastHit::transform() const {
    Collider* c = collider.get();
    // A hit with no collider gives null instead of a dereference.
    return c ? c->transform() : nullptr;
}

void Collider::OnEnable() {
    if (Engine* e = Engine::Current()) e->physics().Add(*this);
}

void Collider::OnDisable() {
    if (Engine* e = Engine::Current()) e->physics().Remove(*this);
}

void Collider::OnDeserialize(const json::Value& fields) {
    isTrigger_ = json::ReadBool(fields, "isTrigger", isTrigger_);
    center_ = ReadVector3(json::Member(fields, "center"), center_);
}

void Collider::Fill(RaycastHit& hit, const Ray& ray, float distance, Vector3 normal) const {
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    // Normalised here, so shape tests may pass a normal that is not of unit length.
    hit.normal = normal.normalized();
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
}

}  // namespace engine
