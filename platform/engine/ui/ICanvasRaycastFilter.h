#pragma once
// A component that decides whether a pointer hit at a screen point is valid on its object
// (and so on the graphics below it). Raycasters ask every filter on a graphic's object and
// its parents; one answer of false drops the hit.
#include "platform/engine/math/Vector.h"

namespace engine {

struct ICanvasRaycastFilter {
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) = 0;
};

}  // namespace engine
