#pragma once
// Screen points against UI rectangles. The engine has no cameras yet, so every canvas is seen
// the way a screen-space overlay is: along +z, with screen pixels (origin bottom left) as world
// x and y. A point is taken onto a transform's local plane (local z = 0) by casting that ray,
// so tilted and turned rectangles in world-space canvases are hit where they appear. Main thread.
#include "platform/engine/math/Vector.h"

namespace engine {

class Transform;
class RectTransform;

class RectTransformUtility {
public:
    // The local point of transform's plane under screenPoint; false (local untouched) when the
    // plane is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const Transform* transform, Vector2 screenPoint, Vector2& local);
    // Whether screenPoint falls inside the rect (half-open on the far edges).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
};

}  // namespace engine
