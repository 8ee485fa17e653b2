#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/RectTransform.h"

namespace engine {
namespace {
// A world point in transform's local space, undoing each level's translation, rotation and
// scale from the root down: the same point as the inverse of the composed matrix, without
// inverting a 4 x 4 matrix per query. False on a zero scale.
bool WorldToLocal(const Transform* t, Vector3& p) {
    if (const Transform* parent = t->parent(); parent && !WorldToLocal(parent, p)) return false;
    const Vector3 s = t->localScale();
    if (s.x == 0 || s.y == 0 || s.z == 0) return false;
    const Vector3 q = Quaternion::Inverse(t->localRotation()) * (p - t->localPosition());
    p = {q.x / s.x, q.y / s.y, q.z / s.z};
    return true;
}
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const Transform* transform, Vector2 screenPoint,
                                                              Vector2& local) {
    if (!transform) return false;
    // The view ray in the transform's local space: origin on the screen plane, one unit along +z.
    const Vector3 origin = transform->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    const Vector3 ahead = transform->InverseTransformPoint({screenPoint.x, screenPoint.y, 1});
    const Vector3 dir{ahead.x - origin.x, ahead.y - origin.y, ahead.z - origin.z};
    if (std::fabs(dir.z) < 1e-6f) return false;
    const float t = -origin.z / dir.z;
    local = {origin.x + dir.x * t, origin.y + dir.y * t};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    return rect && ScreenPointToLocalPointInRectangle(rect->transform(), screenPoint, local) && rect->rect().Contains(local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const Transform* transform, const Rect& localRect,
                                                       Vector2 screenPoint, const Camera* camera) {
    if (!transform) return false;
    if (!camera) {
        Vector3 local{screenPoint.x, screenPoint.y, 0};
        return WorldToLocal(transform, local) && localRect.Contains({local.x, local.y});
    }
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    const Vector3 normal = transform->forward();
    const float along = Vector3::Dot(normal, ray.direction);
    if (std::fabs(along) < 1e-6f) return false;
    const float t = Vector3::Dot(normal, transform->position() - ray.origin) / along;
    if (!(t >= 0)) return false;
    const Vector3 local = transform->InverseTransformPoint(ray.origin + ray.direction * t);
    return localRect.Contains({local.x, local.y});
}

}  // namespace engine
