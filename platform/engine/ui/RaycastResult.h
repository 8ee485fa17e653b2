#pragma once
// One hit of a pointer query, as a raycaster reports it: what was hit, by which raycaster and
// how it sorts against other hits (sorting layer and order of its canvas, depth on the canvas,
// distance from the camera).
#include <cstdint>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class GameObject;
class GraphicRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    GraphicRaycaster* module = nullptr;
    float distance = 0;
    int32_t index = 0;
    int32_t depth = 0;
    int32_t sortingLayer = 0;
    int32_t sortingOrder = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;
    Vector3 worldNormal;
    int32_t displayIndex = 0;
};

}  // namespace engine
