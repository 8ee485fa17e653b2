#pragma once
// Screen points against UI rectangles. The engine has no cameras yet, so every canvas is seen
// the way a screen-space overlay is: along +z, with screen pixels (origin bottom left) as world
// x and y. A point is taken onto a transform's local plane (local z = 0) by casting that ray,
// so tilted and turned rectangles in world-space canvases are hit where they appear. Main thread.
#include "platform/engine/math/Vector.h"

namespace engine {

class Camera;
class Transform;
class RectTransform;
struct Rect;

class RectTransformUtility {
public:
    // The local point of transform's plane under screenPoint; false (local untouched) when the
    // plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const Transform* transform, Vector2 screenPoint, Vector2& local);
    // Whether screenPoint falls inside the rect (half-open on the far edges).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    // Whether screenPoint falls inside localRect (in transform's local space) as seen through a
    // camera: the camera's ray through the point meets the transform's local plane inside it
    // (false when the plane is seen edge-on or lies behind the ray). Without a camera the
    // point is taken into local space as it is, as on a screen-space overlay.
    static bool RectangleContainsScreenPoint(const Transform* transform, const Rect& localRect, Vector2 screenPoint,
                                             const Camera* camera);
};

}  // namespace engine
