/*
 * Forwards static physics calls to the world of whichever engine is current. Each entry point
 * looks that world up again on every call and caches nothing, so a call follows a change of
 * engine. With no engine running, queries find nothing, setters do nothing and gravity falls back
 * to a default. The short overloads unpack or fill in arguments and end in the full ones, which
 * hold the argument checks.
 */
#include "platform/engine/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/engine/math/Bounds.h"

namespace engine {

PhysicsWorld* Physics::World() {
    Engine* e = Engine::Current();
    return e ? &e->physics() : nullptr;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    // The squared limit 1e-12 means a direction shorter than 1e-6 counts as zero. Writing
    // !(maxDistance > 0) rather than maxDistance <= 0 also turns away NaN.
    if (!w || direction.sqrMagnitude() < 1e-12f || !(maxDistance > 0)) return false;
    return w->Raycast(Ray(origin, direction), maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask) {
    RaycastHit hit;
    // The hit is thrown away, and triggers follow the world's global setting.
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    if (!w || direction.sqrMagnitude() < 1e-12f || !(maxDistance > 0)) return {};
    return w->RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask);
}

int32_t Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                                 QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    if (!w || ray.direction.sqrMagnitude() < 1e-12f || !(maxDistance > 0)) return 0;
    return w->RaycastNonAlloc(Ray(ray.origin, ray.direction), maxDistance, layerMask, triggers, results);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int32_t layerMask, QueryTriggerInteraction triggers) {
    // The segment becomes a unit direction plus its length as the reach. From (0,0,0) to (3,0,4)
    // the length is 5 and the direction (0.6, 0, 0.8), so hit.distance is in world units from
    // start.
    const Vector3 d = end - start;
    const float length = d.magnitude();
    if (!(length > 1e-6f)) return false;
    return Raycast(start, d / length, hit, length, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    if (!w) return false;
    // An endless cast reaches as far as any query is meant to.
    if (maxDistance == Mathf::Infinity) maxDistance = 1e6f;
    // The world refuses a distance that isn't finite, so the default of Infinity must be replaced
    // before this call. Radius and direction are checked there too.
    return w->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, hit);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    if (PhysicsWorld* w = World()) w->OverlapSphere(center, radius, layerMask, triggers, out);
    return out;
}

bool Physics::CheckSphere(Vector3 center, float radius, int32_t layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* w = World();
    return w && w->CheckSphere(center, radius, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int32_t a, int32_t b, bool ignore) {
    if (PhysicsWorld* w = World()) w->IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int32_t a, int32_t b) {
    PhysicsWorld* w = World();
    return w && w->GetIgnoreLayerCollision(a, b);
}
Vector3 Physics::gravity() {
    PhysicsWorld* w = World();
    // Same value a new world starts with.
    return w ? w->gravity() : Vector3(0, -9.81f, 0);
}
void Physics::SetGravity(Vector3 g) {
    if (PhysicsWorld* w = World()) w->SetGravity(g);
}

}  // namespace engine
