#pragma once
// The physics queries and settings of the current engine. Main thread.
#include <span>
#include <vector>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr int32_t DefaultRaycastLayers = PhysicsWorld::kDefaultRaycastLayers;
    static constexpr int32_t AllLayers = ~0;

    // The nearest hit along direction (normalised here) within maxDistance on the layers of
    // layerMask. False for a zero direction or a distance <= 0.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int32_t layerMask = DefaultRaycastLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int32_t layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int32_t layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              int32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int32_t layerMask = DefaultRaycastLayers);

    // The nearest hits along the ray within maxDistance, nearest first, written into results
    // (at most its length); returns how many. Allocates nothing. 0 for a zero direction or a
    // distance <= 0.
    static int32_t RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = Mathf::Infinity,
                                   int32_t layerMask = DefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first hit on the segment from start to end on the layers of layerMask, with its point.
    // False when start and end coincide.
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int32_t layerMask = DefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The first collider a sphere meets moving along direction (see PhysicsWorld::SphereCast);
    // colliders it overlaps at the start are not reported.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders the sphere touches.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int32_t layerMask = AllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 center, float radius, int32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2);
    static Vector3 gravity();
    static void SetGravity(Vector3 g);

    // The current engine's world; null when no engine runs.
    static PhysicsWorld* World();
};

}  // namespace engine
